// Real-window tests of the screens around the board: the mascot's pause menu, quitting from it,
// and the end screen after a game played out.
#include "window/window_fixture.h"

namespace window_testing {
namespace {

constexpr Rgb dark_blue = rgb_of(0xC00000);
constexpr Rgb light_yellow = rgb_of(0xC0FFFF);
constexpr Rgb light_blue = rgb_of(0xFFC0C0);

class ScreensWindow : public SeededGameWindowTest {
protected:
    static constexpr TwipBox pimbal { 700, 3840, 495, 615 };
    static constexpr TwipBox dejar_de_jugar { 4320, 3960, 2655, 495 }; // Pimbal5

    bool frame_up(Image const& shot) const { return pixel_at_twips(shot, 2200, 3400) == dark_blue; }

    Image open_pause_menu() const
    {
        click_at_twips(pimbal.centre_x(), pimbal.centre_y());
        return wait_for_screen([&](Image const& shot) { return frame_up(shot); });
    }

    // Dark-blue text in the box on its light-yellow back.
    bool text_on_light_yellow(Image const& shot, TwipBox box) const
    {
        return count_near(shot, box, dark_blue, 40) >= 20 && pixel_at_twips(shot, box.left + 15, box.top + 15) == light_yellow;
    }
};

TEST_F(ScreensWindow, TheMascotOpensThePauseMenuWithItsCandyLine)
{
    start_board();
    Image menu = open_pause_menu();
    ASSERT_TRUE(frame_up(menu)) << "no pause menu after a click on the mascot";
    EXPECT_TRUE(text_on_light_yellow(menu, { 3600, 2160, 1335, 495 })) << "no ¡Tienes";
    EXPECT_TRUE(text_on_light_yellow(menu, { 4960, 2160, 735, 495 })) << "no candy count";
    EXPECT_TRUE(text_on_light_yellow(menu, { 5760, 2160, 1935, 495 })) << "no caramelos!";
    EXPECT_TRUE(text_on_light_yellow(menu, dejar_de_jugar)) << "no Dejar de jugar";
}

TEST_F(ScreensWindow, DejarDeJugarEndsTheProgramWithStatusZero)
{
    start_board();
    ASSERT_TRUE(frame_up(open_pause_menu()));
    click_at_twips(dejar_de_jugar.centre_x(), dejar_de_jugar.centre_y());
    auto status = game().wait_for_exit();
    ASSERT_TRUE(status.has_value()) << "the game still runs after Dejar de jugar";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(game().standard_error(), "");
}

TEST_F(ScreensWindow, AGamePlayedOutEndsOnTheEndScreenWithBlinkingStripes)
{
    start_board();
    // Sequences leave the board free, but the prize panel covers the middle of the board until
    // its sequence ends: the next tiles may lie beneath it.
    for (auto const& pair : game::pairs) {
        std::string const partner = pair.partner();
        click_tiles({ pair.tile, partner });
        if (pair.is_prize) {
            ASSERT_TRUE(frame_up(wait_for_screen([&](Image const& shot) { return frame_up(shot); }))) << "no prize panel for " << pair.tile;
            ASSERT_FALSE(frame_up(wait_for_screen([&](Image const& shot) { return !frame_up(shot); }))) << "the prize panel of " << pair.tile << " stays";
        }
    }

    // The light panel of the end screen reaches below the pause menu's and the prize panel's.
    constexpr double below_x = 2100, below_y = 6200;
    Image end = wait_for_colour_at_twips(below_x, below_y, light_yellow);
    ASSERT_EQ(pixel_at_twips(end, below_x, below_y), light_yellow) << "no end screen after the sixtieth pair";
    EXPECT_TRUE(text_on_light_yellow(end, { 4200, 1320, 2895, 735 })) << "no ¡Felicidades!";
    EXPECT_TRUE(text_on_light_yellow(end, { 4800, 3240, 975, 615 })) << "no candy count";

    // The middle stripe, Findibujos5, lights and darkens again within a cycle of 2.76 s.
    constexpr double stripe_x = 5640, stripe_y = 4357;
    Image lit = wait_for_colour_at_twips(stripe_x, stripe_y, light_blue, 4s);
    EXPECT_EQ(pixel_at_twips(lit, stripe_x, stripe_y), light_blue) << "the middle stripe never lights";
    Image dark = wait_for_colour_at_twips(stripe_x, stripe_y, dark_blue, 4s);
    EXPECT_EQ(pixel_at_twips(dark, stripe_x, stripe_y), dark_blue) << "the middle stripe stays light";
}

}
}
