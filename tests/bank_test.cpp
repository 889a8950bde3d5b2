// Checks the penalty-question bank: its fixed entries, the shape of its texts and the row layouts.
#include "app/typefaces.h"
#include "quiz/bank.h"
#include "toolkit/geometry.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/utf8.h"
#include "toolkit/wrap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quiz::AnswerLabel;
using quiz::Entry;
using enum AnswerLabel;

// Decodes UTF-8; a malformed sequence becomes U+FFFD, which no rule allows.
std::u32string code_points(std::string_view text) {
    std::u32string out;
    // The header has no step because next moves i past the sequence it decodes.
    for (std::size_t i = 0; i < text.size();)
        out.push_back(toolkit::utf8::next(text, i));
    return out;
}

// Counts code points, not bytes: "Sí" has length 2 although it takes three bytes in UTF-8.
std::size_t length(std::string_view text) { return code_points(text).size(); }

bool ends_with(std::string_view text, std::string_view tail) { return text.ends_with(tail); }

// Entry numbers start at 1 and include bank_size itself, so they must not be used as zero-based
// indices.
std::vector<int> all_numbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= quiz::bank_size; ++n) numbers.push_back(n);
    return numbers;
}

// The order is that of the fields, not of the rows on screen, which row_layout decides. The first
// text is the right answer.
std::array<std::string_view, 3> answers(const Entry& e) { return {e.r1, e.r2, e.r3}; }

// How many entries hold each answer text.
std::map<std::string_view, int> entries_per_answer() {
    std::map<std::string_view, int> count;
    for (int n : all_numbers()) {
        const auto a = answers(quiz::entry(n));
        // The set makes an entry count once for a text even if it held that text twice, so the
        // totals are numbers of entries, not of answer slots.
        const std::set<std::string_view> distinct(a.begin(), a.end());
        for (auto text : distinct) ++count[text];
    }
    return count;
}

// The one capital beyond ASCII that may begin a text. A text opening with another accented capital
// fails HowTextsBeginAndEnd until it is added here and to allowed_beyond_ascii.
constexpr char32_t capital_i_acute = U'\u00CD';

