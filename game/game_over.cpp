// The game-over check after a wrong answer, and its screen.
#include "game/game_over.h"

#include "app/form1.h"

namespace game {

void Timer9_Timer(app::Form1&)
{
}

}
