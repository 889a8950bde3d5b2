// Real-window tests of the penalty questions: the question a miss raises, an answer, and the
// wrong-answer message.
#include "window/window_fixture.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace window_testing {
namespace {

constexpr Rgb navy = rgb_of(0x800000);
constexpr Rgb purple = rgb_of(0xC000C0); // an answer that was under the pointer keeps it
constexpr Rgb dark_blue = rgb_of(0xC00000);
constexpr Rgb light_yellow = rgb_of(0xC0FFFF);
constexpr Rgb black = rgb_of(0x000000);
constexpr Rgb yellow = rgb_of(0x00FFFF);

// The answers, top row first.
std::string answer_name(int index) { return "R" + std::to_string(index + 1); }

// The question as far as the top answer row, which its last pixel row would reach into.
TwipBox question_box()
{
    TwipBox question = box("Pregunta");
    question.height = box(answer_name(0)).top - question.top;
    return question;
}

class QuizWindow : public SeededGameWindowTest {
protected:
    TwipBox const panel = box("Fondopregunta2"); // inside the frame
    TwipBox const question = question_box();
    TwipBox const bien = bien_box();
    // The answers are centred on their labels' middle, whatever their width.
    double const answer_middle = box(answer_name(0)).centre().x;

    // An answer's line across the whole panel.
    TwipBox row(int index) const
    {
        TwipBox answer = box(answer_name(index));
        return { panel.left, answer.top, panel.width, answer.height };
    }

    int answer_ink(Image const& shot, int index) const { return count_near(shot, row(index), navy) + count_near(shot, row(index), purple); }
    bool question_up(Image const& shot) const
    {
        if (count_near(shot, question, navy) < 20)
            return false;
        for (int index = 0; index < 3; ++index) {
            if (answer_ink(shot, index) < 10)
                return false;
        }
        return true;
    }
    // Gone from the panel that stays for a wrong answer's message, or from the board that a
    // right answer uncovers, where it showed before the miss.
    bool question_gone(Image const& shot) const
    {
        if (!frame_up(shot)) {
            for (int y = to_pixels(panel.top) - 8; y < to_pixels(panel.bottom()) + 8; ++y) {
                for (int x = to_pixels(panel.left) - 8; x < to_pixels(panel.right()) + 8; ++x) {
                    if (!(window_pixel(shot, x, y) == window_pixel(m_board, x, y)))
                        return false;
                }
            }
            return true;
        }
        int ink = count_near(shot, question, navy) + count_near(shot, question, purple);
        for (int index = 0; index < 3; ++index)
            ink += answer_ink(shot, index);
        return ink == 0;
    }
    bool frame_up(Image const& shot) const { return frame_shows(shot, "Fondopregunta1", "Fondopregunta2", dark_blue); }
    bool border_on(Image const& shot, std::string_view tile) const
    {
        return pixel_at_twips(shot, box(tile).left, box(tile).top) == black;
    }

    // The board in play, as it shows before any pick.
    void start_play()
    {
        start_board();
        m_board = screenshot();
    }

    // A miss between two tiles outside the panel; the screen once its question is up.
    Image miss()
    {
        click_in_turn({ "Uno", "Cinco" });
        return wait_for_screen([&](Image const& shot) { return frame_up(shot) && question_up(shot); });
    }

    void click_answer(int index) { click(answer_name(index)); }

    // Misses and answers until an answer turns out wrong, trying the rows from the bottom up:
    // which row holds the right answer depends on the question drawn. The screen after that
    // wrong answer, with the question gone and the frame still up.
    Image answer_wrongly()
    {
        for (int attempt = 0; attempt < 6; ++attempt) {
            Image up = miss();
            if (!question_up(up)) {
                ADD_FAILURE() << "no question after miss " << attempt + 1;
                return up;
            }
            click_answer(2 - attempt % 3);
            Image answered = wait_for_screen([&](Image const& shot) { return question_gone(shot); });
            if (frame_up(answered))
                return answered;
            // The right answer: its sequence brings "¡Bien!" and its end draws the next question.
            wait_for_screen([&](Image const& shot) { return count_near(shot, bien, yellow) > 20; });
            wait_for_screen([&](Image const& shot) { return count_near(shot, bien, yellow) == 0; });
        }
        ADD_FAILURE() << "six answers and none was wrong";
        return {};
    }