bool is_capital(char32_t c) { return (c >= U'A' && c <= U'Z') || c == capital_i_acute; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// ¡ ¿ á é í ó ú Í ñ ü
const std::u32string allowed_beyond_ascii = U"\u00A1\u00BF\u00E1\u00E9\u00ED\u00F3\u00FA\u00CD\u00F1\u00FC";

struct GivenEntry {
    int number;
    Entry texts;
};

// The texts are compared byte for byte, oddities included: the third answer of entry 43 ends in a
// space, and entries 79 and 96 have a full stop after an exclamation mark. Tidying a text in the
// bank breaks this test and may change the counts below.
const std::vector<GivenEntry> given_entries = {
    {2, {"Si mezclamos agua, zumo de limón y azúcar, hemos hecho una...", "Limonada", "Naranjada",
         "Batido de chocolate"}},
    {24, {"¿Hay que cepillarse los dientes antes de ir a dormir?", "Sí", "No", "No lo sé"}},
    {26, {"Quieres cruzar la calle, pero el muñeco del semáforo está en rojo, así que...",
          "Tengo que esperar a que se ponga de color verde", "Puedo cruzar", "Tengo que cantar"}},
    {37, {"¡Una muy difícil! Si un tren viaja a 100 Km/hora, ¿cuántos kms recorre en una hora?", "100",
          "1000", "200"}},
    {43, {"El piragüismo es...", "Un deporte", "Un juego", "No lo sé "}},
    {54, {"¡Una de matemáticas! Si cuento los dedos de las dos manos, tengo...", "Diez dedos",
          "Veinte dedos", "Cinco dedos"}},
    {62, {"Los peces tienen...", "Aletas", "Pezuñas", "Manos"}},
    {65, {"Los caracoles avanzan muy despacio", "Verdadero", "Falso", "No lo sé"}},
    {79, {"Tenemos sed y vemos una fuente, pero hay un letrero que dice: ¡Agua no potable!. ¿Podemos "
          "beber ese agua?",
          "No", "Sí", "Si tengo mucha sed..."}},
    {82, {"Los peces tienen...", "Escamas", "Púas", "Mucho pelo"}},
    {83, {"¡Una adivinanza! Doy calorcito, soy muy redondo, salgo prontito y tarde me escondo. ¿Quién "
          "soy?",
          "El sol", "La luna", "Una estrella"}},
    {96, {"¡Una muy difícil!. ¿Cómo se dice SÍ en inglés?", "Yes", "Oui", "Yis"}},
};

TEST(QuestionBank, GivenEntriesAreStoredVerbatim) {
    for (const auto& given : given_entries) {
        // The trace adds the entry number to a failure, since the comparisons name just the field.
        SCOPED_TRACE("entry " + std::to_string(given.number));
        const Entry& e = quiz::entry(given.number);
        EXPECT_EQ(e.question, given.texts.question);
        EXPECT_EQ(e.r1, given.texts.r1);
        EXPECT_EQ(e.r2, given.texts.r2);
        EXPECT_EQ(e.r3, given.texts.r3);
    }
}

TEST(QuestionBank, NumbersOutsideTheBankAreRejected) {
    // The values next to both ends of the range, plus a negative one. Both lookups must throw
    // rather than clamp or wrap the number.
    for (int n : {0, -1, 101}) {
        EXPECT_THROW(quiz::entry(n), std::out_of_range) << n;
        EXPECT_THROW(quiz::row_layout(n), std::out_of_range) << n;
    }
    EXPECT_NO_THROW(quiz::entry(1));
    EXPECT_NO_THROW(quiz::entry(100));
}

// Entries whose numbers end alike share a layout, and the four layouts stand in 30, 20, 20 and 30
// entries; with the given rows below, that fixes the layout of every last digit.
TEST(RowLayout, OneLayoutPerLastDigit) {
    for (int n : all_numbers()) {
        // Maps a number to the entry from 1 to 10 with the same last digit: 37 gives 7, while 40
        // and 100 give 10. Zero could not stand for the last group, because row_layout(0) throws.
        const int same_digit = n % 10 == 0 ? 10 : n % 10;
        EXPECT_EQ(quiz::row_layout(n), quiz::row_layout(same_digit)) << "entry " << n;
    }
    std::map<std::array<AnswerLabel, 3>, int> entries;
    for (int n : all_numbers()) ++entries[quiz::row_layout(n)];
    // Ten entries share a last digit, so these counts stand for three, two, two and three digits.
    // Comparing whole maps also rejects the two orders not listed, R1 R3 R2 and R2 R3 R1.
    const std::map<std::array<AnswerLabel, 3>, int> expected = {
        {{R1, R2, R3}, 30}, {{R2, R1, R3}, 20}, {{R3, R1, R2}, 20}, {{R3, R2, R1}, 30}};
    EXPECT_EQ(entries, expected);
}

TEST(RowLayout, EdgeEntriesAndGivenRows) {
    // These rows cover every last digit but 8. The counts above settle that one: R1 R2 R3 has the
    // digits 1 and 5 here and needs a third to reach 30 entries, while the other three layouts
    // already have their full number.
    const std::vector<std::pair<int, std::array<AnswerLabel, 3>>> cases = {
        {100, {R2, R1, R3}}, {1, {R1, R2, R3}},  {2, {R2, R1, R3}},  {24, {R3, R2, R1}},
        {26, {R3, R2, R1}},  {37, {R3, R1, R2}}, {43, {R3, R1, R2}}, {54, {R3, R2, R1}},
        {62, {R2, R1, R3}},  {65, {R1, R2, R3}}, {79, {R3, R2, R1}}, {82, {R2, R1, R3}},
        {83, {R3, R1, R2}},  {96, {R3, R2, R1}},
    };
    for (const auto& [n, rows] : cases) EXPECT_EQ(quiz::row_layout(n), rows) << "entry " << n;
}

// The spread follows from the layouts: R1 is on the first row in 30 entries, on the middle row in
// 20 + 20 = 40 and on the last row in 30.
TEST(RowLayout, RightAnswerRowsAreSpreadThirtyFortyThirty) {
    std::array<int, 3> right_on_row{};
    for (int n : all_numbers()) {
        const auto rows = quiz::row_layout(n);
        const auto at = std::find(rows.begin(), rows.end(), R1);
        // Has to be an ASSERT: without R1 in the layout the index below would be 3, past the end
        // of the array.
        ASSERT_NE(at, rows.end()) << "entry " << n;
        ++right_on_row[static_cast<std::size_t>(at - rows.begin())];
        // Sorting a copy shows that each label occurs exactly once, whatever the order. It relies
        // on the labels comparing as R1, R2, R3.
        std::array<AnswerLabel, 3> sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<AnswerLabel, 3>{R1, R2, R3})) << "entry " << n;
    }
    EXPECT_EQ(right_on_row, (std::array<int, 3>{30, 40, 30}));
}

