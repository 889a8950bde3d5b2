// The title screen and the first rules panel: the way into the first game.
#pragma once

namespace app {
class Form1;
}

namespace game {

void Jugar_Click(app::Form1&);
void Ayuda3_Click(app::Form1&);

}
