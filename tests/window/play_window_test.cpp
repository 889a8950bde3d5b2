// Real-window tests of play: a match, a miss and a prize pair, as a child clicks them.
#include "window/window_fixture.h"

#include <string>

namespace window_testing {
namespace {

// Plays single moves in the seeded game's real window and judges each from screenshots. Each test
// starts the board, checks that the expected sign is absent, clicks two tiles in one run, then
// polls until the sign shows. Text is recognised by counting pixels near a colour, panels by their
// frame, and removed tiles by exact comparison with the background picture.
constexpr Rgb yellow = rgb_of(0x00FFFF);
constexpr Rgb green = rgb_of(0x008000);
// Colours are written 0x00BBGGRR, so 0xC00000 is blue 192 with no red or green.
constexpr Rgb dark_blue = rgb_of(0xC00000);

// "¡Fallo!" below the part of it that Veinte covers.
TwipBox fallo_box()
{
    TwipBox fallo = box("fallo");
    double const covered = box("Veinte").bottom() - fallo.top;
    // Top and height change by the same amount, so the bottom edge stays put: with 150 twips
    // covered, the box starts 150 lower and is 150 shorter.
    fallo.top += covered;
    fallo.height -= covered;
    return fallo;
}

class PlayWindow : public SeededGameWindowTest {
protected:
    // Both boxes come from the headless form, so they can be computed before SetUp has started a
    // display.
    TwipBox const bien = bien_box();
    TwipBox const fallo = fallo_box();

    // Smoothed glyph edges blend with what lies behind them, so 20 pixels within the default
    // tolerance of 24 per channel count as text.
    bool shows(Image const& shot, TwipBox where, Rgb colour) const { return count_near(shot, where, colour) >= 20; }

    // The dark-blue frame of the panel over the board, on each side.
    bool panel_frame_up(Image const& shot) const { return frame_shows(shot, "Fondopregunta1", "Fondopregunta2", dark_blue); }

    // Where a tile stood, the window shows the background picture exactly.
    std::string background_differences(Image const& shot, std::string_view tile) const
    {
        // Loaded once and shared by later calls. An unreadable picture returns a non-empty text,
        // so a check for "" fails and prints the reason.
        static Image const background = load_picture(std::string(GELMO_ASSETS_DIR) + "/background.bmp");
        if (background.is_empty())
            return "cannot read the background picture";
        TwipBox place = box(tile);
        int differing = 0;
        for (int y = to_pixels(place.top); y < to_pixels(place.bottom()); ++y) {
            // The same x and y index window and picture, which holds because the background starts
            // at the window's top left pixel.
            for (int x = to_pixels(place.left); x < to_pixels(place.right()); ++x)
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

    click_in_turn({ "Uno", "UnoA" });
    Image bien_up = wait_for_screen([&](Image const& shot) { return shows(shot, bien, yellow); });
    // The wait returns its last screenshot even when the deadline passes, so the condition has to
    // be tested again here.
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

    click_in_turn({ "Uno", "Dos" });
    Image missed = wait_for_screen([&](Image const& shot) { return panel_frame_up(shot); });
    EXPECT_TRUE(panel_frame_up(missed)) << "no panel over the board after a miss";
    EXPECT_TRUE(shows(missed, fallo, green)) << "no ¡Fallo! after a miss";
    // The point lies 60 twips, or 4 pixels, in from the panel's left and bottom edges.
    EXPECT_EQ(pixel_at_twips(missed, inside_lower_left(box("Fondopregunta2"))), rgb_of(0xC0FFFF))
        << "the panel inside its frame is not light yellow";
}

TEST_F(PlayWindow, APrizePairShowsThePrizePanelWithTheKittenUntilItsSequenceEnds)
{
    Image kitten = load_picture(std::string(GELMO_ASSETS_DIR) + "/prize.gif");
    // A picture that fails to load is 0 by 0 and would compare as zero differences; the size
    // checks stop that from passing.
    ASSERT_EQ(kitten.width, 80);
    ASSERT_EQ(kitten.height, 60);
    int const left = to_pixels(box("Mellu").left), top = to_pixels(box("Mellu").top);
    auto kitten_differences = [&](Image const& shot) {
        int differing = 0;
        for (int y = 0; y < kitten.height; ++y) {
            for (int x = 0; x < kitten.width; ++x) {
                // Mostly transparent pixels let the panel show through, so they are not compared.
                if (kitten.alpha(x, y) >= 128)
                    differing += !(window_pixel(shot, left + x, top + y) == kitten.at(x, y));
            }
        }
        return differing;
    };

    start_board();
    click_in_turn({ "Treintayseis", "TreintayseisA" });
    Image prize = wait_for_screen([&](Image const& shot) { return panel_frame_up(shot); });
    ASSERT_TRUE(panel_frame_up(prize)) << "no prize panel after the prize pair";
    EXPECT_EQ(kitten_differences(prize), 0) << "the kitten is not at its place on the prize panel";
    EXPECT_TRUE(shows(prize, box("premio1"), green)) << "no ¡PREMIO! on the prize panel";
    EXPECT_EQ(background_differences(prize, "Treintayseis"), "");

    Image after = wait_for_screen([&](Image const& shot) { return !panel_frame_up(shot); });
    EXPECT_FALSE(panel_frame_up(after)) << "the prize panel stays after its sequence";
    // Guards the zero above: the same comparison must fail once the panel is down.
    EXPECT_GT(kitten_differences(after), 0) << "the kitten stays after the prize panel went";
}

}
}
