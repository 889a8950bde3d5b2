// Painting only what changed: the form's damage follows its controls, and a part painted alone
// comes out exactly as a whole paint makes it.
#include "app/embedded.h"
#include "app/form1.h"
#include "app/typefaces.h"
#include "support/fixed_measure.h"
#include "support/scripted_random.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"
#include "toolkit/sdl/painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace toolkit;

namespace {

// Both tests share a 3000 by 3000 form with four labels, each a special case for damage: one in
// plain view, one hidden, one that sizes itself around its centre, and one whose top of 14000 lies
// far below the window.
class Damage : public testing::Test {
protected:
    Damage()
        : form("Test", { 0, 0, 3000, 3000 }, clock, measure)
    {
        shown = &form.add<Label>("Shown", Rect { 150, 150, 600, 300 }, LabelStyle {}, "a");
        hidden = &form.add<Label>("Hidden", Rect { 1500, 1500, 600, 300 }, LabelStyle {}, "b");
        answer = &form.add<Label>("Answer", Rect { 1000, 2000, 100, 300 },
            LabelStyle { .alignment = Alignment::Centre, .auto_size = AutoSize::On }, "");
        counter = &form.add<Label>("Counter", Rect { 0, 14000, 600, 300 }, LabelStyle {}, "0");
        // Hiding comes before mark_painted, so neither adding the labels nor this change leaves
        // damage behind and each test starts from a clean form.
        hidden->hide();
        form.mark_painted();
    }

    // Members are built in declaration order, and the form takes the clock and the measure in its
    // constructor, so both must stay above it.
    Clock clock;
    testing_support::FixedMeasure measure;
    Form form;
    Label* shown;
    Label* hidden;
    Label* answer;
    Label* counter;
};

TEST_F(Damage, IsWhatShownControlsCoverInTheWindow)
{
    EXPECT_FALSE(form.damage());
    // Both changes make the form dirty, yet neither touches a pixel of the window, so is_dirty and
    // damage have to give different answers here.
    hidden->set_caption("c");
    counter->set_number(1);
    EXPECT_TRUE(form.is_dirty()) << "every change counts for the game's own checks";
    EXPECT_FALSE(form.damage()) << "nothing to paint for hidden or out-of-view controls";

    shown->set_fore_colour(0x0000FF);
    ASSERT_TRUE(form.damage());
    EXPECT_DOUBLE_EQ(form.damage()->left, 150);
    EXPECT_DOUBLE_EQ(form.damage()->width, 600);

    // Damage is one rectangle, so a second control widens it to span both: left 150 from the first
    // label, right 1500 + 600 = 2100 and bottom 1500 + 300 = 1800 from the second.
    hidden->show();
    Rect both = *form.damage();
    EXPECT_DOUBLE_EQ(both.left, 150);
    EXPECT_DOUBLE_EQ(both.right(), 2100);
    EXPECT_DOUBLE_EQ(both.bottom(), 1800);

    form.mark_painted();
    EXPECT_FALSE(form.is_dirty());
    EXPECT_FALSE(form.damage());
}

TEST_F(Damage, CoversWhereAControlStoodAndWhereItStandsNow)
{
    answer->show();
    answer->set_caption("Una respuesta larga");
    // Clears the damage of the long caption itself; otherwise the old extent would already be in
    // the damage and the check below would pass whatever the short caption did.
    form.mark_painted();
    Rect long_answer = answer->bounds();
    // The short caption shrinks the label around its centre. The damage must still reach both ends
    // of the long one, or the outer letters would stay on the screen.
    answer->set_caption("Sí");
    ASSERT_TRUE(form.damage());
    EXPECT_DOUBLE_EQ(form.damage()->left, long_answer.left);
    EXPECT_DOUBLE_EQ(form.damage()->right(), long_answer.right());

    form.mark_painted();
    // A move from 2000 to 2400 with a height of 300 must damage 2000 to 2700: the old place from
    // 2000 and the new one down to 2400 + 300.
    answer->set_top(2400);
    EXPECT_DOUBLE_EQ(form.damage()->top, 2000);
    EXPECT_DOUBLE_EQ(form.damage()->bottom(), 2700);
}

// The game's own screens: after each step, the damaged part painted over the last picture equals
// a whole fresh paint, pixel for pixel.
class PartialPaint : public testing::Test {
protected:
    static constexpr int width = 673;
    static constexpr int height = 471;

