// Randomized play: seeded streams of clicks, moves, keys and waits over whole games, with the
// game's rules checked after every event and every timer tick.
#include "support/event_stream.h"
#include "support/invariants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace testing_support;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro of its own, while Clang answers through
// __has_feature.
#define GELMO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The question sits in an #if of its own because a compiler without __has_feature could not parse
// the call, even behind a defined() on the same line.
#define GELMO_SANITIZED 1
#endif
#endif

// A stream long enough for several whole games a seed, short enough for every test run. The
// sanitized build runs many times slower and plays a shorter stream; the fuzzer, sanitized too,
// plays the long ones.
#ifdef GELMO_SANITIZED
constexpr std::uint64_t events_per_seed = 15'000;
#else
constexpr std::uint64_t events_per_seed = 40'000;
#endif
// Seeds 1 to 12 are fixed, so every run plays the same games: 12 * 40,000 = 480,000 events, or
// 180,000 in the sanitized build.
constexpr std::uint64_t first_seed = 1;
constexpr std::uint64_t seeds = 12;

// Everything the window holds that play can change, folded into one number.
std::uint64_t fingerprint(GameHarness& h)
{
    std::uint64_t hash = 1469598103934665603ull;
    // Multiplying after each xor makes the order of the values count, so the same controls stacked
    // differently give another number. Unsigned overflow wraps and is part of the mixing.
    auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (auto const* control : h.form().stacking()) {
        mix(control->is_shown());
        mix(static_cast<std::uint64_t>(control->bounds().left));
        mix(static_cast<std::uint64_t>(control->bounds().top));
        if (control->kind() == toolkit::ControlKind::Label) {
            auto const& label = static_cast<toolkit::Label const&>(*control);
            for (char c : label.caption())
                mix(static_cast<unsigned char>(c));
            mix(label.fore_colour());
            mix(label.back_colour());
        }
        if (control->kind() == toolkit::ControlKind::Picture)
            mix(static_cast<std::uint64_t>(static_cast<toolkit::Picture const&>(*control).border_style()));
    }
    // Two windows can look alike and still go different ways on the next tick, so pending due
    // times and the clock belong to the state. A timer with nothing due counts as -1.
    for (auto const* timer : h.clock.timers())
        mix(timer->due().value_or(-1));
    mix(static_cast<std::uint64_t>(h.clock.now()));
    return hash;
}

// The seed and the event index are enough to play the failure again, since a seed fixes the whole
// stream.
std::string report(std::uint64_t seed, PlayFailure const& failure)
{
    return "seed " + std::to_string(seed) + ", event " + std::to_string(failure.event_index) + " ("
        + describe(failure.event) + "): " + failure.what + "\nthe events before it:\n" + failure.recent;
}

TEST(RandomPlay, KeepsTheRulesOfTheGameOverWholeGames)
{
    PlayProgress total;
    std::uint64_t runs = 0;
    for (std::uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
        SeededChoices choices(seed);
        RandomPlay play(choices);
        // An empty result means the rules held for the whole stream. A failure is added without
        // stopping, so the remaining seeds still run and their progress still counts.
        if (auto failure = play.play(events_per_seed))
            ADD_FAILURE() << report(seed, *failure);
        total += play.progress();
        runs += play.program_runs();
    }
    // Without these the stream would only prove the title screen and the first picks.
    EXPECT_GE(total.end_screens, 1u) << "no game was won";
    // The minimums hold for all seeds together; a single seed may well finish without a won or a
    // lost game.
    EXPECT_GE(total.game_overs, 1u) << "no game was lost";
    EXPECT_GE(total.new_games, 1u) << "no new game was started from an end screen";
    EXPECT_GE(total.candy_counts, 1u) << "no candy count was ever written";
    // Goes into the test report as plain figures; nothing is checked against them.
    RecordProperty("program_runs", std::to_string(runs));
    RecordProperty("pairs_matched", std::to_string(total.pairs_matched));
    RecordProperty("end_screens", std::to_string(total.end_screens));
    RecordProperty("game_overs", std::to_string(total.game_overs));
    RecordProperty("new_games", std::to_string(total.new_games));
}

TEST(RandomPlay, ASeedReplaysTheSameGameEventForEvent)
{
    // Takes a print after every 100 events, 40 in all, so two runs that drift apart and happen to
    // end alike are still told apart.
    auto run = [](std::uint64_t seed) {
        SeededChoices choices(seed);
        RandomPlay play(choices);
        std::vector<std::uint64_t> prints;
        for (int step = 0; step < 40; ++step) {
            EXPECT_FALSE(play.play(100).has_value());
            prints.push_back(fingerprint(play.harness()));
        }
        return prints;
    };
    EXPECT_EQ(run(7), run(7));
    // Without a pair of seeds that differ, a fingerprint that came out the same for everything
    // would pass the line above.
    EXPECT_NE(run(7), run(8));
}

TEST(RandomPlay, TheBytesOfARecordedStreamReplayIt)
{
    SeededChoices seeded(3);
    // The recorder sits between the seeded source and the game and keeps the bytes of the choices
    // it passes on.
    RecordingChoices recording(seeded);
    RandomPlay original(recording);
    ASSERT_FALSE(original.play(5000).has_value());

    auto const& bytes = recording.bytes();
    ByteChoices replayed_choices({ bytes.data(), bytes.size() });
    RandomPlay replayed(replayed_choices);
    // The limit is far above the 5000 recorded events, so it is the end of the bytes that stops
    // the replay. The checks below then prove that it used them up and made the same number of
    // events.
    EXPECT_FALSE(replayed.play(1'000'000).has_value());
    EXPECT_TRUE(replayed_choices.exhausted());
    EXPECT_EQ(replayed.events(), original.events());
    EXPECT_EQ(fingerprint(replayed.harness()), fingerprint(original.harness()));
}

