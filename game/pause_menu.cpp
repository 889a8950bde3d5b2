// The mascot's pause menu and the rules panel it opens.
#include "game/pause_menu.h"

#include "app/form1.h"

namespace game {

void Pimbal_Click(app::Form1&)
{
}

void Pimbal3_Click(app::Form1&)
{
}

void Ayuda4_Click(app::Form1&)
{
}

void Pimbal4_Click(app::Form1&)
{
}

}
