// The mascot's pause menu and the rules panel it opens.
#pragma once

namespace app {
class Form1;
}

namespace game {

void Pimbal_Click(app::Form1&);
void Pimbal3_Click(app::Form1&);
void Ayuda4_Click(app::Form1&);
void Pimbal4_Click(app::Form1&);

}