    Image m_board;
};

TEST_F(QuizWindow, AMissShowsAQuestionWithThreeAnswersCentredInThePanel)
{
    start_play();
    Image up = miss();
    ASSERT_TRUE(frame_up(up)) << "no panel after a miss";
    EXPECT_GE(count_near(up, question, navy), 20) << "no question text in the panel";
    for (int index = 0; index < 3; ++index) {
        // The navy ink of the row, its leftmost and rightmost columns.
        int left = window_width, right = -1;
        TwipBox r = row(index);
        for (int y = to_pixels(r.top); y < to_pixels(r.bottom()); ++y) {
            for (int x = to_pixels(r.left); x < to_pixels(r.right()); ++x) {
                if (near(window_pixel(up, x, y), navy, 24))
                    left = std::min(left, x), right = std::max(right, x);
            }
        }
        ASSERT_GE(right, 0) << "no answer on row " << index + 1;
        EXPECT_NEAR((left + right + 1) / 2.0, answer_middle / 15, 4) << "the answer on row " << index + 1 << " is not centred";
    }
}

TEST_F(QuizWindow, AnAnswerClosesTheQuestionAndFreesTheBoard)
{
    start_play();
    Image up = miss();
    ASSERT_TRUE(question_up(up));
    ASSERT_TRUE(border_on(up, "Uno")) << "the missed tile has no selection border";

    click_answer(0);
    Image answered = wait_for_screen([&](Image const& shot) { return question_gone(shot); });
    ASSERT_TRUE(question_gone(answered)) << "the question stays after an answer";
    EXPECT_FALSE(border_on(answered, "Uno")) << "the answer leaves the missed tile's border";
    EXPECT_FALSE(border_on(answered, "Cinco")) << "the answer leaves the missed tile's border";

    // A pick outside the panel's place: the board takes clicks again.
    click("Seis");
    Image picked = wait_for_screen([&](Image const& shot) { return border_on(shot, "Seis"); });
    EXPECT_TRUE(border_on(picked, "Seis")) << "a tile cannot be picked after the answer";
    Image closed = wait_for_screen([&](Image const& shot) { return !frame_up(shot); });
    EXPECT_FALSE(frame_up(closed)) << "the panel's frame stays after the answer";
}

TEST_F(QuizWindow, AWrongAnswersMessageStandsInThePanelAsTwoPhrasesOnTheirOwnLines)
{
    start_play();
    ASSERT_FALSE(answer_wrongly().is_empty());

    // The message's dark-blue ink inside the light panel, a few pixels clear of the frame.
    int const left = to_pixels(panel.left) + 3, right = to_pixels(panel.right()) - 3;
    int const top = to_pixels(panel.top) + 3, bottom = to_pixels(panel.bottom()) - 3;
    auto ink_in_row = [&](Image const& shot, int y) {
        int first = -1;
        for (int x = left; x < right; ++x) {
            if (near(window_pixel(shot, x, y), dark_blue, 40)) {
                first = x;
                break;
            }
        }
        return first;
    };
    Image message = wait_for_screen([&](Image const& shot) {
        for (int y = top; y < bottom; ++y) {
            if (ink_in_row(shot, y) >= 0)
                return true;
        }
        return false;
    });
    ASSERT_EQ(pixel_at_twips(message, inside_lower_left(panel)), light_yellow) << "no light panel behind the message";

    // Text lines: runs of pixel rows with ink, each with its leftmost ink column.
    struct Line {
        int top, bottom, left;
    };
    std::vector<Line> lines;
    for (int y = top; y < bottom; ++y) {
        int first = ink_in_row(message, y);
        if (first < 0)
            continue;
        if (!lines.empty() && lines.back().bottom == y - 1)
            lines.back().bottom = y, lines.back().left = std::min(lines.back().left, first);
        else
            lines.push_back({ y, y, first });
    }
    ASSERT_EQ(lines.size(), 2u) << "the message should show as two lines of text";
    int const well_right = to_pixels(panel.left) + 30;
    EXPECT_GT(lines[0].left, well_right) << "the leading spaces do not move the first phrase right";
    EXPECT_GT(lines[1].left, well_right) << "the spaces between the phrases do not move the second one right";
    EXPECT_GE(lines[0].bottom - lines[0].top, 10) << "the first line is too thin for text";
    EXPECT_GE(lines[1].bottom - lines[1].top, 10) << "the second line is too thin for text";
}

}
}
