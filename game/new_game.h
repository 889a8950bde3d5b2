// A new game from the end screens, and quitting.
#pragma once

namespace app {
class Form1;
}

namespace game {

void Labeljugar_Click(app::Form1&);
void Salir_Click(app::Form1&);
void Pimbal5_Click(app::Form1&);
void Labelsalir_Click(app::Form1&);

}
