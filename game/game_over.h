// The game-over check after a wrong answer, and its screen.
#pragma once

namespace game {

struct Context;

void Timer9_Timer(Context&);

}
