// Real-window tests of play: a match, a miss and a prize pair, as a child clicks them.
#include "window/window_fixture.h"

#include <string>

namespace window_testing {
namespace {

constexpr Rgb yellow = rgb_of(0x00FFFF);
constexpr Rgb green = rgb_of(0x008000);
constexpr Rgb dark_blue = rgb_of(0xC00000);

class PlayWindow : public SeededGameWindowTest {
protected:
    // "¡Bien!" left of VeintiunoA, which lies over its right end and is itself partly yellow.
    static constexpr TwipBox bien { 360, 3120, 1200, 615 };
    // "¡Fallo!" below the 20 twips that Veinte covers.
    static constexpr TwipBox fallo { 320, 3120, 1215, 595 };

    bool shows(Image const& shot, TwipBox box, Rgb colour) const { return count_near(shot, box, colour) >= 20; }

    // Points on each side of the dark-blue frame of the panel over the board (Fondopregunta1).
    bool panel_frame_up(Image const& shot) const
    {
        for (auto [x, y] : { std::pair { 2200.0, 3400.0 }, { 5600.0, 1840.0 }, { 9100.0, 3400.0 }, { 5600.0, 5010.0 } }) {
            if (!(pixel_at_twips(shot, x, y) == dark_blue))
                return false;
        }
        return true;
    }

    // Where a tile stood, the window shows the background picture exactly.
    std::string background_differences(Image const& shot, std::string_view tile) const
    {
        static Image const background = load_picture(std::string(GELMO_ASSETS_DIR) + "/background.bmp");
        if (background.is_empty())
            return "cannot read the background picture";
        TwipBox box = tile_box(tile);
        int differing = 0;
        for (int y = to_pixels(box.top); y < to_pixels(box.top + box.height); ++y) {
            for (int x = to_pixels(box.left); x < to_pixels(box.left + box.width); ++x)
                differing += !(window_pixel(shot, x, y) == background.at(x, y));
        }
        return differing == 0 ? "" : std::to_string(differing) + " pixels at " + std::string(tile) + "'s place are not the background";
    }
};

TEST_F(PlayWindow, BothTilesOfAPairGoAndBienComesAndGoes)
{
    start_board();
    Image before = screenshot();
    ASSERT_NE(background_differences(before, "Uno"), "") << "Uno is not on the board";
    ASSERT_NE(background_differences(before, "UnoA"), "") << "UnoA is not on the board";
    ASSERT_FALSE(shows(before, bien, yellow)) << "yellow at the place of ¡Bien! before any match";

    click_tiles({ "Uno", "UnoA" });
    Image bien_up = wait_for_screen([&](Image const& shot) { return shows(shot, bien, yellow); });
    ASSERT_TRUE(shows(bien_up, bien, yellow)) << "no ¡Bien! after the match";
    EXPECT_EQ(background_differences(bien_up, "Uno"), "");
    EXPECT_EQ(background_differences(bien_up, "UnoA"), "");

    Image bien_gone = wait_for_screen([&](Image const& shot) { return !shows(shot, bien, yellow); });
    EXPECT_FALSE(shows(bien_gone, bien, yellow)) << "¡Bien! stays after its sequence";
    EXPECT_EQ(background_differences(bien_gone, "Uno"), "");
}

TEST_F(PlayWindow, TwoTilesOfDifferentPairsShowFalloAndThePanelOverTheBoard)
{
    start_board();
    Image before = screenshot();
    ASSERT_FALSE(shows(before, fallo, green)) << "green at the place of ¡Fallo! before any miss";
    ASSERT_FALSE(panel_frame_up(before));

    click_tiles({ "Uno", "Dos" });
    Image missed = wait_for_screen([&](Image const& shot) { return panel_frame_up(shot); });
    EXPECT_TRUE(panel_frame_up(missed)) << "no panel over the board after a miss";
    EXPECT_TRUE(shows(missed, fallo, green)) << "no ¡Fallo! after a miss";
    EXPECT_EQ(pixel_at_twips(missed, 2400, 4800), rgb_of(0xC0FFFF)) << "the panel inside its frame is not light yellow";
}

TEST_F(PlayWindow, APrizePairShowsThePrizePanelWithTheKittenUntilItsSequenceEnds)
{
    Image kitten = load_picture(std::string(GELMO_ASSETS_DIR) + "/prize.gif");
    ASSERT_EQ(kitten.width, 80);
    ASSERT_EQ(kitten.height, 60);
    int const left = to_pixels(2520), top = to_pixels(2160); // Mellu
    auto kitten_differences = [&](Image const& shot) {
        int differing = 0;
        for (int y = 0; y < kitten.height; ++y) {
            for (int x = 0; x < kitten.width; ++x) {
                if (kitten.alpha(x, y) >= 128)
                    differing += !(window_pixel(shot, left + x, top + y) == kitten.at(x, y));
            }
        }
        return differing;
    };

    start_board();
    click_tiles({ "Treintayseis", "TreintayseisA" });
    Image prize = wait_for_screen([&](Image const& shot) { return panel_frame_up(shot); });
    ASSERT_TRUE(panel_frame_up(prize)) << "no prize panel after the prize pair";
    EXPECT_EQ(kitten_differences(prize), 0) << "the kitten is not at its place on the prize panel";
    EXPECT_TRUE(shows(prize, { 4720, 2400, 1815, 615 }, green)) << "no ¡PREMIO! on the prize panel";
    EXPECT_EQ(background_differences(prize, "Treintayseis"), "");

    Image after = wait_for_screen([&](Image const& shot) { return !panel_frame_up(shot); });
    EXPECT_FALSE(panel_frame_up(after)) << "the prize panel stays after its sequence";
    EXPECT_GT(kitten_differences(after), 0) << "the kitten stays after the prize panel went";
}

}
}
