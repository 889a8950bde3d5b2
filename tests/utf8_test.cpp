// The UTF-8 decoder that wrapping, painting and the tests read captions with.
#include "toolkit/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr char32_t bad = toolkit::utf8::replacement;

struct DecodeCase {
    char const* what;
    // Malformed text is split after the escape, as in "\x80" "a", because a hex escape would
    // otherwise take the letter a as another digit.
    std::string_view text;
    std::u32string code_points;
};

std::u32string decode(std::string_view text)
{
    std::u32string out;
    // The loop has no step of its own: next moves i past what it has read, one byte at a time for
    // malformed input.
    for (std::size_t i = 0; i < text.size();)
        out.push_back(toolkit::utf8::next(text, i));
    return out;
}

TEST(Utf8, DecodesWellFormedTextAndEachMalformedByteAsOneReplacement)
{
    // Bad input gives one replacement for each byte, not one for each sequence: the surrogate's
    // three bytes give three.
    DecodeCase const cases[] = {
        { "ASCII", "Uno", U"Uno" },
        { "two bytes", "¡Muy bien!", U"¡Muy bien!" },
        { "three bytes", "3 €", U"3 €" },
        { "four bytes", "\xF0\x9F\x98\x80", U"\U0001F600" },
        { "the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF" },
        { "a stray continuation byte", "\x80" "a", { bad, U'a' } },
        { "a lead byte that starts nothing", "\xFF" "a", { bad, U'a' } },
        { "a sequence cut short by the end", "a\xE2\x82", { U'a', bad, bad } },
        { "a sequence cut short by ASCII", "\xC3" "a", { bad, U'a' } },
        { "an overlong form", "\xC0\xAF", { bad, bad } },
        { "a surrogate", "\xED\xA0\x80", { bad, bad, bad } },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", { bad, bad, bad, bad } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode(c.text), c.code_points);
        // The length counts code points the way decoding does, replacements included, so the two
        // must agree on malformed text too.
        EXPECT_EQ(toolkit::utf8::length(c.text), c.code_points.size());
    }
}

}
