// Hover colours of the clickable texts, set by the mouse moves over them and around them.
#include "game/hover.h"

#include "app/form1.h"
#include "toolkit/colour.h"

namespace game {

// There is no mouse-leave event: a text keeps its highlight until the pointer moves over a surface
// that sets it back. Every write happens whether or not the text is shown.

namespace {

constexpr toolkit::Colour title_jugar_rest = 0x008080;
constexpr toolkit::Colour title_jugar_highlight = 0x80FFFF;
// The title's "Salir" is stored magenta and rests in purple once anything has written it.
constexpr toolkit::Colour title_salir_rest = 0xC000C0;
constexpr toolkit::Colour title_salir_highlight = 0xC0FFC0;
constexpr toolkit::Colour item_rest = 0xC00000;
constexpr toolkit::Colour item_highlight = 0xFF80FF;
constexpr toolkit::Colour button_highlight = 0xC000C0;
constexpr toolkit::Colour answer_rest = 0x800000;

void colour(app::Form1& f, char const* name, toolkit::Colour c)
{
    f.label(name).set_fore_colour(c);
}

}

void Jugar_MouseMove(app::Form1& f)
{
    colour(f, "Salir", title_salir_rest);
    colour(f, "Jugar", title_jugar_highlight);
}

void Salir_MouseMove(app::Form1& f)
{
    colour(f, "Jugar", title_jugar_rest);
    colour(f, "Salir", title_salir_highlight);
}

void Image1_MouseMove(app::Form1& f)
{
    colour(f, "Jugar", title_jugar_rest);
    colour(f, "Salir", title_salir_rest);
    colour(f, "Ayuda3", item_rest);
}

void Ayuda3_MouseMove(app::Form1& f)
{
    colour(f, "Ayuda3", item_highlight);
}

void Ayuda4_MouseMove(app::Form1& f)
{
    colour(f, "Ayuda4", item_highlight);
}

void Ayuda_MouseMove(app::Form1& f)
{
    colour(f, "Ayuda3", item_rest);
    colour(f, "Ayuda4", item_rest);
}

// The frame of the rules panel is also the frame of the end and game-over screens.
void Ayuda2_MouseMove(app::Form1& f)
{
    colour(f, "Ayuda3", item_rest);
    colour(f, "Ayuda4", item_rest);
    colour(f, "Labeljugar", item_rest);
    colour(f, "Labelsalir", item_rest);
}

void Pimbal3_MouseMove(app::Form1& f)
{
    colour(f, "Pimbal3", item_highlight);
    colour(f, "Pimbal4", item_rest);
    colour(f, "Pimbal5", item_rest);
}

void Pimbal4_MouseMove(app::Form1& f)
{
    colour(f, "Pimbal4", item_highlight);
    colour(f, "Pimbal3", item_rest);
    colour(f, "Pimbal5", item_rest);
}

void Pimbal5_MouseMove(app::Form1& f)
{
    colour(f, "Pimbal5", item_highlight);
    colour(f, "Pimbal4", item_rest);
    colour(f, "Pimbal3", item_rest);
}

// The end screens' texts highlight only themselves; their neighbours are set back by the surfaces.
void Labeljugar_MouseMove(app::Form1& f)
{
    colour(f, "Labeljugar", button_highlight);
}

void Labelsalir_MouseMove(app::Form1& f)
{
    colour(f, "Labelsalir", button_highlight);
}

void Label2jugar_MouseMove(app::Form1& f)
{
    colour(f, "Labeljugar", item_rest);
}

void Label2salir_MouseMove(app::Form1& f)
{
    colour(f, "Labelsalir", item_rest);
}

void findibujos_MouseMove(app::Form1& f)
{
    colour(f, "Labeljugar", item_rest);
    colour(f, "Labelsalir", item_rest);
}

// Tapon surrounds every panel, so it sets back every text a panel can hold, the answers among them.
void Tapon_MouseMove(app::Form1& f)
{
    colour(f, "Ayuda3", item_rest);
    colour(f, "Ayuda4", item_rest);
    colour(f, "R1", answer_rest);
    colour(f, "R2", answer_rest);
    colour(f, "R3", answer_rest);
    colour(f, "Pimbal5", item_rest);
    colour(f, "Pimbal4", item_rest);
    colour(f, "Pimbal3", item_rest);
    colour(f, "Labeljugar", item_rest);
    colour(f, "Labelsalir", item_rest);
}

}