// Sorts each question by its ending into one of three kinds, so the totals must add up to the
// bank: 71 + 23 + 6 = 100.
TEST(QuestionBank, QuestionKindsByEnding) {
    int unfinished = 0, asked = 0, statements = 0;
    for (int n : all_numbers()) {
        const auto q = quiz::entry(n).question;
        if (ends_with(q, "...")) {
            ++unfinished;
        } else if (ends_with(q, "?")) {
            ++asked;
        } else {
            ++statements;
            // A statement stands without closing punctuation, as in entry 65. One that ended in a
            // full stop would still be counted as a statement, so it is caught here.
            EXPECT_FALSE(ends_with(q, ".") || ends_with(q, "!")) << "entry " << n;
        }
    }
    EXPECT_EQ(unfinished, 71);
    EXPECT_EQ(asked, 23);
    EXPECT_EQ(statements, 6);
}

TEST(QuestionBank, StatementsAreTrueAndAnsweredTrueFalseDontKnow) {
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        const bool statement = !ends_with(e.question, "...") && !ends_with(e.question, "?");
        const bool true_false = e.r1 == "Verdadero" || e.r2 == "Verdadero" || e.r3 == "Verdadero" ||
                                e.r2 == "Falso" || e.r3 == "Falso" || e.r1 == "Falso";
        // The equality works both ways: a statement must offer "Verdadero" or "Falso", and a
        // question or unfinished sentence must offer neither.
        EXPECT_EQ(statement, true_false) << "entry " << n;
        if (!statement) continue;
        EXPECT_EQ(e.r1, "Verdadero") << "entry " << n;
        // Entry 1 has its two wrong answers in the opposite order from the other statements.
        if (n == 1) {
            EXPECT_EQ(e.r2, "No lo sé") << "entry " << n;
            EXPECT_EQ(e.r3, "Falso") << "entry " << n;
        } else {
            EXPECT_EQ(e.r2, "Falso") << "entry " << n;
            EXPECT_EQ(e.r3, "No lo sé") << "entry " << n;
        }
    }
}

TEST(QuestionBank, DontKnowIsAWrongAnswerInNineteenEntries) {
    int entries = 0;
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        EXPECT_NE(e.r1, "No lo sé") << "entry " << n;
        if (n == 1) {
            EXPECT_EQ(e.r2, "No lo sé");
        } else {
            // Outside entry 1 the text may stand in r3 alone, so the 19 entries are entry 1 and
            // eighteen with it in r3.
            EXPECT_NE(e.r2, "No lo sé") << "entry " << n;
        }
        // The comparison is exact, so the third answer of entry 43, which ends in a space, is not
        // among the 19.
        if (e.r2 == "No lo sé" || e.r3 == "No lo sé") ++entries;
    }
    EXPECT_EQ(entries, 19);
}

TEST(QuestionBank, YesAndNoAnswerOnlyQuestions) {
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        for (auto a : answers(e)) {
            // Whole texts are compared, so "No lo sé" does not count as a "No".
            if (a == "Sí" || a == "No") {
                EXPECT_TRUE(ends_with(e.question, "?")) << "entry " << n;
            }
        }
    }
}

// Puts each answer text into one of three groups: listed here with its own count, found in two
// entries, or found in one. A new answer that repeats an existing text changes one of these
// numbers.
TEST(QuestionBank, RecurringAnswers) {
    const std::map<std::string_view, int> recurring = {
        {"No lo sé", 19}, {"Verdadero", 6}, {"Falso", 6}, {"Sí", 4},
        {"No", 3},        {"Nada", 3},      {"Dos", 3},
    };
    int in_two_entries = 0;
    for (const auto& [text, count] : entries_per_answer()) {
        if (const auto it = recurring.find(text); it != recurring.end()) {
            EXPECT_EQ(count, it->second) << '"' << text << '"';
        } else if (count == 2) {
            ++in_two_entries;
        } else {
            EXPECT_EQ(count, 1) << '"' << text << '"';
        }
    }
    // The loop above visits just the texts that occur, so a listed text missing from the bank
    // would pass unnoticed without this one.
    for (const auto& [text, count] : recurring) {
        EXPECT_TRUE(entries_per_answer().contains(text)) << '"' << text << '"';
    }
    EXPECT_EQ(in_two_entries, 21);
}

