// What the game's handlers work on: the window's controls and timers under the names the game gives
// them, resolved once from the window, its groups, the random source and the joined runs' pairs.
#pragma once

#include "game/board.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/random.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game {

// How many pairs began or joined the run of each sequence now under way; a run's end counts them
// and sets its number back to 0. A new game stops the runs and sets both to 0, so they count nothing.
// The only state of the game not kept in a caption: a count of pairs to come has no control of its own.
struct RunPairs {
    int match { 0 };
    int prize { 0 };
};

// Controls shown or hidden together, always in the order listed.
template<typename T>
class Group {
public:
    Group(std::initializer_list<std::reference_wrapper<T>> members)
        : m_members(members)
    {
    }

    void show() const
    {
        for (T& member : m_members)
            member.show();
    }
    void hide() const
    {
        for (T& member : m_members)
            member.hide();
    }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    std::vector<std::reference_wrapper<T>> m_members;
};

// A label array by index, as the window numbers its members: "A(0)" is A[0].
class LabelArray {
public:
    LabelArray(toolkit::Form&, std::string_view name, int count);

    toolkit::Label& operator[](int index) const { return *m_members.at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(m_members.size()); }

private:
    std::vector<toolkit::Label*> m_members;
};

// The two tiles of one pair.
struct PairTiles {
    toolkit::Picture& tile;
    toolkit::Picture& partner;
};

struct Context {
    // Resolves every name at once; a name the window lacks throws here, before any handler runs.
    Context(toolkit::Form&, toolkit::Random&);
    Context(Context const&) = delete;
    Context& operator=(Context const&) = delete;

    toolkit::Form& Form1;
    toolkit::Random& random;

    // Title screen and rules panel.
    toolkit::Label& Jugar;
    toolkit::Label& Salir;
    toolkit::Picture& Barra1;
    toolkit::Picture& Barra2;
    LabelArray Jugar1;
    toolkit::Label& Ayuda;
    toolkit::Label& Ayuda2;
    toolkit::Label& Ayuda3;
    toolkit::Label& Ayuda4;

    // The board: the pick counter, the countdown and the board messages.
    toolkit::Label& Tapon;
    toolkit::Label& Pimbal;
    toolkit::Label& B;
    toolkit::Label& Contadortimer4;
    toolkit::Label& fallo;
    toolkit::Label& Tiempo;
    toolkit::Label& Bien;

    // The backing labels and what stands on them: the question, its answers and the prize panel.
    toolkit::Label& Fondopregunta1;
    toolkit::Label& Fondopregunta2;
    toolkit::Label& Pregunta;
    toolkit::Label& R1;
    toolkit::Label& R2;
    toolkit::Label& R3;
    toolkit::Label& premio1;
    toolkit::Label& PREMIO2;
    toolkit::Picture& Mellu;

    // The pause menu.
    toolkit::Label& Pimbal1;
    toolkit::Label& Caramelos;
    toolkit::Label& Pimbal2;
    toolkit::Label& Pimbal3;
    toolkit::Label& Pimbal4;
    toolkit::Label& Pimbal5;

    // The end and game-over screens.
    toolkit::Label& findibujos;
    toolkit::Label& Findibujos1;
    toolkit::Label& Findibujos2;
    toolkit::Label& Findibujos3;
    toolkit::Label& Caramelos2;
    toolkit::Label& Findibujos4;
    toolkit::Label& Findibujos5;
    toolkit::Label& Findibujos6;
    toolkit::Label& Findibujos7;
    toolkit::Label& Findibujos8;
    toolkit::Label& Findibujos9;
    toolkit::Label& oh;
    toolkit::Label& hasperdido;
    toolkit::Label& intentarlo;
    toolkit::Shape& Nuevojuego;
    toolkit::Shape& Finalsalir;
    toolkit::Label& Label2jugar;
    toolkit::Label& Label2salir;
    toolkit::Label& Labeljugar;
    toolkit::Label& Labelsalir;

    // Hidden counters.
    toolkit::Label& Contadortimer2;
    toolkit::Label& Contadortimer3;
    toolkit::Label& Contadortimer5;
    toolkit::Label& Contadortimer6;
    toolkit::Label& Contadortimer8;
    toolkit::Label& Contadortimer9;
    toolkit::Label& Contadordibujos;
    toolkit::Label& Contadorpreg;
    toolkit::Label& Caramelos3;
    toolkit::Label& Caramelosfallo;
    toolkit::Label& Label1;
    LabelArray A;

    // The question draw's button.
    toolkit::Button& Command1;

    toolkit::Timer& Timer1;
    toolkit::Timer& Timer2;
    toolkit::Timer& Timer3;
    toolkit::Timer& Timer4;
    toolkit::Timer& Timer5;
    toolkit::Timer& Timer6;
    toolkit::Timer& Timer7;
    toolkit::Timer& Timer8;
    toolkit::Timer& Timer9;

    // The groups the screens show and hide as one, each in the order its steps go.
    Group<toolkit::Label> const backing_labels;
    Group<toolkit::Control> const question_panel;
    Group<toolkit::Control> const prize_panel;
    Group<toolkit::Label> const pause_menu_items;
    // The frame and the light panel of the end and game-over screens.
    Group<toolkit::Label> const end_frame;
    Group<toolkit::Label> const stripes;
    // The four stripes around the middle one, in the order the blinking colours them.
    Group<toolkit::Label> const outer_stripes;
    Group<toolkit::Label> const game_over_texts;
    Group<toolkit::Control> const end_screen_buttons;

    // The 120 tiles, in pair order.
    std::vector<PairTiles> const tiles;
    PairTiles const& tiles_of(Pair const& pair) const { return tiles[static_cast<std::size_t>(pair.number - 1)]; }

    RunPairs run_pairs;
};

}
