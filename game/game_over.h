// The game-over check after a wrong answer, and its screen.
#pragma once

namespace app {
class Form1;
}

namespace game {

void Timer9_Timer(app::Form1&);

}
