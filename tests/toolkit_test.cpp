// The toolkit's own semantics: hit testing, clicks, keys, timers, numbers in captions, word wrap.
#include "support/fixed_measure.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/number.h"
#include "toolkit/wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace toolkit;

namespace {

struct NumberCase {
    char const* caption;
    long number;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase.
void PrintTo(NumberCase const& c, std::ostream* os) { *os << '"' << c.caption << "\" reads " << c.number; }

struct Numbers : ::testing::TestWithParam<NumberCase> { };

TEST_P(Numbers, CaptionReadsAsNumberAndBack)
{
    auto [caption, number] = GetParam();
    EXPECT_EQ(number_from_caption(caption), number);
    // The way back is not tested for the empty caption: it reads as 0, but 0 is written "0".
    if (*caption != '\0') {
        EXPECT_EQ(caption_from_number(number), caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, Numbers,
    ::testing::Values(NumberCase { "", 0 }, NumberCase { "0", 0 }, NumberCase { "15", 15 }, NumberCase { "-1", -1 },
        NumberCase { "360", 360 }, NumberCase { "-48", -48 }),
    [](auto const& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, and each name must
        // be unique: "" becomes "empty", "-48" becomes "minus48" and "15" becomes "caption15".
        std::string name = *info.param.caption ? info.param.caption : "empty";
        // A name of digits alone would read to ctest as a case's index.
        return name[0] == '-' ? "minus" + name.substr(1) : name == "empty" ? name : "caption" + name;
    });

// A form of overlapping controls: a transparent label over a picture over a background.
class StackedForm : public ::testing::Test {
protected:
    // Controls added earlier lie on top of later ones, so the order of the add calls below is the
    // stacking order that the tests count on. Upper covers 0 to 480 both ways and Lower 360 to
    // 840, which leaves a shared square from 360 to 480.
    StackedForm()
        : form("Test", { 0, 0, 3000, 3000 }, clock, measure)
    {
        // At 14000 the button lies far below the form's 3000, out of reach of the points the tests
        // press, so "Command1" can only come from a key.
        button = &form.add<Button>("Command1", Rect { 0, 14000, 100, 100 }, "Preguntas", DefaultButton::Yes);
        cover = &form.add<Label>("Cover", Rect { 0, 0, 3000, 3000 }, LabelStyle { .back_style = BackStyle::Transparent }, "");
        // It gets no handler below, so a click on it must leave the log empty instead of falling
        // through to Background.
        silent = &form.add<Label>("Silent", Rect { 2000, 2000, 500, 500 }, LabelStyle {}, "");
        upper = &form.add<Picture>("Upper", Rect { 0, 0, 480, 480 }, "a.ico");
        lower = &form.add<Picture>("Lower", Rect { 360, 360, 480, 480 }, "b.ico");
        disabled = &form.add<Picture>("Disabled", Rect { 1000, 1000, 500, 500 }, "c.gif");
        background = &form.add<Picture>("Background", Rect { 0, 0, 3000, 3000 }, "bg.bmp");
        // Cover spans the whole form and would take every click inside it, so it starts hidden and
        // a test shows it when it needs it.
        cover->hide();
        disabled->set_enabled(false);
        // The casts give the braced list one element type, without which the loop could not deduce
        // it. The handler copies the pointer c, since the loop variable is gone by the time a
        // click comes.
        for (Control* c : { static_cast<Control*>(cover), static_cast<Control*>(upper), static_cast<Control*>(lower),
                 static_cast<Control*>(background) })
            c->set_on_click([this, c] { clicks.push_back(c->name()); });
        button->set_on_click([this] { clicks.push_back("Command1"); });
    }

    // The clock and the measure must stay declared before the form: members are built in this
    // order, and the form's constructor is given both.
    Clock clock;
    testing_support::FixedMeasure measure;
    Form form;
    Button* button;
    Label* cover;
    Label* silent;
    Picture* upper;
    Picture* lower;
    Picture* disabled;
    Picture* background;
    // Names of the clicked controls, in the order their handlers ran.
    std::vector<std::string> clicks;
};

struct HitCase {
    char const* what;
    Point at;
    bool cover_shown;
    bool upper_shown;
    char const* receiver; // "" when nothing runs
};

TEST_F(StackedForm, ClickGoesToTopmostShownEnabledControl)
{
    // The right edge is outside a control: Upper is 480 wide from 0, so x = 480 misses it, and y =
    // 100 is above Lower's top of 360, which leaves Background. A disabled control lets the click
    // through, while an enabled one with no handler keeps it.
    HitCase const cases[] = {
        { "overlap square, both shown", { 400, 400 }, false, true, "Upper" },
        { "overlap square, upper hidden", { 400, 400 }, false, false, "Lower" },
        { "lower alone", { 800, 800 }, false, true, "Lower" },
        { "transparent cover takes it", { 400, 400 }, true, true, "Cover" },
        { "no handler swallows", { 2100, 2100 }, false, true, "" },
        { "disabled passes through", { 1100, 1100 }, false, true, "Background" },
        { "right edge belongs to the next", { 480, 100 }, false, true, "Background" },
        { "outside every control", { 5000, 5000 }, false, true, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // Both pictures of the overlap question are set afresh in each case, so no case depends on
        // what the one before left shown.
        cover->set_shown(c.cover_shown);
        upper->set_shown(c.upper_shown);
        clock.advance(1000); // no double click between cases
        form.click_at(c.at);
        std::vector<std::string> expected;
        if (*c.receiver)
            expected.push_back(c.receiver);
        EXPECT_EQ(clicks, expected);
    }
}

// Double clicks: each case presses at the given moments and places and expects the clicks raised.
struct PressAt {
    // The first press of a case counts from after the pause of 1000 ms that the loop puts before
    // it.
    Millis after; // since the press before
    Point at;
};

struct DoubleClickCase {
    char const* what;
    std::vector<PressAt> presses;
    // Makes Upper hide itself in its own handler, so that the second press finds Lower at the same
    // point.
    bool upper_hides_when_clicked;
    std::vector<std::string> clicks;
};

TEST_F(StackedForm, ASecondPressSoonAndCloseRaisesNoClickWhateverLiesUnderIt)
{
    // Places are in twips, 15 to a pixel: from 100 to 160 is 4 pixels and still a double click,
    // from 100 to 175 is 5 and no longer one. In time, 499 ms is inside the limit and 500 ms
    // outside. From 470 to 485 is one pixel but crosses Upper's edge at 480; the press is
    // swallowed even though Background has a handler.
    DoubleClickCase const cases[] = {
        { "same spot at once", { { 0, { 100, 100 } }, { 0, { 100, 100 } } }, false, { "Upper" } },
        { "4 pixels away, 499 ms later", { { 0, { 100, 100 } }, { 499, { 160, 100 } } }, false, { "Upper" } },
        { "5 pixels away is a click of its own", { { 0, { 100, 100 } }, { 100, { 175, 100 } } }, false, { "Upper", "Upper" } },
        { "500 ms later is a click of its own", { { 0, { 100, 100 } }, { 500, { 100, 100 } } }, false, { "Upper", "Upper" } },
        { "a third press is a click again", { { 0, { 100, 100 } }, { 100, { 100, 100 } }, { 100, { 100, 100 } } }, false,
            { "Upper", "Upper" } },
        { "a fourth is half a double click again",
            { { 0, { 100, 100 } }, { 100, { 100, 100 } }, { 100, { 100, 100 } }, { 100, { 100, 100 } } }, false,
            { "Upper", "Upper" } },
        { "the first click uncovers what the second press lands on", { { 0, { 400, 400 } }, { 100, { 400, 400 } } }, true,
            { "Upper" } },
        { "the second press lands on the next control", { { 0, { 470, 100 } }, { 100, { 485, 100 } } }, false, { "Upper" } },
        { "quick presses far apart are two clicks", { { 0, { 100, 100 } }, { 100, { 800, 800 } } }, false, { "Upper", "Lower" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // Undoes the hiding that an earlier case may have done.
        upper->show();
        // Replaces the handler from the fixture, which only logs. The flag is copied into the
        // closure under its own name.
        upper->set_on_click([this, hides = c.upper_hides_when_clicked] {
            clicks.push_back("Upper");
            if (hides)
                upper->hide();
        });
        clock.advance(1000); // no double click with the case before
        for (auto const& press : c.presses) {
            clock.advance(press.after);
            form.click_at(press.at);
        }
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(StackedForm, ClickNeedsPressAndReleaseOnOneControl)
{
    // The press is on Upper and the release on Lower; both have handlers, so an entry from either
    // would show up in the log.
    form.mouse_down({ 100, 100 });
    form.mouse_up({ 800, 800 });
    EXPECT_TRUE(clicks.empty());
}

TEST_F(StackedForm, EnterAndSpacePressTheDefaultButton)
{
    form.key(Key::Enter);
    form.key(Key::Space);
    // Any other key must add nothing, hence two entries for three keys.
    form.key(Key::Other);
    EXPECT_EQ(clicks, (std::vector<std::string> { "Command1", "Command1" }));
}

TEST_F(StackedForm, MouseMoveGoesToTheControlUnderThePointer)
{
    // Every move is reported, not just the entry into a control: the two moves inside Lower, one
    // twip apart, give two entries.
    std::vector<std::string> moves;
    lower->set_on_mouse_move([&] { moves.push_back("Lower"); });
    background->set_on_mouse_move([&] { moves.push_back("Background"); });
    form.mouse_move({ 400, 400 }); // over Upper, which has no mouse-move handler: swallowed
    form.mouse_move({ 800, 800 });
    form.mouse_move({ 800, 801 });
    form.mouse_move({ 2900, 2900 });
    EXPECT_EQ(moves, (std::vector<std::string> { "Lower", "Lower", "Background" }));
}

TEST_F(StackedForm, TooltipComesUpAfterThePointerRests)
{
    upper->set_tooltip("Haz Click");
    upper->set_pointer(MousePointer::ArrowQuestion);
    form.mouse_move({ 100, 100 });
    EXPECT_EQ(form.pointer_shape(), MousePointer::ArrowQuestion);
    // One millisecond short of the delay, so the single millisecond after the next move must bring
    // the tooltip up. Had that move restarted the count, it would still be down.
    clock.advance(Form::tooltip_delay - 1);
    EXPECT_FALSE(form.tooltip());
    form.mouse_move({ 120, 120 }); // moving within the control keeps the count
    clock.advance(1);
    ASSERT_TRUE(form.tooltip());
    EXPECT_EQ(form.tooltip()->text, "Haz Click");
    // Lower has neither a tooltip nor a pointer of its own, so leaving Upper drops the text and
    // puts the shape back to the default.
    form.mouse_move({ 800, 800 });
    EXPECT_FALSE(form.tooltip());
    EXPECT_EQ(form.pointer_shape(), MousePointer::Default);
}

TEST_F(StackedForm, TooltipCountsAgainOnEachControl)
{
    upper->set_tooltip("Arriba");
    lower->set_tooltip("Abajo");
    form.mouse_move({ 100, 100 });
    clock.advance(300);
    form.mouse_move({ 800, 800 });
    // By now the delay plus 299 ms have passed since the pointer came onto Upper. A count carried
    // over to Lower would already have brought its tooltip up.
    clock.advance(Form::tooltip_delay - 1);
    EXPECT_FALSE(form.tooltip());
    clock.advance(1);
    ASSERT_TRUE(form.tooltip());
    EXPECT_EQ(form.tooltip()->text, "Abajo");
}

TEST_F(StackedForm, APressTakesTheTooltipAwayUntilThePointerComesOntoAnotherControl)
{
    upper->set_tooltip("Haz Click");
    form.mouse_move({ 100, 100 });
    clock.advance(100);
    form.mouse_down({ 100, 100 }); // before it came up: it never does here
    form.mouse_up({ 100, 100 });
    // Twice the delay, to show that the press cancelled the tooltip and did not merely put it off
    // by one more delay.
    clock.advance(2 * Form::tooltip_delay);
    EXPECT_FALSE(form.tooltip());
    // Going onto Background and back makes this a new arrival on Upper, which starts the count
    // again.
    form.mouse_move({ 2900, 2900 });
    form.mouse_move({ 100, 100 });
    clock.advance(Form::tooltip_delay);
    ASSERT_TRUE(form.tooltip());
    form.click_at({ 100, 100 }); // after it came up: it goes
    EXPECT_FALSE(form.tooltip());
}

TEST_F(StackedForm, TooltipStaysDownWhileAnotherControlCoversThePointer)
{
    upper->set_tooltip("Haz Click");
    form.mouse_move({ 100, 100 });
    // The pointer does not move here; the tooltip depends on what is topmost under it at the
    // moment of asking, not on what the last move found.
    cover->show();
    clock.advance(Form::tooltip_delay);
    EXPECT_FALSE(form.tooltip());
    cover->hide();
    // No move and no time passes after the hiding, so the delay that ran out under the cover still
    // counts.
    EXPECT_TRUE(form.tooltip());
}

// The tooltip's delay is the form's own timer: the window sleeps until the clock's next due
// time and no longer, and the program never sees that timer among its own.
TEST_F(StackedForm, TooltipDelayIsTheClocksNextDueTimeAndNoProgramTimer)
{
    EXPECT_FALSE(clock.next_due());
    form.mouse_move({ 800, 800 }); // Lower has no tooltip: nothing to wake for
    EXPECT_FALSE(clock.next_due());
    upper->set_tooltip("Haz Click");
    clock.advance(50);
    form.mouse_move({ 100, 100 });
    // The due time is a moment on the clock, not a remaining wait: the pointer came onto Upper at
    // 50.
    EXPECT_EQ(clock.next_due(), 50 + Form::tooltip_delay);
    clock.advance(Form::tooltip_delay);
    EXPECT_TRUE(form.tooltip());
    // The delay fires once and is then gone, so a tooltip that is up keeps nothing due.
    EXPECT_FALSE(clock.next_due());
    EXPECT_TRUE(clock.timers().empty());
    EXPECT_EQ(clock.find_timer("tooltip"), nullptr);
}

TEST_F(StackedForm, PropertyChangesMarkTheFormForPainting)
{
    // Building the form changes properties too, so the mark is cleared first and can then only
    // come from the hiding.
    form.mark_painted();
    upper->hide();
    EXPECT_TRUE(form.is_dirty());
    form.mark_painted();
    upper->hide(); // no change, nothing to paint
    EXPECT_FALSE(form.is_dirty());
}

TEST(AutoSize, CentredLabelKeepsItsMiddle)
{
    Clock clock;
    testing_support::FixedMeasure measure;
    Form form("Test", { 0, 0, 3000, 3000 }, clock, measure);
    auto& answer = form.add<Label>("R1", Rect { 5520, 3240, 105, 285 },
        LabelStyle { .font = { "Tahoma", 12 }, .alignment = Alignment::Centre, .auto_size = AutoSize::On }, "");
    // The middle must stay at 5520 + 105 / 2 = 5572.5 whatever the width: a caption 16 px wide
    // takes 240 twips and has to start at 5452.5. The long caption followed by the empty one
    // checks shrinking as well as growing.
    for (char const* caption : { "Sí", "Tengo que esperar a que se ponga de color verde", "" }) {
        answer.set_caption(caption);
        Rect bounds = answer.bounds();
        EXPECT_DOUBLE_EQ(bounds.left + bounds.width / 2, 5572.5) << caption;
        EXPECT_DOUBLE_EQ(bounds.width, 15.0 * measure.width_px(answer.font(), caption)) << caption;
    }
}

// Timers: each case switches timers at given moments and expects ticks at given moments.
struct TimerLog {
    // Ticks are logged with the clock's time inside the handler, so one long advance still shows
    // the moment of each tick. The handlers hold this object's address, so a log must not be
    // copied or moved once timers are added.
    Clock clock;
    std::vector<std::pair<Millis, std::string>> ticks;
    Timer& add(char const* name, Millis interval)
    {
        Timer& timer = clock.add_timer(name, interval);
        timer.set_on_tick([this, &timer] { ticks.emplace_back(clock.now(), timer.name()); });
        return timer;
    }
};

TEST(Timers, FirstTickComesOneIntervalAfterSwitchingOn)
{
    TimerLog log;
    Timer& timer = log.add("T", 600);
    log.clock.advance(250);
    timer.start();
    // Started at 250, the timer is due at 850, 1450 and 2050. The advance ends at exactly 2050, so
    // a tick due at the very end still runs.
    log.clock.advance(1800);
    EXPECT_EQ(log.ticks, (std::vector<std::pair<Millis, std::string>> { { 850, "T" }, { 1450, "T" }, { 2050, "T" } }));
}

TEST(Timers, SwitchingOnARunningTimerKeepsItsPhase)
{
    TimerLog log;
    Timer& timer = log.add("T", 600);
    timer.start();
    log.clock.advance(500);
    // If starting a running timer began a new interval, the first tick would come at 1100 and the
    // log would be empty at 600.
    timer.start();
    log.clock.advance(100);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].first, 600);
}

TEST(Timers, SwitchingOffCancelsAndOnAgainStartsAFreshInterval)
{
    TimerLog log;
    Timer& timer = log.add("T", 60);
    timer.start();
    log.clock.advance(59);
    timer.stop();
    log.clock.advance(100);
    EXPECT_TRUE(log.ticks.empty());
    // Started again at 59 + 100 = 159, the timer ticks at 219. The one millisecond left over from
    // the first run is not resumed.
    timer.start();
    log.clock.advance(60);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].first, 219);
}

TEST(Timers, EqualDueTimesRunEarliestSwitchedOnFirst)
{
    TimerLog log;
    // Second is created first but switched on last, so the expected order at 90 cannot come from
    // the order of creation.
    Timer& slow = log.add("Second", 60);
    Timer& fast = log.add("First", 30);
    fast.start();
    log.clock.advance(30); // First ticks at 30; Second switched on now is due at 90, as is First's third tick
    slow.start();
    log.clock.advance(60);
    std::vector<std::pair<Millis, std::string>> expected { { 30, "First" }, { 60, "First" }, { 90, "First" }, { 90, "Second" } };
    EXPECT_EQ(log.ticks, expected);
}

TEST(Timers, AHandlerThatSwitchesItsTimerOffHasTheLastWord)
{
    TimerLog log;
    Timer& timer = log.clock.add_timer("T", 60);
    int ticks = 0;
    // The stop comes from inside the tick, at 120, and must hold after the handler returns: if the
    // clock set the timer going again, the 1000 ms would give 16 ticks.
    timer.set_on_tick([&] {
        if (++ticks == 2)
            timer.stop();
    });
    timer.start();
    log.clock.advance(1000);
    EXPECT_EQ(ticks, 2);
}

TEST(Timers, RealTimeSkipsMissedTicksAndKeepsTheCadence)
{
    TimerLog log;
    Timer& timer = log.add("T", 60);
    timer.start();
    log.clock.run_until(1000, Lateness::Skip); // stalled: one late tick, not sixteen
    EXPECT_EQ(log.ticks.size(), 1u);
    // Ticks were due at 60, 120 and so on up to 960. The next one is due at 17 x 60 = 1020, on the
    // old beat, and not at 1060, one interval after the late tick.
    EXPECT_EQ(timer.due(), 1020);
}

// Word wrap: with the fixed measure a character is 8 px and a space 4 px at 16 px em.
struct WrapCase {
    char const* what;
    char const* text;
    int width;
    std::vector<std::vector<std::pair<int, std::string>>> lines; // each word's x and text
};

TEST(WordWrap, RunsOfSpacesWrapLikeText)
{
    // Spaces take up width and are not dropped at a break. In "ab        cd" at 40 px, "ab" takes
    // 16 and six of the eight spaces fill the other 24; the last two go to the next line and put
    // "cd" at 8. Twenty spaces are 80 px, two whole lines, so "ab" starts the third at 0.
    WrapCase const cases[] = {
        { "fits on one line", "ab cd", 100, { { { 0, "ab" }, { 20, "cd" } } } },
        { "breaks at the space", "abcd efgh", 40, { { { 0, "abcd" } }, { { 0, "efgh" } } } },
        { "leading spaces place the word", "     ab", 100, { { { 20, "ab" } } } },
        { "spaces carry over to the next line", "ab        cd", 40, { { { 0, "ab" } }, { { 8, "cd" } } } },
        { "a run fills whole lines", "                    ab", 40, { {}, {}, { { 0, "ab" } } } },
        { "a word wider than the line breaks", "abcdefgh", 24, { { { 0, "abc" } }, { { 0, "def" } }, { { 0, "gh" } } } },
        { "empty text has no lines", "", 40, {} },
    };
    // At 15 twips to a pixel, 12 points are 240 twips or 16 px, the em that the widths in the
    // cases assume.
    Font font { "Tahoma", 12 };
    testing_support::FixedMeasure measure;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = wrap_text(c.text, c.width, [&](std::string_view s) { return measure.width_px(font, s); });
        std::vector<std::vector<std::pair<int, std::string>>> got;
        for (auto const& line : lines) {
            // The entry is made before its words are added, so a line of spaces alone still
            // counts, as an empty list.
            got.emplace_back();
            for (auto const& word : line.words)
                got.back().emplace_back(word.x, std::string(word.text));
        }
        EXPECT_EQ(got, c.lines);
    }
}

}
