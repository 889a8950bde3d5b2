// Real-window test of a child's double click on "JUGAR": the tile the first click uncovers under
// the pointer is not picked by the second press.
#include "window/window_fixture.h"

namespace window_testing {
namespace {

class DoubleClickWindow : public GameWindowTest {
protected:
    // A picked tile shows a thin black border around its picture.
    bool border_around(Image const& shot, std::string_view tile) const
    {
        TwipBox box = tile_box(tile);
        int const left = to_pixels(box.left), top = to_pixels(box.top);
        int const right = to_pixels(box.left + box.width) - 1, bottom = to_pixels(box.top + box.height) - 1;
        Rgb const black = rgb_of(0x000000);
        for (int x = left; x <= right; ++x) {
            if (!(window_pixel(shot, x, top) == black) || !(window_pixel(shot, x, bottom) == black))
                return false;
        }
        for (int y = top; y <= bottom; ++y) {
            if (!(window_pixel(shot, left, y) == black) || !(window_pixel(shot, right, y) == black))
                return false;
        }
        return true;
    }
};

TEST_F(DoubleClickWindow, DoubleClickOnJugarOfTheRulesPanelPicksNoTileBeneath)
{
    constexpr TwipBox title_jugar { 4560, 4920, 1460, 645 };
    constexpr double frame_x = 1980, frame_y = 3600; // the left side of the rules panel's frame
    constexpr double spot_x = 8950, spot_y = 5940;   // on "JUGAR", over VeinteA
    Rgb const frame = rgb_of(0xC00000);

    click_at_twips(title_jugar.centre_x(), title_jugar.centre_y());
    Image up = wait_for_colour_at_twips(frame_x, frame_y, frame);
    ASSERT_EQ(pixel_at_twips(up, frame_x, frame_y), frame) << "no rules panel after Jugar";

    move_to_twips(spot_x, spot_y);
    server().run("xdotool click --repeat 2 --delay 80 1");
    Image open = wait_for_screen([&](Image const& shot) { return !(pixel_at_twips(shot, frame_x, frame_y) == frame); });
    ASSERT_NE(pixel_at_twips(open, frame_x, frame_y), frame) << "the rules panel stays after a double click on JUGAR";

    // A later pick elsewhere shows once every press before it has been handled.
    click_tiles({ "Uno" });
    Image picked = wait_for_screen([&](Image const& shot) { return border_around(shot, "Uno"); });
    ASSERT_TRUE(border_around(picked, "Uno")) << "a click on Uno after the double click is no pick";
    EXPECT_FALSE(border_around(picked, "VeinteA")) << "the double click's second press picked the tile beneath";
}

}
}
