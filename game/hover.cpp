// Hover colours of the clickable texts, set by the mouse moves over them and around them.
#include "game/hover.h"

#include "game/context.h"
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

}

void Jugar_MouseMove(Context& c)
{
    c.Salir.set_fore_colour(title_salir_rest);
    c.Jugar.set_fore_colour(title_jugar_highlight);
}

void Salir_MouseMove(Context& c)
{
    c.Jugar.set_fore_colour(title_jugar_rest);
    c.Salir.set_fore_colour(title_salir_highlight);
}

void Image1_MouseMove(Context& c)
{
    c.Jugar.set_fore_colour(title_jugar_rest);
    c.Salir.set_fore_colour(title_salir_rest);
    c.Ayuda3.set_fore_colour(item_rest);
}

void Ayuda3_MouseMove(Context& c)
{
    c.Ayuda3.set_fore_colour(item_highlight);
}

void Ayuda4_MouseMove(Context& c)
{
    c.Ayuda4.set_fore_colour(item_highlight);
}

void Ayuda_MouseMove(Context& c)
{
    c.Ayuda3.set_fore_colour(item_rest);
    c.Ayuda4.set_fore_colour(item_rest);
}

// The frame of the rules panel is also the frame of the end and game-over screens.
void Ayuda2_MouseMove(Context& c)
{
    c.Ayuda3.set_fore_colour(item_rest);
    c.Ayuda4.set_fore_colour(item_rest);
    c.Labeljugar.set_fore_colour(item_rest);
    c.Labelsalir.set_fore_colour(item_rest);
}

void Pimbal3_MouseMove(Context& c)
{
    c.Pimbal3.set_fore_colour(item_highlight);
    c.Pimbal4.set_fore_colour(item_rest);
    c.Pimbal5.set_fore_colour(item_rest);
}

void Pimbal4_MouseMove(Context& c)
{
    c.Pimbal4.set_fore_colour(item_highlight);
    c.Pimbal3.set_fore_colour(item_rest);
    c.Pimbal5.set_fore_colour(item_rest);
}

void Pimbal5_MouseMove(Context& c)
{
    c.Pimbal5.set_fore_colour(item_highlight);
    c.Pimbal4.set_fore_colour(item_rest);
    c.Pimbal3.set_fore_colour(item_rest);
}

// The end screens' texts highlight only themselves; their neighbours are set back by the surfaces.
void Labeljugar_MouseMove(Context& c)
{
    c.Labeljugar.set_fore_colour(button_highlight);
}

void Labelsalir_MouseMove(Context& c)
{
    c.Labelsalir.set_fore_colour(button_highlight);
}

void Label2jugar_MouseMove(Context& c)
{
    c.Labeljugar.set_fore_colour(item_rest);
}

void Label2salir_MouseMove(Context& c)
{
    c.Labelsalir.set_fore_colour(item_rest);
}

void findibujos_MouseMove(Context& c)
{
    c.Labeljugar.set_fore_colour(item_rest);
    c.Labelsalir.set_fore_colour(item_rest);
}

// Tapon surrounds every panel, so it sets back every text a panel can hold, the answers among them.
void Tapon_MouseMove(Context& c)
{
    c.Ayuda3.set_fore_colour(item_rest);
    c.Ayuda4.set_fore_colour(item_rest);
    c.R1.set_fore_colour(answer_rest);
    c.R2.set_fore_colour(answer_rest);
    c.R3.set_fore_colour(answer_rest);
    c.Pimbal5.set_fore_colour(item_rest);
    c.Pimbal4.set_fore_colour(item_rest);
    c.Pimbal3.set_fore_colour(item_rest);
    c.Labeljugar.set_fore_colour(item_rest);
    c.Labelsalir.set_fore_colour(item_rest);
}

}
