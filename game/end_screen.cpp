// The end check after the last pair, the end screen and its blinking stripes.
#include "game/end_screen.h"

#include "app/form1.h"

namespace game {

void Timer5_Timer(app::Form1&)
{
}

void Timer8_Timer(app::Form1&)
{
}

}
