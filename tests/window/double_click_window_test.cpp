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
        TwipBox const place = box(tile);
        int const left = to_pixels(place.left), top = to_pixels(place.top);
        int const right = to_pixels(place.right()) - 1, bottom = to_pixels(place.bottom()) - 1;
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
    toolkit::Point const frame_side = frame_points("Ayuda2", "Ayuda").front(); // the rules panel's frame
    toolkit::Point const spot = box("Ayuda3").intersected(box("VeinteA")).centre(); // on "JUGAR", over VeinteA
    Rgb const frame = rgb_of(0xC00000);

    click("Jugar");
    Image up = wait_for_colour_at_twips(frame_side, frame);
    ASSERT_EQ(pixel_at_twips(up, frame_side), frame) << "no rules panel after Jugar";

    double_click_at(spot);
    Image open = wait_for_screen([&](Image const& shot) { return !(pixel_at_twips(shot, frame_side) == frame); });
    ASSERT_NE(pixel_at_twips(open, frame_side), frame) << "the rules panel stays after a double click on JUGAR";

    // A later pick elsewhere shows once every press before it has been handled.
    click("Uno");
    Image picked = wait_for_screen([&](Image const& shot) { return border_around(shot, "Uno"); });
    ASSERT_TRUE(border_around(picked, "Uno")) << "a click on Uno after the double click is no pick";
    EXPECT_FALSE(border_around(picked, "VeinteA")) << "the double click's second press picked the tile beneath";
}

}
}
