// The rules the game must keep after every event, whatever the input: checked by the randomized
// play test, the soak test and the fuzzer alike.
#pragma once

#include "game/board.h"
#include "toolkit/form.h"
#include "toolkit/number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What ran between two checks: a tile can be matched only by a click, and a tick clicks nothing.
enum class Cause { Click, OtherInput, Tick };

// How far play got, so a run can show that whole games were played and not only the title.
struct PlayProgress {
    // Rises at most once for each checker, since the flag it goes with is not cleared again;
    // higher totals come from adding up program runs.
    std::uint64_t boards_shown { 0 };
    std::uint64_t pairs_matched { 0 };
    std::uint64_t end_screens { 0 };
    std::uint64_t game_overs { 0 };
    std::uint64_t new_games { 0 };
    std::uint64_t candy_counts { 0 };

    // RandomPlay uses this to add a finished run to its total, so a counter added to the struct
    // must be added here too or it drops out of the sums.
    PlayProgress& operator+=(PlayProgress const& other)
    {
        boards_shown += other.boards_shown;
        pairs_matched += other.pairs_matched;
        end_screens += other.end_screens;
        game_overs += other.game_overs;
        new_games += other.new_games;
        candy_counts += other.candy_counts;
        return *this;
    }
};

// Decimal text as the game writes numbers: no blanks, no leading zeros, "-" only before a non-zero.
inline bool is_decimal_text(std::string_view text)
{
    // The sign is set aside first so that the digit rules apply to what follows: "-12" passes,
    // while "-" leaves nothing and fails.
    bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // A leading zero is allowed only when it is the whole text: "0" passes, "007" fails on its
    // length and "-0" on its sign.
    if (text.empty() || (text.front() == '0' && (text.size() > 1 || negative)))
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Compares the form with snapshots from the check before, so one checker belongs to one program
// run. It keeps plain pointers to the form's controls and must not be used once that form is gone.
// A check that stops at a broken rule leaves the snapshots of the later rules as they were.
class InvariantChecker {
public:
    explicit InvariantChecker(toolkit::Form& form)
        : m_form(form)
    {
        for (std::size_t i = 0; i < game::pairs.size(); ++i) {
            m_tiles[i] = &form.picture(game::pairs[i].tile);
            m_partners[i] = &form.picture(game::pairs[i].partner());
        }
        for (auto const& counter : ranged_counters)
            m_ranged.push_back({ &form.label(counter.name), counter.highest });
        for (char const* name : { "B", "Contadordibujos", "Caramelosfallo", "Contadorpreg" })
            m_always_numbers.push_back(&form.label(name));
        // The captions found at the start are stored as already seen, so only a later change is
        // judged as a newly written count.
        for (char const* name : { "Caramelos", "Caramelos2", "Caramelos3" })
            m_candy_counts.push_back({ &form.label(name), form.label(name).caption() });
        m_label1 = &form.label("Label1");
        m_pair_count = &form.label("Contadordibujos");
        m_lost_candies = &form.label("Caramelosfallo");
        m_end_screen = &form.control("Findibujos1");
        m_game_over_screen = &form.control("oh");
        m_candies_of_check = &form.label("Caramelos3");
        // The starting state is the baseline: a screen that is already up now is not counted as
        // one that came up.
        for (std::size_t i = 0; i < game::pairs.size(); ++i)
            m_was_shown[i] = m_tiles[i]->is_shown();
        m_end_screen_was_shown = m_end_screen->is_shown();
        m_game_over_was_shown = m_game_over_screen->is_shown();
        note_borders();
    }

    // Call before a click, so that the check after it knows which tiles were picked.
    void note_borders()
    {
        // One flag covers both tiles, because either may be picked first. It has to be read before
        // the click, as the check afterwards finds a matched pair already hidden.
        for (std::size_t i = 0; i < game::pairs.size(); ++i)
            m_was_marked[i] = is_marked(*m_tiles[i]) || is_marked(*m_partners[i]);
    }

    // Checks the window as it stands after one event; the first rule broken, if any.
    std::optional<std::string> check(Cause cause)
    {
        // The order matters: the tile check refreshes the hidden-pair count that the number check
        // reads, and the number check proves Caramelosfallo to be a number before the candy check
        // calculates with it.
        if (auto broken = check_tiles(cause))
            return broken;
        if (auto broken = check_numbers())
            return broken;
        if (auto broken = check_candies())
            return broken;
        if (auto broken = check_screens())
            return broken;
        if (m_form.is_unloaded() && m_form.is_shown())
            return "the window was unloaded but is still shown";
        return {};
    }

    PlayProgress const& progress() const { return m_progress; }
    // Before the board first comes up its tiles are hidden without having been matched, so the
    // answer is then 0.
    int matched_pairs() const { return m_board_shown ? m_hidden_pairs : 0; }

    // The candy count as the rules give it: 50, 5 a matched pair, 7 a matched prize pair, less
    // the candies lost to wrong answers.
    long expected_candies() const
    {
        // Three matched pairs, one of them a prize, and one wrong answer give 50 + 5 + 5 + 7 - 3 =
        // 64. Looking at one tile of each pair is enough, since the tile check has already made
        // sure that both agree.
        long count = 50;
        for (std::size_t i = 0; i < game::pairs.size(); ++i) {
            if (!m_tiles[i]->is_shown())
                count += game::pairs[i].is_prize ? 7 : 5;
        }
        return count - m_lost_candies->number();
    }

private:
    struct RangedCounter {
        char const* name;
        // Inclusive: a counter may be seen standing at this value.
        long highest;
    };
    // Each sequence and check counts its ticks up to its last count and then starts again from 0.
    static constexpr RangedCounter ranged_counters[] = {
        { "Contadortimer2", 22 }, { "Contadortimer3", 14 }, { "Contadortimer4", 15 }, { "Contadortimer5", 10 },
        { "Contadortimer6", 32 }, { "Contadortimer8", 50 }, { "Contadortimer9", 5 },
    };

    static bool is_marked(toolkit::Picture const& tile) { return tile.border_style() == toolkit::BorderStyle::Single; }

    // Pairs are numbered from 1 in reports, as in pair_number().
    std::string pair_name(std::size_t i) const { return "pair " + std::to_string(i + 1) + " (" + std::string(game::pairs[i].tile) + ")"; }

    std::optional<std::string> check_tiles(Cause cause)
    {
        int shown = 0;
        int newly_hidden = 0;
        int newly_shown = 0;
        std::size_t hidden_pair = 0;
        for (std::size_t i = 0; i < game::pairs.size(); ++i) {
            bool tile = m_tiles[i]->is_shown();
            // Settled first, so that one flag can stand for the whole pair in the counts below and
            // in the snapshot.
            if (tile != m_partners[i]->is_shown())
                return pair_name(i) + ": one tile shown and the other hidden";
            shown += tile;
            if (m_was_shown[i] && !tile) {
                ++newly_hidden;
                hidden_pair = i;
            }
            newly_shown += !m_was_shown[i] && tile;
        }
        int pairs = static_cast<int>(game::pairs.size());

        // The first showing is handled apart from later ones: all the tiles are newly shown here
        // too, and would otherwise be counted as a new game.
        if (!m_board_shown) {
            if (shown == 0)
                return {};
            if (shown != pairs)
                return std::to_string(shown) + " pairs came up at the start of play instead of all 60";
            // A whole wait event counts as a tick, however many ticks it spans, so nothing in it
            // may bring up the board.
            if (cause != Cause::Click)
                return "the board came up without a click";
            m_board_shown = true;
            ++m_progress.boards_shown;
        } else if (newly_shown > 0) {
            // Only a new game brings tiles back, and it brings back every one.
            if (shown != pairs)
                return std::to_string(newly_shown) + " matched pairs came back without a new game";
            if (cause != Cause::Click)
                return "matched pairs came back without a click";
            // Seen only through tiles that return; a new game begun with no pair matched changes
            // no tile and is not counted.
            ++m_progress.new_games;
        } else if (newly_hidden > 0) {
            if (cause != Cause::Click)
                return pair_name(hidden_pair) + " went off the board without a click";
            if (newly_hidden > 1)
                return std::to_string(newly_hidden) + " pairs went off the board in one click";
            // A match takes two clicks: the first marks a tile, the second hides the pair. The
            // mark must therefore have been there before the click that hid it.
            if (!m_was_marked[hidden_pair])
                return pair_name(hidden_pair) + " went off the board although neither tile was picked before";
            ++m_progress.pairs_matched;
        }
        // Reached only when the tile rules held, so the next check compares against a board that
        // passed.
        for (std::size_t i = 0; i < game::pairs.size(); ++i)
            m_was_shown[i] = m_tiles[i]->is_shown();
        m_hidden_pairs = pairs - shown;
        return {};
    }

    std::optional<std::string> check_numbers()
    {
        for (auto* label : m_always_numbers) {
            if (!is_decimal_text(label->caption()))
                return label->name() + " holds \"" + label->caption() + "\", not a number";
        }
        for (auto const& counter : m_ranged) {
            std::string const& caption = counter.label->caption();
            if (!is_decimal_text(caption))
                return counter.label->name() + " holds \"" + caption + "\", not a number";
            // The lower bound is needed because "-1" is valid decimal text.
            long value = counter.label->number();
            if (value < 0 || value > counter.highest)
                return counter.label->name() + " reads " + caption + ", outside 0.." + std::to_string(counter.highest);
        }
        // These start empty and hold a number from their first write on.
        for (auto const& count : m_candy_counts) {
            std::string const& caption = count.label->caption();
            if (!caption.empty() && !is_decimal_text(caption))
                return count.label->name() + " holds \"" + caption + "\", not a number";
        }
        if (!m_label1->caption().empty() && !is_decimal_text(m_label1->caption()))
            return "Label1 holds \"" + m_label1->caption() + "\", not a number";

        long pairs_counted = m_pair_count->number();
        if (pairs_counted > 60 || pairs_counted < 0)
            return "Contadordibujos reads " + m_pair_count->caption() + ", outside 0..60";
        // The counter may lag behind the board, because a match hides its tiles at once but is
        // counted when its sequence runs out: two quick matches can read 0 with 2 pairs hidden. It
        // may not run ahead, so after a new game, with no pair hidden, it must read 0 again.
        if (pairs_counted > matched_pairs())
            return "Contadordibujos reads " + m_pair_count->caption() + " with only " + std::to_string(matched_pairs())
                + " pairs off the board";
        long lost = m_lost_candies->number();
        // Each wrong answer costs 3 candies: 48 stands for 16 of them, while 50 cannot come about.
        if (lost < 0 || lost % 3 != 0)
            return "Caramelosfallo reads " + m_lost_candies->caption() + ", not a whole number of wrong answers";
        return {};
    }

    // A count is checked when it is written: afterwards the board goes on and the count stands.
    std::optional<std::string> check_candies()
    {
        for (auto& count : m_candy_counts) {
            std::string const& caption = count.label->caption();
            // Only a changed text reveals a write; the same number written again is neither
            // checked nor counted.
            if (caption == count.last)
                continue;
            count.last = caption;
            ++m_progress.candy_counts;
            // Worked out from the board as it stands at this check, so the check has to follow the
            // write before another pair is matched or more candies are lost.
            long expected = expected_candies();
            if (count.label->number() != expected)
                return count.label->name() + " shows " + caption + " candies where the board and Caramelosfallo "
                    + m_lost_candies->caption() + " make " + std::to_string(expected);
        }
        return {};
    }

    std::optional<std::string> check_screens()
    {
        bool end_screen = m_end_screen->is_shown();
        // Judged only at the moment the screen appears; while it stays up, the counter is free to
        // change.
        if (end_screen && !m_end_screen_was_shown) {
            ++m_progress.end_screens;
            if (m_pair_count->caption() != "60")
                return "the end screen came up with Contadordibujos at " + m_pair_count->caption();
        }
        m_end_screen_was_shown = end_screen;
        bool game_over = m_game_over_screen->is_shown();
        if (game_over && !m_game_over_was_shown) {
            ++m_progress.game_overs;
            // Zero or less ends the game: with no pair matched, 17 wrong answers cost 51 candies
            // and leave 50 - 51 = -1.
            if (m_candies_of_check->number() > 0)
                return "the game-over screen came up with " + m_candies_of_check->caption() + " candies left";
        }
        m_game_over_was_shown = game_over;
        return {};
    }

    struct Ranged {
        toolkit::Label* label;
        long highest;
    };
    struct CandyCount {
        toolkit::Label* label;
        // The caption at the last look, kept as text so that the first write into an empty label
        // also shows as a change.
        std::string last;
    };

    toolkit::Form& m_form;
    std::array<toolkit::Picture*, game::pair_count> m_tiles {};
    std::array<toolkit::Picture*, game::pair_count> m_partners {};
    std::array<bool, game::pair_count> m_was_shown {};
    // Holds the marks from the last note_borders() call and is consulted only for a click, so it
    // may be out of date after other input.
    std::array<bool, game::pair_count> m_was_marked {};
    std::vector<Ranged> m_ranged;
    std::vector<toolkit::Label*> m_always_numbers;
    std::vector<CandyCount> m_candy_counts;
    toolkit::Label* m_label1 { nullptr };
    toolkit::Label* m_pair_count { nullptr };
    toolkit::Label* m_lost_candies { nullptr };
    toolkit::Label* m_candies_of_check { nullptr };
    toolkit::Control* m_end_screen { nullptr };
    toolkit::Control* m_game_over_screen { nullptr };
    bool m_end_screen_was_shown { false };
    bool m_game_over_was_shown { false };
    // Stays true once the board has come up, even when every pair has been matched and no tile is
    // left showing.
    bool m_board_shown { false };
    int m_hidden_pairs { 0 };
    PlayProgress m_progress;
};

}
