// The typefaces the window asks for by name, as fontconfig and SDL_ttf find and measure them here.
#include "toolkit/sdl/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using toolkit::Font;
using toolkit::Weight;
using toolkit::sdl::FontLibrary;

FontLibrary& fonts()
{
    static FontLibrary library;
    return library;
}

std::string file_name(std::string const& path) { return std::filesystem::path(path).filename().string(); }

struct FamilyCase {
    char const* family;
    Weight weight;
    char const* file;
};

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
        FamilyCase { "Scruff LET", Weight::Bold, "CabinSketch-Bold.ttf" }));

// The rules text places its lines by runs of spaces, so these advances decide where words land.
// Wine's Tahoma is drawn a pixel smaller than the 19 px em of 14.25 pt, which keeps the space at
// 6 px and narrows the words to the widths the layout was made for.
TEST(Fonts, TahomaMeasuresAsTheLayoutAssumes)
{
    Font tahoma { "Tahoma", 14.25, Weight::Regular };
    ASSERT_EQ(tahoma.em_pixels(), 19);
    EXPECT_EQ(toolkit::sdl::FontLibrary::pixel_size(tahoma), 18);
    EXPECT_EQ(fonts().line_height_px(tahoma), 18);
    EXPECT_EQ(fonts().width_px(tahoma, " "), 6);
    EXPECT_EQ(fonts().width_px(tahoma, "_"), 10);
    EXPECT_EQ(fonts().width_px(tahoma, "Reglas del juego"), 134);
    EXPECT_EQ(fonts().width_px(tahoma, ""), 0);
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
    TTF_Font* plain = TTF_OpenFont(fonts().file_for(tahoma_bold).c_str(), toolkit::sdl::FontLibrary::pixel_size(tahoma_bold));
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
