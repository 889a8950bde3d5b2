// The hover table: every mouse-move handler of the window with the fore colours it writes.
#include "game/hover.h"

#include "game/context.h"
#include "game/palette.h"

namespace game {

// There is no mouse-leave event: a text keeps its highlight until the pointer moves over a surface
// that sets it back. Every write happens whether or not the text is shown, and a handler writes its
// colours on every move, also when they already have those values.
void HoverHandler::operator()() const
{
    for (auto const& [text, colour] : writes)
        text.set_fore_colour(colour);
}

std::vector<HoverHandler> hover_handlers(Context& c)
{
    using namespace palette;
    // The backing labels stand behind the answers and the pause menu alike, so they set both back.
    std::vector<ColourWrite> const backing_label_writes { { c.R1, navy }, { c.R2, navy }, { c.R3, navy },
        { c.Pimbal5, dark_blue }, { c.Pimbal4, dark_blue }, { c.Pimbal3, dark_blue } };
    return {
        // The title's "Salir" is stored magenta and rests in purple once anything has written it.
        { "Jugar", { { c.Salir, purple }, { c.Jugar, light_yellow } } },
        { "Salir", { { c.Jugar, olive }, { c.Salir, light_green } } },
        { "Image1", { { c.Jugar, olive }, { c.Salir, purple }, { c.Ayuda3, dark_blue } } },
        { "Ayuda3", { { c.Ayuda3, pink } } },
        { "Ayuda4", { { c.Ayuda4, pink } } },
        { "Ayuda", { { c.Ayuda3, dark_blue }, { c.Ayuda4, dark_blue } } },
        // The frame of the rules panel is also the frame of the end and game-over screens.
        { "Ayuda2", { { c.Ayuda3, dark_blue }, { c.Ayuda4, dark_blue }, { c.Labeljugar, dark_blue }, { c.Labelsalir, dark_blue } } },
        { "Pimbal3", { { c.Pimbal3, pink }, { c.Pimbal4, dark_blue }, { c.Pimbal5, dark_blue } } },
        { "Pimbal4", { { c.Pimbal4, pink }, { c.Pimbal3, dark_blue }, { c.Pimbal5, dark_blue } } },
        { "Pimbal5", { { c.Pimbal5, pink }, { c.Pimbal4, dark_blue }, { c.Pimbal3, dark_blue } } },
        // The end screens' texts highlight only themselves; their neighbours are set back by the surfaces.
        { "Labeljugar", { { c.Labeljugar, purple } } },
        { "Labelsalir", { { c.Labelsalir, purple } } },
        { "Label2jugar", { { c.Labeljugar, dark_blue } } },
        { "Label2salir", { { c.Labelsalir, dark_blue } } },
        { "findibujos", { { c.Labeljugar, dark_blue }, { c.Labelsalir, dark_blue } } },
        // Tapon surrounds every panel, so it sets back every text a panel can hold, the answers among them.
        { "Tapon", { { c.Ayuda3, dark_blue }, { c.Ayuda4, dark_blue }, { c.R1, navy }, { c.R2, navy }, { c.R3, navy },
            { c.Pimbal5, dark_blue }, { c.Pimbal4, dark_blue }, { c.Pimbal3, dark_blue }, { c.Labeljugar, dark_blue },
            { c.Labelsalir, dark_blue } } },
        // The answer under the pointer turns purple and the other two navy.
        { "R1", { { c.R2, navy }, { c.R3, navy }, { c.R1, purple } } },
        { "R2", { { c.R1, navy }, { c.R3, navy }, { c.R2, purple } } },
        { "R3", { { c.R2, navy }, { c.R1, navy }, { c.R3, purple } } },
        { "Pregunta", { { c.R1, navy }, { c.R2, navy }, { c.R3, navy } } },
        { "Fondopregunta1", backing_label_writes },
        { "Fondopregunta2", backing_label_writes },
    };
}

}
