// The candy recount.
#include "game/candies.h"

#include "app/form1.h"
#include "game/board.h"

namespace game {

namespace {

constexpr long start_candies = 50;
constexpr long pair_candies = 5;
constexpr long prize_pair_candies = 7;

}

void recount_candies(app::Form1& f, toolkit::Label& target)
{
    start_recount(target);
    finish_recount(f, target);
}

void start_recount(toolkit::Label& target)
{
    target.set_number(start_candies);
}

// The running sum lives in the target's caption; nothing paints inside one event, so only the
// final count is ever seen. A pair counts by its number-word tile alone.
void finish_recount(app::Form1& f, toolkit::Label& target)
{
    for (auto const& pair : pairs) {
        if (f.control(pair.tile).is_shown())
            continue;
        target.set_number(target.number() + (pair.is_prize ? prize_pair_candies : pair_candies));
    }
    long const lost = f.label("Caramelosfallo").number();
    target.set_number(target.number() - lost);
}

}
