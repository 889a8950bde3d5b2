// Whole numbers kept as caption text.
#include "toolkit/number.h"

#include <charconv>

namespace toolkit {

// Converts captions to numbers and back; reading stops at the first non-digit, so "12a" gives 12,
// while overflow gives 0.
long number_from_caption(std::string_view caption)
{
    long value = 0;
    auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), value);
    if (error != std::errc {})
        return 0;
    (void)end;
    return value;
}

std::string caption_from_number(long number) { return std::to_string(number); }

}
