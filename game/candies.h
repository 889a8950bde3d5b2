// The candy recount: the score counted again from the board and the candies lost to wrong answers.
#pragma once

namespace app {
class Form1;
}
namespace toolkit {
class Label;
}

namespace game {

// The whole recount into the target label.
void recount_candies(app::Form1&, toolkit::Label& target);
// Its first step alone ("50" into the target) and the rest, for a caller that works in between.
void start_recount(toolkit::Label& target);
void finish_recount(app::Form1&, toolkit::Label& target);

}