TEST(QuestionBank, EveryEntryOffersThreeDifferentAnswers) {
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        // The three comparisons cover each pair of answers. Texts that differ by a single space
        // count as different.
        EXPECT_TRUE(e.r1 != e.r2 && e.r1 != e.r3 && e.r2 != e.r3) << "entry " << n;
    }
}

TEST(QuestionBank, DistinctTexts) {
    std::set<std::string_view> all, questions, answer_texts;
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        questions.insert(e.question);
        for (auto a : answers(e)) answer_texts.insert(a);
    }
    all.insert(questions.begin(), questions.end());
    all.insert(answer_texts.begin(), answer_texts.end());
    // The number agrees with RecurringAnswers: its seven texts fill 44 of the 300 answer slots and
    // the 21 double ones 42, which leaves 214 single texts. That makes 7 + 21 + 214 = 242 answers,
    // and 242 + 99 questions = 341.
    EXPECT_EQ(all.size(), 341u);
    // One less than the number of entries, because 62 and 82 ask the same question.
    EXPECT_EQ(questions.size(), 99u);
    // The sizes add up only if the two sets have no text in common.
    EXPECT_EQ(all.size(), questions.size() + answer_texts.size()) << "a question is also an answer";
}

TEST(QuestionBank, OnlyEntries62And82ShareTheirQuestion) {
    for (int a : all_numbers()) {
        // Starting at a + 1 takes each pair once with the smaller number first, which is why the
        // expectation can name 62 as a and 82 as b.
        for (int b = a + 1; b <= quiz::bank_size; ++b) {
            const bool same = quiz::entry(a).question == quiz::entry(b).question;
            EXPECT_EQ(same, a == 62 && b == 82) << "entries " << a << " and " << b;
        }
    }
}

TEST(QuestionBank, Announcements) {
    // The openings are matched exactly, with their closing space and their spelling, "díficil"
    // included. None is the beginning of another, since the versions with and without a full stop
    // part right after the exclamation mark, so the order of the list does not matter.
    const std::vector<std::pair<std::string_view, int>> openings = {
        {"¡Una adivinanza! ", 2},     {"¡Una adivinanza!. ", 1},    {"¡Una muy difícil! ", 2},
        {"¡Una muy difícil!. ", 1},   {"¡Una muy, muy díficil! ", 1}, {"¡Una de matemáticas! ", 1},
        {"¡Una de coches! ", 1},
    };
    std::map<std::string_view, int> found;
    for (int n : all_numbers()) {
        const auto q = quiz::entry(n).question;
        // Looks at the first character alone, so an exclamation inside the question, as in entry
        // 79, is no announcement.
        if (!q.starts_with("¡")) continue;
        const auto it = std::find_if(openings.begin(), openings.end(),
                                     [q](const auto& o) { return q.starts_with(o.first); });
        if (it == openings.end()) {
            ADD_FAILURE() << "entry " << n << " opens with an unknown announcement";
            // The failure does not end the test, and without this step the line below would read
            // through the end iterator.
            continue;
        }
        ++found[it->first];
    }
    // Indexing the map gives 0 for an opening that was not found, so a missing one fails as a
    // wrong count.
    for (const auto& [opening, count] : openings) EXPECT_EQ(found[opening], count) << '"' << opening << '"';
}

TEST(QuestionBank, LengthsInCodePoints) {
    std::size_t shortest_question = SIZE_MAX, shortest_answer = SIZE_MAX;
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        const auto q = length(e.question);
        EXPECT_GE(q, 12u) << "entry " << n;
        // Entry 40 alone has the longest question. The others must stay strictly below it, so a
        // second one of 131 code points fails as well.
        if (n == 40) {
            EXPECT_EQ(q, 131u);
        } else {
            EXPECT_LT(q, 131u) << "entry " << n;
        }
        shortest_question = std::min(shortest_question, q);
        for (auto a : answers(e)) {
            const auto len = length(a);
            EXPECT_GE(len, 2u) << "entry " << n << " \"" << a << '"';
            // The longest answer is tied to its text as well as its entry, so the two other
            // answers of entry 26 still have to be shorter.
            if (n == 26 && a == e.r1) {
                EXPECT_EQ(len, 47u);
            } else {
                EXPECT_LT(len, 47u) << "entry " << n << " \"" << a << '"';
            }
            shortest_answer = std::min(shortest_answer, len);
        }
    }
    // The checks in the loop set lower bounds; these two show that some text really reaches them.
    EXPECT_EQ(shortest_question, 12u);
    EXPECT_EQ(shortest_answer, 2u);
}

