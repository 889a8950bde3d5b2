// Hover colours of the clickable texts, set by the mouse moves over them and around them.
#pragma once

namespace app {
class Form1;
}

namespace game {

void Jugar_MouseMove(app::Form1&);
void Salir_MouseMove(app::Form1&);
void Image1_MouseMove(app::Form1&);
void Ayuda3_MouseMove(app::Form1&);
void Ayuda4_MouseMove(app::Form1&);
void Ayuda_MouseMove(app::Form1&);
void Ayuda2_MouseMove(app::Form1&);
void Pimbal3_MouseMove(app::Form1&);
void Pimbal4_MouseMove(app::Form1&);
void Pimbal5_MouseMove(app::Form1&);
void Labeljugar_MouseMove(app::Form1&);
void Labelsalir_MouseMove(app::Form1&);
void Label2jugar_MouseMove(app::Form1&);
void Label2salir_MouseMove(app::Form1&);
void findibujos_MouseMove(app::Form1&);
void Tapon_MouseMove(app::Form1&);

}
