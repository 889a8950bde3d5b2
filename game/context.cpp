// The handlers' context, resolved from the window by name once.
#include "game/context.h"

#include <string>
#include <type_traits>

namespace game {

namespace {

// Builds the Context by turning names into references to the form's controls and timers, so that
// handlers do no lookups of their own. The type of each member selects the form's lookup, and the
// member's own spelling is the name looked up. Single controls come first, then the groups made
// from them, then the tiles found through the pairs table. All of it refers to objects the form
// owns, so the form must outlive the Context.
template<typename T>
T& named(toolkit::Form& form, std::string_view name)
{
    // The match is on the exact type and is settled at compile time. A type with no branch here
    // falls through to form.control, which compiles only if that result can bind to T&.
    if constexpr (std::is_same_v<T, toolkit::Label>)
        return form.label(name);
    else if constexpr (std::is_same_v<T, toolkit::Picture>)
        return form.picture(name);
    else if constexpr (std::is_same_v<T, toolkit::Shape>)
        return form.shape(name);
    else if constexpr (std::is_same_v<T, toolkit::Button>)
        return form.button(name);
    else if constexpr (std::is_same_v<T, toolkit::Timer>)
        return form.timer(name);
    else
        return form.control(name);
}

// Element i holds the tiles of pairs[i], the order tiles_of relies on: pair 8 is found at index 7,
// as "ocho" and "ochoA". The spelling, capitals included, comes straight from the table.
std::vector<PairTiles> tiles_in_pair_order(toolkit::Form& form)
{
    std::vector<PairTiles> tiles;
    tiles.reserve(pairs.size());
    for (auto const& pair : pairs)
        tiles.push_back({ form.picture(pair.tile), form.picture(pair.partner()) });
    return tiles;
}

}

// Looks up indices 0 to count - 1, so a count of 32 gives members 0 to 31. Pointers are kept
// because a vector cannot hold references. Access goes through at(), so an index outside the range
// throws, a negative one included.
LabelArray::LabelArray(toolkit::Form& form, std::string_view name, int count)
{
    m_members.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        m_members.push_back(&form.label(name, index));
}

// Each member is the control or timer of its own name, so a member can never stand for another.
#define GELMO_NAMED(member) member(named<std::remove_reference_t<decltype(member)>>(form, #member))

// Members are initialised in the order context.h declares them, whatever the order here. The
// groups copy references to the controls, so they must stay declared after them, or they would
// read references not yet bound. Renaming a member changes the name looked up in the form. In
// random(random) the inner name is the parameter. The arrays take explicit counts: A has 101
// labels, indices 0 to 100.
Context::Context(toolkit::Form& form, toolkit::Random& random)
    : Form1(form)
    , random(random)
    , GELMO_NAMED(Jugar)
    , GELMO_NAMED(Salir)
    , GELMO_NAMED(Barra1)
    , GELMO_NAMED(Barra2)
    , Jugar1(form, "Jugar1", 32)
    , GELMO_NAMED(Ayuda)
    , GELMO_NAMED(Ayuda2)
    , GELMO_NAMED(Ayuda3)
    , GELMO_NAMED(Ayuda4)
    , GELMO_NAMED(Tapon)
    , GELMO_NAMED(Pimbal)
    , GELMO_NAMED(B)
    , GELMO_NAMED(Contadortimer4)
    , GELMO_NAMED(fallo)
    , GELMO_NAMED(Tiempo)
    , GELMO_NAMED(Bien)
    , GELMO_NAMED(Fondopregunta1)
    , GELMO_NAMED(Fondopregunta2)
    , GELMO_NAMED(Pregunta)
    , GELMO_NAMED(R1)
    , GELMO_NAMED(R2)
    , GELMO_NAMED(R3)
    , GELMO_NAMED(premio1)
    , GELMO_NAMED(PREMIO2)
    , GELMO_NAMED(Mellu)
    , GELMO_NAMED(Pimbal1)
    , GELMO_NAMED(Caramelos)
    , GELMO_NAMED(Pimbal2)
    , GELMO_NAMED(Pimbal3)
    , GELMO_NAMED(Pimbal4)
    , GELMO_NAMED(Pimbal5)
    , GELMO_NAMED(findibujos)
    , GELMO_NAMED(Findibujos1)
    , GELMO_NAMED(Findibujos2)
    , GELMO_NAMED(Findibujos3)
    , GELMO_NAMED(Caramelos2)
    , GELMO_NAMED(Findibujos4)
    , GELMO_NAMED(Findibujos5)
    , GELMO_NAMED(Findibujos6)
    , GELMO_NAMED(Findibujos7)
    , GELMO_NAMED(Findibujos8)
    , GELMO_NAMED(Findibujos9)
    , GELMO_NAMED(oh)
    , GELMO_NAMED(hasperdido)
    , GELMO_NAMED(intentarlo)
    , GELMO_NAMED(Nuevojuego)
    , GELMO_NAMED(Finalsalir)
    , GELMO_NAMED(Label2jugar)
    , GELMO_NAMED(Label2salir)
    , GELMO_NAMED(Labeljugar)
    , GELMO_NAMED(Labelsalir)
    , GELMO_NAMED(Contadortimer2)
    , GELMO_NAMED(Contadortimer3)
    , GELMO_NAMED(Contadortimer5)
    , GELMO_NAMED(Contadortimer6)
    , GELMO_NAMED(Contadortimer8)
    , GELMO_NAMED(Contadortimer9)
    , GELMO_NAMED(Contadordibujos)
    , GELMO_NAMED(Contadorpreg)
    , GELMO_NAMED(Caramelos3)
    , GELMO_NAMED(Caramelosfallo)
    , GELMO_NAMED(Label1)
    , A(form, "A", 101)
    , GELMO_NAMED(Command1)
    , GELMO_NAMED(Timer1)
    , GELMO_NAMED(Timer2)
    , GELMO_NAMED(Timer3)
    , GELMO_NAMED(Timer4)
    , GELMO_NAMED(Timer5)
    , GELMO_NAMED(Timer6)
    , GELMO_NAMED(Timer7)
    , GELMO_NAMED(Timer8)
    , GELMO_NAMED(Timer9)
    , backing_labels { Fondopregunta1, Fondopregunta2 }
    , question_panel { Fondopregunta1, Fondopregunta2, Pregunta, R1, R2, R3 }
    , prize_panel { Fondopregunta1, Fondopregunta2, premio1, PREMIO2, Mellu }
    , pause_menu_items { Pimbal1, Caramelos, Pimbal2, Pimbal3, Pimbal4, Pimbal5 }
    , end_frame { Ayuda2, findibujos }
    , stripes { Findibujos5, Findibujos6, Findibujos7, Findibujos8, Findibujos9 }
    , outer_stripes { Findibujos6, Findibujos8, Findibujos7, Findibujos9 }
    , game_over_texts { oh, hasperdido, intentarlo }
    , end_screen_buttons { Nuevojuego, Finalsalir, Label2jugar, Label2salir, Labeljugar, Labelsalir }
    , tiles(tiles_in_pair_order(form))
{
}

#undef GELMO_NAMED

}