// The checker must see a broken rule, or every green run above means nothing.
class Checker : public ::testing::Test {
protected:
    GameHarness h;
    // Built from the form of h, so it has to be declared after it.
    InvariantChecker checker { h.form() };

    // Turns the checker's answer into text, empty when every rule holds. The tests search it for a
    // phrase, so a complaint about some other rule does not pass for the expected one.
    std::string broken(Cause cause = Cause::OtherInput)
    {
        auto what = checker.check(cause);
        return what.value_or("");
    }
};

TEST_F(Checker, SeesAPairThatIsHalfOnTheBoard)
{
    h.start_board();
    // This call also lets the checker see the full board first; it compares later states with what
    // it saw before.
    ASSERT_EQ(broken(Cause::Click), "");
    h.form().control("DiezA").hide();
    EXPECT_NE(broken(Cause::Click).find("pair 10"), std::string::npos);
}

TEST_F(Checker, SeesAPairThatLeavesTheBoardUnpickedOrOnATick)
{
    h.start_board();
    ASSERT_EQ(broken(Cause::Click), "");
    h.form().control("Dos").hide();
    h.form().control("DosA").hide();
    // The pair left whole, so the half-pair rule is content; what is wrong is the cause, since a
    // timer tick may not take a pair away.
    EXPECT_NE(broken(Cause::Tick).find("without a click"), std::string::npos);

    // A second game, because the first already lacks a pair. Here the cause is a click, but the
    // borders noted before it show no picked tile.
    GameHarness other;
    InvariantChecker fresh(other.form());
    other.start_board();
    ASSERT_FALSE(fresh.check(Cause::Click));
    fresh.note_borders();
    other.form().control("Dos").hide();
    other.form().control("DosA").hide();
    EXPECT_NE(fresh.check(Cause::Click).value_or("").find("neither tile was picked"), std::string::npos);
}

TEST_F(Checker, SeesAMatchedPairComingBackAlone)
{
    h.start_board();
    ASSERT_EQ(broken(Cause::Click), "");
    h.picture("Tres").set_border_style(toolkit::BorderStyle::Single);
    // Borders must be noted between the pick and the hiding, as the checker uses them to know that
    // a tile of the pair was picked before it left.
    checker.note_borders();
    h.form().control("Tres").hide();
    h.form().control("TresA").hide();
    ASSERT_EQ(broken(Cause::Click), "");
    EXPECT_EQ(checker.matched_pairs(), 1);
    // One pair returns while another leaves, so the number of missing pairs stays at one. Only a
    // checker that remembers which pair was matched can notice.
    h.form().control("Tres").show();
    h.form().control("TresA").show();
    h.form().control("Uno").hide();
    h.form().control("UnoA").hide();
    EXPECT_NE(broken(Cause::Click), "");
}

TEST_F(Checker, SeesCountersThatAreNotNumbersOrOutOfRange)
{
    h.label("Contadortimer6").set_caption("33");
    EXPECT_NE(broken().find("Contadortimer6"), std::string::npos);
    // Each wrong value is put right before the next one is written, so every check meets a single
    // broken rule and names that counter.
    h.label("Contadortimer6").set_caption("0");
    h.label("B").set_caption("01");
    EXPECT_NE(broken().find("B holds"), std::string::npos);
    h.label("B").set_caption("0");
    h.label("Caramelosfallo").set_caption("4");
    EXPECT_NE(broken().find("Caramelosfallo"), std::string::npos);
    h.label("Caramelosfallo").set_caption("3");
    // A well-formed number this time, but no pair has been matched for it to count.
    h.label("Contadordibujos").set_caption("1");
    EXPECT_NE(broken().find("Contadordibujos"), std::string::npos);
}

TEST_F(Checker, SeesACandyCountThatDisagreesWithTheBoard)
{
    h.start_board();
    ASSERT_EQ(broken(Cause::Click), "");
    // These two values agree with each other and must pass, which shows that the complaint further
    // down comes from Caramelos2 alone.
    h.label("Caramelosfallo").set_caption("6");
    h.label("Caramelos").set_caption("44");
    EXPECT_EQ(broken(), "");
    h.label("Caramelos2").set_caption("50");
    EXPECT_NE(broken().find("Caramelos2 shows 50"), std::string::npos);
}

TEST_F(Checker, SeesAnEndScreenBeforeTheSixtiethPair)
{
    // One piece is enough: no pair has been matched, so nothing of the end screen may be up.
    h.form().control("Findibujos1").show();
    EXPECT_NE(broken().find("end screen"), std::string::npos);
}

TEST(DecimalText, TakesWhatTheGameWritesAndNothingElse)
{
    for (char const* good : { "0", "7", "15", "-1", "360" })
        EXPECT_TRUE(is_decimal_text(good)) << good;
    // Number parsers such as strtol accept several of these, like " 5", "+3" and "007". The rule
    // is stricter, one spelling for each whole number, so a counter that was put together wrongly
    // as text is noticed.
    for (char const* bad : { "", "-", "-0", "007", " 5", "5 ", "1.0", "+3", "1e3" })
        EXPECT_FALSE(is_decimal_text(bad)) << bad;
}

}
