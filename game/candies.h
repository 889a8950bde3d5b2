// The candy recount: the score counted again from the board and the candies lost to wrong answers.
#pragma once

namespace toolkit {
class Label;
}

namespace game {

struct Context;

// The whole recount into the target label.
void recount_candies(Context&, toolkit::Label& target);
// Its first step alone ("50" into the target) and the rest, for a caller that works in between.
void start_recount(toolkit::Label& target);
void finish_recount(Context&, toolkit::Label& target);

}
