// The typefaces the window asks for by name, as fontconfig and SDL_ttf find and measure them here.
#include "app/typefaces.h"
#include "toolkit/sdl/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using toolkit::Font;
using toolkit::Weight;
using toolkit::sdl::FontLibrary;

FontLibrary& fonts()
{
    static FontLibrary library(app::typefaces());
    return library;
}

std::string file_name(std::string const& path) { return std::filesystem::path(path).filename().string(); }

// A family and weight as a test's name: "ScruffLETBold".
std::string test_name(std::string family, Weight weight)
{
    std::erase(family, ' ');
    return family + (weight == Weight::Bold ? "Bold" : "");
}

struct FamilyCase {
    char const* family;
    Weight weight;
    char const* file;
};

void PrintTo(FamilyCase const& c, std::ostream* out) { *out << c.family << (c.weight == Weight::Bold ? " bold" : ""); }

class FamilyResolves : public testing::TestWithParam<FamilyCase> { };

TEST_P(FamilyResolves, ToItsStandIn)
{
    auto const& expected = GetParam();
    Font font { expected.family, 14.25, expected.weight };
    EXPECT_EQ(file_name(fonts().file_for(font)), expected.file) << expected.family;
    EXPECT_NE(fonts().face(font), nullptr) << expected.family;
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyResolves,
    testing::Values(FamilyCase { "Tahoma", Weight::Regular, "tahoma.ttf" },
        FamilyCase { "Tahoma", Weight::Bold, "tahomabd.ttf" },
        FamilyCase { "Comic Sans MS", Weight::Regular, "ComicNeue-Regular.otf" },
        FamilyCase { "Amelia BT", Weight::Regular, "CherryBomb-Regular.otf" },
        FamilyCase { "VAGRounded BT", Weight::Bold, "Quicksand-Bold.ttf" },
        FamilyCase { "Scruff LET", Weight::Bold, "YanoneKaffeesatz-Bold.otf" }),
    [](auto const& info) { return test_name(info.param.family, info.param.weight); });

// The rules text places its lines by runs of spaces, so these advances decide where words land.
// Wine's Tahoma draws a little wider than the desktop's: 14.25 pt is drawn a pixel smaller than
// its 19 px em, which keeps the space at 6 px and narrows the words to the widths the layout was
// made for, while 12 pt keeps its own 16 px.
TEST(Fonts, TahomaMeasuresAsTheLayoutAssumes)
{
    Font tahoma { "Tahoma", 14.25, Weight::Regular };
    ASSERT_EQ(tahoma.em_pixels(), 19);
    EXPECT_EQ(fonts().pixel_size(tahoma), 18);
    EXPECT_EQ(fonts().pixel_size({ "Tahoma", 12, Weight::Regular }), 16);
    EXPECT_EQ(fonts().width_px(tahoma, " "), 6);
    EXPECT_EQ(fonts().width_px(tahoma, "_"), 10);
    EXPECT_EQ(fonts().width_px(tahoma, "Reglas del juego"), 134);
    EXPECT_EQ(fonts().width_px(tahoma, ""), 0);
}

// A line is the desktop's: the Windows ascent and descent of the chosen file, each rounded at the
// asked em height. Tahoma's are 2049 and 423 units of 2048; a stand-in's come from its own file.
struct LineCase {
    Font font;
    int line_px;
};

void PrintTo(LineCase const& c, std::ostream* out) { *out << c.font.family << ' ' << c.font.size_pt << ": " << c.line_px << " px"; }

class LineHeight : public testing::TestWithParam<LineCase> { };

TEST_P(LineHeight, IsTheWindowsAscentPlusDescentAtTheAskedSize)
{
    auto const& [font, line_px] = GetParam();
    EXPECT_EQ(fonts().line_height_px(font), line_px) << font.family << " " << font.size_pt;
}

INSTANTIATE_TEST_SUITE_P(Fonts, LineHeight,
    testing::Values(LineCase { { "Tahoma", 12, Weight::Regular }, 16 + 3 },
        LineCase { { "Tahoma", 12, Weight::Bold }, 16 + 3 },
        LineCase { { "Tahoma", 14.25, Weight::Regular }, 19 + 4 },
        LineCase { { "Tahoma", 8.25, Weight::Regular }, 11 + 2 },
        // Cherry Bomb, drawn at 26 px: 1054 and 272 of 1000 units, taken at the asked 37 px.
        LineCase { { "Amelia BT", 27.75, Weight::Regular }, 39 + 10 }),
    [](auto const& info) {
        auto const& font = info.param.font;
        std::string size = std::to_string(font.size_pt);
        size.erase(size.find_last_not_of('0') + 1);
        if (size.back() == '.')
            size.pop_back();
        std::replace(size.begin(), size.end(), '.', '_');
        return test_name(font.family, font.weight) + size;
    });

