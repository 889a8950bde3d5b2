// UTF-8 decoding, strict enough that a malformed caption shows as such.
#include "toolkit/utf8.h"

namespace toolkit::utf8 {

char32_t next(std::string_view text, std::size_t& i)
{
    auto const lead = static_cast<unsigned char>(text[i]);
    std::size_t const extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (lead < 0x80 || extra == 0 || text.size() - i <= extra) {
        ++i;
        return lead < 0x80 ? lead : replacement;
    }
    char32_t code = lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        auto const byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80) {
            ++i;
            return replacement;
        }
        code = code << 6 | (byte & 0x3F);
    }
    // The least value each length may carry: anything below is an overlong form.
    char32_t const least[] = { 0, 0x80, 0x800, 0x10000 };
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return replacement;
    }
    i += extra + 1;
    return code;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        next(text, i);
    return count;
}

}
