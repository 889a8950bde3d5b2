// The title screen and the first rules panel: the way into the first game.
#pragma once

namespace game {

struct Context;

void Jugar_Click(Context&);
void Ayuda3_Click(Context&);

}