// However small a stand-in is drawn, its lines step as the asked size's do.
TEST(Fonts, LineHeightFollowsTheAskedSizeNotTheDrawnOne)
{
    Font const tahoma { "Tahoma", 12, Weight::Regular };
    toolkit::Typefaces halved = app::typefaces();
    halved.substitutes = { { "Tahoma", "Tahoma", 0.5 } };
    FontLibrary small(halved);
    ASSERT_EQ(file_name(small.file_for(tahoma)), "tahoma.ttf");
    EXPECT_EQ(small.pixel_size(tahoma), 8);
    EXPECT_EQ(small.line_height_px(tahoma), 19);
    EXPECT_LT(small.width_px(tahoma, "Reglas del juego"), fonts().width_px(tahoma, "Reglas del juego") * 2 / 3);
}

// The library brings no substitutes of its own: without those it is handed, a family the machine
// lacks is the nearest sans, drawn at its asked size.
TEST(Fonts, WithoutSubstitutesEveryFamilyIsLookedUpAsAsked)
{
    FontLibrary plain;
    std::string const sans = plain.file_for({ "sans-serif", 36, Weight::Bold });
    for (char const* family : { "Scruff LET", "Amelia BT", "VAGRounded BT" }) {
        Font const font { family, 36, Weight::Bold };
        EXPECT_EQ(plain.file_for(font), sans) << family;
        EXPECT_EQ(plain.pixel_size(font), 48) << family;
    }
}

TEST(Fonts, BoldIsWiderThanRegular)
{
    Font regular { "Tahoma", 14.25, Weight::Regular };
    Font bold { "Tahoma", 14.25, Weight::Bold };
    EXPECT_GT(fonts().width_px(bold, "Reglas del juego"), fonts().width_px(regular, "Reglas del juego"));
}

// Cherry Bomb has no bold face: a bold request is emboldened rather than drawn regular.
TEST(Fonts, BoldWithoutABoldFaceIsEmboldened)
{
    Font bold { "Amelia BT", 21.75, Weight::Bold };
    ASSERT_EQ(file_name(fonts().file_for(bold)), "CherryBomb-Regular.otf");
    EXPECT_TRUE(TTF_GetFontStyle(fonts().face(bold)) & TTF_STYLE_BOLD);
    EXPECT_FALSE(TTF_GetFontStyle(fonts().face({ "Amelia BT", 21.75, Weight::Regular })) & TTF_STYLE_BOLD);

    // A real bold face is drawn as its file is, not emboldened a second time.
    Font tahoma_bold { "Tahoma", 14.25, Weight::Bold };
    TTF_Font* plain = TTF_OpenFont(fonts().file_for(tahoma_bold).c_str(), fonts().pixel_size(tahoma_bold));
    ASSERT_NE(plain, nullptr);
    int width = 0;
    TTF_SizeUTF8(plain, "Reglas del juego", &width, nullptr);
    TTF_CloseFont(plain);
    EXPECT_EQ(fonts().width_px(tahoma_bold, "Reglas del juego"), width);
}

TEST(Fonts, AMissingFamilyGivesAUsableSans)
{
    Font missing { "No Such Family Anywhere", 12, Weight::Regular };
    EXPECT_EQ(fonts().file_for(missing), fonts().file_for({ "sans-serif", 12, Weight::Regular }));
    ASSERT_NE(fonts().face(missing), nullptr);
    EXPECT_GT(fonts().width_px(missing, "Jugar"), 0);
    EXPECT_GE(fonts().line_height_px(missing), missing.em_pixels());
}

TEST(Fonts, FacesAreSharedBetweenEqualRequests)
{
    Font a { "Comic Sans MS", 12, Weight::Regular };
    Font b { "Comic Sans MS", 12, Weight::Regular };
    Font larger { "Comic Sans MS", 13.5, Weight::Regular };
    EXPECT_EQ(fonts().face(a), fonts().face(b));
    EXPECT_NE(fonts().face(a), fonts().face(larger));
    EXPECT_GT(fonts().line_height_px(larger), fonts().line_height_px(a));
}

}
