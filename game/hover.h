// Hover colours of the clickable texts, set by the mouse moves over them and around them.
#pragma once

namespace game {

struct Context;

void Jugar_MouseMove(Context&);
void Salir_MouseMove(Context&);
void Image1_MouseMove(Context&);
void Ayuda3_MouseMove(Context&);
void Ayuda4_MouseMove(Context&);
void Ayuda_MouseMove(Context&);
void Ayuda2_MouseMove(Context&);
void Pimbal3_MouseMove(Context&);
void Pimbal4_MouseMove(Context&);
void Pimbal5_MouseMove(Context&);
void Labeljugar_MouseMove(Context&);
void Labelsalir_MouseMove(Context&);
void Label2jugar_MouseMove(Context&);
void Label2salir_MouseMove(Context&);
void findibujos_MouseMove(Context&);
void Tapon_MouseMove(Context&);

}
