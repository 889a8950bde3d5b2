// The mascot's pause menu and the rules panel it opens.
#pragma once

namespace game {

struct Context;

void Pimbal_Click(Context&);
void Pimbal3_Click(Context&);
void Ayuda4_Click(Context&);
void Pimbal4_Click(Context&);

}
