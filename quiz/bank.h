// The fixed bank of 100 penalty questions and where each entry puts its answers.
#pragma once
#include <array>
#include <string_view>

namespace quiz {

inline constexpr int bank_size = 100;

// UTF-8 texts; r1 is always the right answer, r2 and r3 are wrong.
struct Entry { std::string_view question, r1, r2, r3; };

enum class AnswerLabel { R1, R2, R3 };

// number 1..100
const Entry& entry(int number);

// Which answer label stands on the top, middle and bottom row.
std::array<AnswerLabel, 3> row_layout(int number);

// Top edges of the three answer rows, in twips.
inline constexpr std::array<int, 3> row_tops = {3240, 3720, 4200};

}  // namespace quiz