TEST(QuestionBank, CharactersAndSpacing) {
    std::set<char32_t> used_beyond_ascii;
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        for (auto text : {e.question, e.r1, e.r2, e.r3}) {
            for (char32_t c : code_points(text)) {
                // Tabs, line breaks and other control characters fall outside this range and fail.
                const bool printable_ascii = c >= 0x20 && c < 0x7F;
                const bool allowed = printable_ascii || allowed_beyond_ascii.find(c) != std::u32string::npos;
                EXPECT_TRUE(allowed) << "entry " << n << " \"" << text << "\" has U+" << std::hex
                                     << static_cast<unsigned>(c);
                if (!printable_ascii) used_beyond_ascii.insert(c);
            }
            EXPECT_EQ(text.find("  "), std::string_view::npos) << "entry " << n << " \"" << text << '"';
            EXPECT_FALSE(text.starts_with(" ")) << "entry " << n << " \"" << text << '"';
            // The space is required here, not merely permitted: the equality below fails if entry
            // 43 loses it or another text gains one.
            const bool trailing_space_allowed = n == 43 && text == e.r3;
            EXPECT_EQ(text.ends_with(" "), trailing_space_allowed) << "entry " << n << " \"" << text << '"';
        }
    }
    // Equality demands that each listed character is really used, so removing the last text with
    // one of them means shortening the list too.
    EXPECT_EQ(used_beyond_ascii,
              std::set<char32_t>(allowed_beyond_ascii.begin(), allowed_beyond_ascii.end()));
}

TEST(QuestionBank, HowTextsBeginAndEnd) {
    int answers_trailing_off = 0;
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        // front() needs a non-empty text. LengthsInCodePoints checks that questions have at least
        // 12 code points and answers at least 2.
        const char32_t first = code_points(e.question).front();
        EXPECT_TRUE(is_capital(first) || first == U'\u00A1' || first == U'\u00BF') << "entry " << n;
        for (auto a : answers(e)) {
            const char32_t start = code_points(a).front();
            // An answer may open with a digit, as "100" does, but unlike a question it may not
            // open with an inverted question mark.
            EXPECT_TRUE(is_capital(start) || is_digit(start) || start == U'\u00A1')
                << "entry " << n << " \"" << a << '"';
            if (ends_with(a, "...")) {
                ++answers_trailing_off;
                EXPECT_EQ(n, 79);
                EXPECT_EQ(a, "Si tengo mucha sed...");
            } else {
                EXPECT_FALSE(ends_with(a, ".")) << "entry " << n << " \"" << a << '"';
            }
        }
    }
    EXPECT_EQ(answers_trailing_off, 1);
}

// Measured with the real Tahoma 12 (16 px): the question label is 6495 twips (433 px) wide and holds
// three lines; an answer label centred in the light panel stays inside it up to 6585 twips.
TEST(QuestionBank, EveryTextFitsThePanelInTahoma) {
    toolkit::sdl::FontLibrary fonts(app::typefaces());
    const toolkit::Font tahoma{"Tahoma", 12, toolkit::Weight::Regular};
    // Another font file would have other widths, so the test stops here rather than report
    // misleading line counts.
    ASSERT_EQ(std::filesystem::path(fonts.file_for(tahoma)).filename(), "tahoma.ttf")
        << "the widths below hold for Tahoma itself";
    // 6495 / 15 = 433, the unit in which width_px measures and wrap_text breaks lines.
    const int question_width_px = 6495 / toolkit::twips_per_pixel;
    // wrap_text gets the width of a text through this function, so lines break by the same font
    // measurement that the answers are checked with.
    const auto measure = [&](std::string_view text) { return fonts.width_px(tahoma, text); };
    for (int n : all_numbers()) {
        const Entry& e = quiz::entry(n);
        EXPECT_LE(toolkit::wrap_text(e.question, question_width_px, measure).size(), 3u)
            << "entry " << n << " \"" << e.question << '"';
        // Answers are not wrapped. Their pixel width is turned back into twips, so the limit of
        // 6585 allows 439 pixels.
        for (auto a : answers(e))
            EXPECT_LE(toolkit::to_twips(fonts.width_px(tahoma, a)), 6585) << "entry " << n << " \"" << a << '"';
    }
    // A measure that returned 0 would let each text fit on one line and pass the checks above.
    EXPECT_GE(toolkit::wrap_text(quiz::entry(40).question, question_width_px, measure).size(), 2u)
        << "the longest question takes more than one line, or the measure is broken";
}

}  // namespace
