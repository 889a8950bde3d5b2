// Real-window tests of the screens around the board: the mascot's pause menu, quitting from it,
// and the end screen after a game played out.
#include "window/window_fixture.h"

#include "game/board.h"

namespace window_testing {
namespace {

constexpr Rgb dark_blue = rgb_of(0xC00000);
constexpr Rgb light_yellow = rgb_of(0xC0FFFF);
constexpr Rgb light_blue = rgb_of(0xFFC0C0);

class ScreensWindow : public SeededGameWindowTest {
protected:
    bool frame_up(Image const& shot) const { return frame_shows(shot, "Fondopregunta1", "Fondopregunta2", dark_blue); }

    Image open_pause_menu()
    {
        click("Pimbal");
        return wait_for_screen([&](Image const& shot) { return frame_up(shot); });
    }

    // Dark-blue text in the box on its light-yellow back.
    bool text_on_light_yellow(Image const& shot, std::string_view label) const
    {
        TwipBox place = box(label);
        return count_near(shot, place, dark_blue, 40) >= 20 && pixel_at_twips(shot, place.left + 15, place.top + 15) == light_yellow;
    }
};

TEST_F(ScreensWindow, TheMascotOpensThePauseMenuWithItsCandyLine)
{
    start_board();
    Image menu = open_pause_menu();
    ASSERT_TRUE(frame_up(menu)) << "no pause menu after a click on the mascot";
    EXPECT_TRUE(text_on_light_yellow(menu, "Pimbal1")) << "no ¡Tienes";
    EXPECT_TRUE(text_on_light_yellow(menu, "Caramelos")) << "no candy count";
    EXPECT_TRUE(text_on_light_yellow(menu, "Pimbal2")) << "no caramelos!";
    EXPECT_TRUE(text_on_light_yellow(menu, "Pimbal5")) << "no Dejar de jugar";
}

TEST_F(ScreensWindow, DejarDeJugarEndsTheProgramWithStatusZero)
{
    start_board();
    ASSERT_TRUE(frame_up(open_pause_menu()));
    click("Pimbal5");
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
        click_in_turn({ pair.tile, partner });
        if (pair.is_prize) {
            ASSERT_TRUE(frame_up(wait_for_screen([&](Image const& shot) { return frame_up(shot); }))) << "no prize panel for " << pair.tile;
            ASSERT_FALSE(frame_up(wait_for_screen([&](Image const& shot) { return !frame_up(shot); }))) << "the prize panel of " << pair.tile << " stays";
        }
    }

    // The light panel of the end screen reaches below the pause menu's and the prize panel's.
    toolkit::Point const below = inside_lower_left(box("findibujos"));
    ASSERT_GT(below.y, box("Fondopregunta1").bottom());
    Image end = wait_for_colour_at_twips(below, light_yellow);
    ASSERT_EQ(pixel_at_twips(end, below), light_yellow) << "no end screen after the sixtieth pair";
    EXPECT_TRUE(text_on_light_yellow(end, "Findibujos1")) << "no ¡Felicidades!";
    EXPECT_TRUE(text_on_light_yellow(end, "Caramelos2")) << "no candy count";

    // The middle stripe lights and darkens again within a cycle of 2.76 s.
    toolkit::Point const stripe = box("Findibujos5").centre();
    Image lit = wait_for_colour_at_twips(stripe, light_blue, 4s);
    EXPECT_EQ(pixel_at_twips(lit, stripe), light_blue) << "the middle stripe never lights";
    Image dark = wait_for_colour_at_twips(stripe, dark_blue, 4s);
    EXPECT_EQ(pixel_at_twips(dark, stripe), dark_blue) << "the middle stripe stays light";
}

}
}
