// The match and prize sequences that acknowledge a matched pair.
#include "game/sequences.h"

#include "app/form1.h"

namespace game {

void Timer3_Timer(app::Form1&)
{
}

void Timer2_Timer(app::Form1&)
{
}

}