    // The first paint covers the whole form and is then marked as painted, so the running picture
    // starts complete and later damage holds only what changed since.
    PartialPaint()
        : form1(clock, fonts, random)
        , images(app::embedded_file)
        , partial_painter(fonts, images)
        , whole_painter(fonts, images)
    {
        // The same size and pixel format on both surfaces is what lets the rows be compared as raw
        // bytes.
        partial = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        partial_renderer = SDL_CreateSoftwareRenderer(partial);
        whole_renderer = SDL_CreateSoftwareRenderer(whole);
        partial_painter.paint(form1.form(), partial_renderer);
        form1.form().mark_painted();
    }

    // Each renderer draws into its surface, so the renderers go first.
    ~PartialPaint() override
    {
        SDL_DestroyRenderer(partial_renderer);
        SDL_DestroyRenderer(whole_renderer);
        SDL_FreeSurface(partial);
        SDL_FreeSurface(whole);
    }

    // The clock moves before the press, so timer ticks of that second fall into the same step's
    // damage as the click. The control is looked up afterwards, where it then stands.
    void click(char const* name)
    {
        clock.advance(1000);
        form1.form().click_at(form1.form().control(name).bounds().centre());
    }

    // Paints the damage alone onto the running picture and the whole form onto a fresh one.
    void expect_partial_paint_matches(char const* step)
    {
        SCOPED_TRACE(step);
        auto damage = form1.form().damage();
        // A failed ASSERT leaves only this helper. The test goes on with its next step, and the
        // damage then keeps adding up because mark_painted was not reached.
        ASSERT_TRUE(damage) << "something visible changed";
        partial_painter.paint(form1.form(), partial_renderer, sdl::Painter::pixel_area(*damage));
        // Presenting makes the renderer carry out drawing it may have queued, which has to happen
        // before the pixels are read straight from the surface.
        SDL_RenderPresent(partial_renderer);
        whole_painter.paint(form1.form(), whole_renderer);
        SDL_RenderPresent(whole_renderer);
        // Only after both paints, so that they show the same state and the next step's damage
        // counts from this picture.
        form1.form().mark_painted();
        for (int y = 0; y < height; ++y) {
            // Rows start pitch bytes apart, which may be more than the 673 * 4 = 2692 bytes of
            // pixels, so the comparison goes row by row and leaves out any padding.
            auto const* a = static_cast<Uint8 const*>(partial->pixels) + y * partial->pitch;
            auto const* b = static_cast<Uint8 const*>(whole->pixels) + y * whole->pitch;
            ASSERT_EQ(std::memcmp(a, b, width * 4), 0) << "row " << y;
        }
    }

    sdl::FontLibrary fonts { app::typefaces() };
    Clock clock;
    testing_support::ScriptedRandom random;
    app::Form1 form1;
    sdl::ImageLibrary images;
    sdl::Painter partial_painter;
    sdl::Painter whole_painter;
    SDL_Surface* partial { nullptr };
    SDL_Surface* whole { nullptr };
    SDL_Renderer* partial_renderer { nullptr };
    SDL_Renderer* whole_renderer { nullptr };
};

TEST_F(PartialPaint, EqualsAWholePaintThroughAnAttempt)
{
    click("Jugar");
    expect_partial_paint_matches("the board under the rules panel");
    click("Ayuda3");
    expect_partial_paint_matches("the board in play");
    // Pressed without moving the clock, so the damage comes from the pick alone and not from timer
    // ticks.
    form1.form().click_at(form1.form().control("Uno").bounds().centre());
    expect_partial_paint_matches("a picked tile");
    clock.advance(600);
    expect_partial_paint_matches("the countdown's first digit");
    clock.advance(600);
    expect_partial_paint_matches("the countdown's next digit");
    form1.form().click_at(form1.form().control("UnoA").bounds().centre());
    expect_partial_paint_matches("a matched pair");
    clock.advance(120);
    expect_partial_paint_matches("¡Bien!");
    // Two clicks with no check between them: the damage of the first pick and of the miss adds up
    // and is painted in one go.
    click("Dos");
    form1.form().click_at(form1.form().control("Tres").bounds().centre());
    expect_partial_paint_matches("a miss with its question panel");
}

}
