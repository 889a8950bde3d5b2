// The candy recount.
#include "game/candies.h"

#include "game/board.h"
#include "game/context.h"

namespace game {

namespace {

constexpr long start_candies = 50;
constexpr long pair_candies = 5;
constexpr long prize_pair_candies = 7;

}

void recount_candies(Context& c, toolkit::Label& target)
{
    start_recount(target);
    finish_recount(c, target);
}

void start_recount(toolkit::Label& target)
{
    target.set_number(start_candies);
}

// The running sum lives in the target's caption; nothing paints inside one event, so only the
// final count is ever seen. A pair counts by its number-word tile alone.
void finish_recount(Context& c, toolkit::Label& target)
{
    for (auto const& pair : pairs) {
        if (c.tiles_of(pair).tile.is_shown())
            continue;
        target.set_number(target.number() + (pair.is_prize ? prize_pair_candies : pair_candies));
    }
    long const lost = c.Caramelosfallo.number();
    target.set_number(target.number() - lost);
}

}
