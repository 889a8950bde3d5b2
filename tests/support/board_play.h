// Playing the board through the dispatch path: matches, misses answered wrong, and board setups.
#pragma once

#include "game/board.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

inline constexpr toolkit::Millis match_sequence_ms = 14 * 60;
inline constexpr toolkit::Millis prize_sequence_ms = 22 * 60;
inline constexpr toolkit::Millis wrong_answer_sequence_ms = 32 * 60;
inline constexpr toolkit::Millis game_over_check_ms = 5 * 60;

inline game::Pair const& pair_number(int number) { return game::pairs.at(number - 1); }

// Picks both tiles of the pair: a match.
inline void match(GameHarness& h, game::Pair const& pair)
{
    h.click(pair.tile);
    h.click(pair.partner());
}

// Matches the pair and lets its match or prize sequence run out, so the pair is counted.
inline void match_and_wait(GameHarness& h, game::Pair const& pair)
{
    match(h, pair);
    h.advance(pair.is_prize ? prize_sequence_ms : match_sequence_ms);
}

// Every pair in order, each sequence run out before the next pick; the last one just counted.
inline void match_every_pair(GameHarness& h)
{
    for (auto const& pair : game::pairs)
        match_and_wait(h, pair);
}

// Two tiles of different pairs bring up the question panel; a wrong answer then costs 3 candies.
// R1 always holds the right answer. Uno and Cuatro stand clear of every panel.
// The first draw comes 5 ms after start, so a miss sooner than that shows an empty panel.
inline void miss_and_answer_wrong(GameHarness& h)
{
    h.click("Uno");
    h.click("Cuatro");
    ASSERT_TRUE(h.shown("R2"));
    ASSERT_FALSE(h.caption("R2").empty()) << "no question drawn yet";
    h.click("R2");
}

// A wrong answer and its whole aftermath: the sequence and the game-over check after it.
inline void lose_candies_once(GameHarness& h)
{
    miss_and_answer_wrong(h);
    h.advance(wrong_answer_sequence_ms + game_over_check_ms);
}

// Steps the clock a millisecond at a time until the condition holds (at most the limit); the
// milliseconds it took.
inline toolkit::Millis advance_until(GameHarness& h, std::function<bool()> const& condition, toolkit::Millis limit = 60000)
{
    toolkit::Millis elapsed = 0;
    while (!condition() && elapsed < limit) {
        h.advance(1);
        ++elapsed;
    }
    return elapsed;
}

inline void wait_for_end_screen(GameHarness& h)
{
    advance_until(h, [&] { return h.shown("Labeljugar"); });
}

// A whole game won: from the title through every pair to the end screen.
inline void play_to_the_end_screen(GameHarness& h)
{
    h.start_board();
    match_every_pair(h);
    wait_for_end_screen(h);
}

// A game lost at its first wrong answer: setup writes the candies lost so far, so the answer ends it.
inline void play_to_the_game_over_screen(GameHarness& h)
{
    h.start_board();
    h.advance(1000);
    h.label("Caramelosfallo").set_number(48);
    lose_candies_once(h);
}

// Setup only: the board as a match of the pair leaves it.
inline void hide_pair(GameHarness& h, game::Pair const& pair)
{
    h.form().control(pair.tile).hide();
    h.form().control(pair.partner()).hide();
}

}
