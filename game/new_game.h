// A new game from the end screens, and quitting.
#pragma once

namespace game {

struct Context;

void Labeljugar_Click(Context&);
void Salir_Click(Context&);
void Pimbal5_Click(Context&);
void Labelsalir_Click(Context&);

}
