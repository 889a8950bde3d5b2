// Picks, the match test and the countdown of an attempt.
#include "game/attempts.h"

#include "app/form1.h"

namespace game {

void tile_Click(app::Form1&, Pair const&, Side)
{
}

void Timer4_Timer(app::Form1&)
{
}

}
