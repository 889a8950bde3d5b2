// UTF-8, the encoding of every caption: the one decoder that text is read with.
#pragma once

#include <cstddef>
#include <string_view>

namespace toolkit::utf8 {

// What a malformed sequence reads as.
inline constexpr char32_t replacement = U'\uFFFD';

// The code point that starts at byte `i`, and `i` moved past it. A malformed sequence (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, a value beyond
// U+10FFFF) reads as `replacement` and moves `i` one byte on. `i` must be before the end.
char32_t next(std::string_view text, std::size_t& i);

// The number of code points in the text, each malformed byte counted as one.
std::size_t length(std::string_view text);

}
