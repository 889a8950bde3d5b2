// Form1 as stored: what stands before the first event, and the stacking order the game rests on.
#include "game/board.h"
#include "game/rules_text.h"
#include "support/game_harness.h"
#include "toolkit/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using testing_support::GameHarness;

namespace {

// Index 0 is the topmost control, so a smaller result means nearer the top. A name that is not
// found fails the check but does not stop the test: the result is then the size of the stacking,
// one past the lowest control.
int stacking_index(toolkit::Form const& form, std::string_view name)
{
    auto const& stacking = form.stacking();
    auto it = std::find_if(stacking.begin(), stacking.end(), [&](auto* c) { return c->name() == name; });
    EXPECT_NE(it, stacking.end()) << name;
    return int(it - stacking.begin());
}

// The bound is inclusive because Label1 stands exactly at 14000. The tiles' bottoms stay within
// 7065, so none of them is taken for an out-of-view label.
bool is_out_of_view(toolkit::Control const& control) { return control.rect().top >= 14000; }

TEST(Form1, AtStartOnlyTheTitleScreenAndTheOutOfViewLabelsAreShown)
{
    GameHarness h;
    std::set<std::string> shown_in_view;
    for (auto* control : h.form().stacking()) {
        // A(0) is dealt with first, wherever it stands: it has to be hidden, while the check below
        // demands that out-of-view controls be shown.
        if (control->name() == "A(0)") {
            EXPECT_FALSE(control->is_shown());
            continue;
        }
        if (is_out_of_view(*control)) {
            EXPECT_TRUE(control->is_shown()) << control->name();
            continue;
        }
        if (control->is_shown())
            shown_in_view.insert(control->name());
    }
    std::set<std::string> title { "Image1", "Image2", "Barra1", "Barra2", "Jugar", "Salir" };
    for (int i = 0; i <= 31; ++i)
        title.insert("Jugar1(" + std::to_string(i) + ")");
    // Set equality works both ways: a missing title control fails, and so does a tile or menu item
    // shown too early. The expected set is 6 names plus the 32 from Jugar1(0) to Jugar1(31).
    EXPECT_EQ(shown_in_view, title);
    for (auto const& pair : game::pairs) {
        EXPECT_EQ(h.picture(pair.tile).border_style(), toolkit::BorderStyle::None);
        EXPECT_EQ(h.picture(pair.partner()).border_style(), toolkit::BorderStyle::None);
    }
}

// The draw alone is on, so the first draw runs 5 ms after start; the countdown ticks every 600 ms
// and every sequence every 60 ms.
TEST(Form1, NineTimersOfWhichOnlyTheDrawStartsOn)
{
    GameHarness h;
    std::set<std::string> names;
    for (auto* timer : h.clock.timers()) {
        std::string const& name = timer->name();
        names.insert(name);
        EXPECT_EQ(timer->is_enabled(), name == "Timer1") << name;
        toolkit::Millis const interval = name == "Timer1" ? 5 : name == "Timer4" ? 600 : 60;
        EXPECT_EQ(timer->interval(), interval) << name;
    }
    std::set<std::string> nine;
    for (int i = 1; i <= 9; ++i)
        nine.insert("Timer" + std::to_string(i));
    EXPECT_EQ(names, nine);
}

// The counters are label captions, so they are compared as text: "0" is a stored zero, while the
// labels in the second list must hold no text.
TEST(Form1, CountersStartAsStored)
{
    GameHarness h;
    for (char const* zero : { "B", "Contadordibujos", "Caramelosfallo", "Contadorpreg", "Contadortimer2", "Contadortimer3",
             "Contadortimer5", "Contadortimer6", "Contadortimer8", "Contadortimer9" })
        EXPECT_EQ(h.caption(zero), "0") << zero;
    for (char const* empty : { "Label1", "Caramelos", "Caramelos2", "Caramelos3", "Pregunta", "R1", "R2", "R3", "Fondopregunta2" })
        EXPECT_EQ(h.caption(empty), "") << empty;
    EXPECT_EQ(h.caption("Contadortimer4"), "15");
    EXPECT_TRUE(h.form().button("Command1").is_default());
}

// Comparing neighbours is enough, since the order carries over from pair to pair. Controls that
// are not listed may stand between two names. Jugar1 is split: 31 and 24 lie above Image2, while
// 23 and 0 lie below Jugar.
TEST(Form1, StackingFollowsTheStoredOrder)
{
    GameHarness h;
    // Each name lies above every name after it.
    std::vector<std::string> const order {
        "intentarlo", "hasperdido", "oh", "Labelsalir", "Labeljugar", "Label2salir", "Label2jugar", "Finalsalir",
        "Nuevojuego", "Findibujos8", "Findibujos9", "Findibujos7", "Findibujos6", "Findibujos5", "Findibujos4",
        "Caramelos2", "Findibujos3", "Findibujos2", "Findibujos1", "findibujos", "Mellu", "Ayuda4", "Ayuda3", "Ayuda",
        "Ayuda2", "Pimbal4", "Pimbal5", "Pimbal3", "Pimbal2", "Pimbal1", "Pimbal", "Caramelos", "PREMIO2", "premio1",
        "R3", "R2", "R1", "Pregunta", "Fondopregunta2", "Fondopregunta1", "Tapon", "SesentaA", "VeintiunoA", "Veinte",
        "Siete", "Tiempo", "Contadortimer4", "SeisA", "Tres", "Bien", "DosA", "Dos", "fallo", "UnoA", "Uno",
        "Jugar1(31)", "Jugar1(24)", "Image2", "Barra1", "Barra2", "Salir", "Jugar", "Jugar1(23)", "Jugar1(0)", "Image1",
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(stacking_index(h.form(), order[i - 1]), stacking_index(h.form(), order[i])) << order[i - 1] << " over " << order[i];
    // The two overlaps among the tiles.
    EXPECT_LT(stacking_index(h.form(), "TreintayochoA"), stacking_index(h.form(), "Treintaycuatro"));
    EXPECT_LT(stacking_index(h.form(), "Dieciseis"), stacking_index(h.form(), "Doce"));
    // The list ranks Image1 only against the names in it; this makes it the lowest control of all.
    EXPECT_EQ(h.form().stacking().back()->name(), "Image1");
}

// The cover over the board lets everything beneath show: its stored dark-blue back is never drawn.
TEST(Form1, TaponCoversTheWindowAndShowsWhatLiesBeneath)
{
    GameHarness h;
    auto& tapon = h.label("Tapon");
    EXPECT_EQ(tapon.style().back_style, toolkit::BackStyle::Transparent);
    EXPECT_EQ(tapon.back_colour(), 0xC00000u);
    // Each edge may lie on the window's or beyond it. If one fell short, a strip of the board
    // would stay open to clicks while Tapon is shown.
    EXPECT_LE(tapon.rect().left, app::form1_rect.left);
    EXPECT_LE(tapon.rect().top, app::form1_rect.top);
    EXPECT_GE(tapon.rect().right(), app::form1_rect.right());
    EXPECT_GE(tapon.rect().bottom(), app::form1_rect.bottom());
}

TEST(Form1, TheLastDrawsNumberLiesBelowTheWindowAsStored)
{
    GameHarness h;
    toolkit::Rect const label1 = h.label("Label1").rect();
    EXPECT_EQ(label1.left, 240);
    EXPECT_EQ(label1.top, 14000);
    EXPECT_EQ(label1.width, 735);
    EXPECT_EQ(label1.height, 375);
}

TEST(Form1, EveryTileLiesInsideTheBoardAtItsPairsPlace)
{
    GameHarness h;
    for (auto const& pair : game::pairs) {
        // pair.tile becomes a std::string so that both entries have one type, which the braced
        // list needs. The two tiles of a pair differ in name and place but must share size and
        // image.
        for (auto const& [name, at] : { std::pair { std::string(pair.tile), pair.tile_at }, std::pair { pair.partner(), pair.partner_at } }) {
            auto& tile = h.picture(name);
            EXPECT_EQ(tile.rect().left, at.left) << name;
            EXPECT_EQ(tile.rect().top, at.top) << name;
            EXPECT_EQ(tile.rect().width, pair.size) << name;
            EXPECT_EQ(tile.image(), pair.image()) << name;
            EXPECT_LE(tile.rect().right(), 10095) << name;
            EXPECT_LE(tile.rect().bottom(), 7065) << name;
        }
    }
}

TEST(RulesText, IsOneCaptionOf872Characters)
{
    std::string text = game::rules_text();
    // The length is counted in characters, while size(), find() and substr() go by bytes, where á
    // and º take two each.
    EXPECT_EQ(toolkit::utf8::length(text), 872u);
    // Found at 0 means the text begins with this: 110 spaces, the 16 characters of the heading and
    // 59 spaces put the first underscore at offset 185.
    EXPECT_EQ(text.find(std::string(110, ' ') + "Reglas del juego" + std::string(59, ' ') + "_____________"), 0u);
    EXPECT_NE(text.find("habrás fallado" + std::string(56, ' ') + "5º- Por cada fallo"), std::string::npos);
    // 11 characters of words and 32 spaces make 43, each a single byte. On a shorter text substr
    // would throw.
    EXPECT_EQ(text.substr(text.size() - 43), "3 caramelos" + std::string(32, ' '));
}

}

namespace {

// Shows what the stacking order means for the pointer: control_at gives the topmost shown control,
// so hiding the upper tile hands the same point to the lower one.
TEST(Form1, OverlapSquaresGoToTheUpperTileWhileItIsShown)
{
    struct Overlap {
        toolkit::Point at;
        char const* upper;
        char const* lower;
    };
    for (auto [at, upper, lower] : { Overlap { { 8880 + 60, 4320 + 60 }, "TreintayochoA", "Treintaycuatro" },
             Overlap { { 3000 + 10, 1380 + 30 }, "Dieciseis", "Doce" } }) {
        GameHarness h;
        h.start_board();
        EXPECT_EQ(h.form().control_at(at)->name(), upper);
        h.form().control(upper).hide();
        EXPECT_EQ(h.form().control_at(at)->name(), lower);
    }
}

}
