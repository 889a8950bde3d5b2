// The stored description of Form1: every control with its stored properties, in stacking order
// from the top down, and the nine timers.
#include "app/form1.h"
#include "game/board.h"
#include "game/rules_text.h"

#include <string>

namespace app {

using namespace toolkit;

namespace {

// Each helper below appends controls to the form in call order, and that order is the stacking:
// what is added first lies on top. describe_form1 calls them from the topmost screen down to the
// background, so moving a line changes what covers what. Game state is kept here too, in captions
// and shown flags of labels placed beneath the window. The control and timer names are the keys by
// which attach_handlers finds them, so the description must be complete before handlers are
// attached.
enum class Visibility { Shown, Hidden };
// A type apart from Visibility, so that the two neighbouring arguments of picture cannot be
// swapped without a compile error.
enum class Enabled { Yes, No };
constexpr auto Shown = Visibility::Shown;
constexpr auto Hidden = Visibility::Hidden;

// The face names in these five helpers are the keys of the substitutes table in app/typefaces.cpp;
// a name changed here must be changed there as well.
Font tahoma(double pt, Weight weight = Weight::Regular) { return { "Tahoma", pt, weight }; }
Font amelia(double pt) { return { "Amelia BT", pt, Weight::Regular }; }
Font comic(double pt) { return { "Comic Sans MS", pt, Weight::Regular }; }
Font vag_rounded_bold(double pt) { return { "VAGRounded BT", pt, Weight::Bold }; }
Font scruff_bold(double pt) { return { "Scruff LET", pt, Weight::Bold }; }

// The white back is only a filler for the field, since a transparent label does not draw it.
LabelStyle transparent(Font font, Colour fore, Alignment alignment = Alignment::Left, AutoSize auto_size = AutoSize::Off)
{
    return { std::move(font), fore, 0xFFFFFF, BackStyle::Transparent, alignment, auto_size };
}

LabelStyle opaque(Font font, Colour fore, Colour back, Alignment alignment = Alignment::Left)
{
    return { std::move(font), fore, back, BackStyle::Opaque, alignment, AutoSize::Off };
}

// Labels below the window keep numbers and flags; only their caption and shown state matter.
constexpr double out_of_view = 14000;
// A top of 14000 is well past the window's height of 7065, so these labels can count as shown
// without being seen.
LabelStyle counter_style() { return opaque(tahoma(8.25), 0x000000, 0xFFFFFF); }

// Returns the label the form now holds, so a caller can set what few labels need, such as the
// pointer and tooltip of Pimbal.
Label& label(Form& form, std::string name, Rect rect, LabelStyle style, std::string caption, Visibility visibility)
{
    auto& added = form.add<Label>(std::move(name), rect, std::move(style), std::move(caption));
    added.set_shown(visibility == Visibility::Shown);
    return added;
}

// All counters share one box, which is harmless out of view. The caption is the stored value, so
// it starts as text: "0", or empty for Caramelos3.
void counter(Form& form, std::string name, std::string caption)
{
    label(form, std::move(name), { 0, out_of_view, 1215, 255 }, counter_style(), std::move(caption), Shown);
}

// The image is a file name for embedded_file, which answers an unknown name with empty bytes and
// not with an error, so a misspelling does not show up at compile time.
Picture& picture(Form& form, std::string name, Rect rect, std::string image, Visibility visibility, Enabled enabled = Enabled::Yes)
{
    auto& added = form.add<Picture>(std::move(name), rect, std::move(image));
    added.set_shown(visibility == Visibility::Shown);
    added.set_enabled(enabled == Enabled::Yes);
    return added;
}

void shape(Form& form, std::string name, Rect rect, Colour colour)
{
    form.add<Shape>(std::move(name), rect, colour, colour).set_shown(false);
}

// The title letters: each its own auto-sized label, placed by its left edge alone.
struct TitleLetter {
    // Becomes the number in the control's name and sets the stacking, but not the reading order:
    // "m" has index 1 and stands at 6000, just right of "i", index 10, at 5760.
    int index;
    char const* letter;
    int left;
    int top;
    Colour colour;
};

// Letter boxes are 960 tall, so the first row's end at 2400, clear of the second row at 2520.
constexpr int row1 = 1440;
constexpr int row2 = 2520;

// Rows are looked up by index, so their order here is free (25 stands before 26). Indices must be
// unique, or two labels would get the same name; 23 is left out because the credits line takes it.
constexpr TitleLetter title_letters[] = {
    { 0, "J", 1680, row1, 0xC00000 },
    { 1, "m", 6000, row1, 0xFF8080 },
    { 2, "u", 2040, row1, 0xFFC0FF },
    { 3, "e", 2400, row1, 0xC0FFFF },
    { 4, "g", 2760, row1, 0x008000 },
    { 5, "a", 3120, row1, 0x004080 },
    { 6, "c", 3840, row1, 0xFFFF80 },
    { 7, "o", 4200, row1, 0xC000C0 },
    { 8, "n", 4560, row1, 0x80FF80 },
    { 9, "P", 5280, row1, 0x008000 },
    { 10, "i", 5760, row1, 0x80C0FF },
    { 11, "b", 6360, row1, 0x800080 },
    { 12, "a", 6720, row1, 0xFFFFC0 },
    { 13, "l", 7080, row1, 0xC0C0FF },
    { 14, "a", 7800, row1, 0xFF8080 },
    { 15, "l", 8040, row1, 0xC000C0 },
    { 16, "j", 1920, row2, 0x008000 },
    { 17, "g", 2880, row2, 0x008080 },
    { 18, "u", 2160, row2, 0xFFFFC0 },
    { 19, "e", 2520, row2, 0xC000C0 },
    { 20, "o", 3240, row2, 0x0080FF },
    { 21, "G", 4004, row2, 0xC000C0 },
    { 22, "e", 4482, row2, 0xC0E0FF },
    { 24, "l", 4842, row2, 0xFFFF00 },
    { 25, "o", 5562, row2, 0x800080 },
    { 26, "m", 5202, row2, 0x8080FF },
    { 27, "r", 6960, row2, 0x008000 },
    { 28, "i", 7680, row2, 0xFF00FF },
    { 29, "d", 7320, row2, 0xC0FFFF },
    { 30, "u", 6600, row2, 0xFF8080 },
    { 31, "v", 6360, row2, 0x00FF00 },
};

constexpr char const* credits_line = "Un juego de Gelmo Vurdi";

// Adds the labels from highest to lowest, both included, so higher indices lie above lower ones.
// The range is a parameter because the title is split in two, with other controls stacked between
// the halves.
void title_letters_from(Form& form, int highest, int lowest)
{
    for (int index = highest; index >= lowest; --index) {
        // The credits line shares the letters' naming but has its own font, width and centring, so
        // it is built here instead of from the table.
        if (index == 23) {
            label(form, "Jugar1(23)", { 3945, 3960, 2610, 270 },
                transparent(tahoma(11.25), 0xC00000, Alignment::Centre, AutoSize::On), credits_line, Shown);
            continue;
        }
        for (auto const& letter : title_letters) {
            if (letter.index != index)
                continue;
            // The size is only a start, as auto-sizing fits the label to its letter. The casts are
            // needed because braces refuse an int that is not a constant where a double is
            // expected.
            label(form, "Jugar1(" + std::to_string(index) + ")", { double(letter.left), double(letter.top), 360, 960 },
                transparent(scruff_bold(36), letter.colour, Alignment::Left, AutoSize::On), letter.letter, Shown);
        }
    }
}

// The tiles, from the top of the stacking down: a later pair lies above an earlier one, a
// partner tile above its own pair's first tile. The board messages and the countdown stand
// among them so that only the tiles they must cover lie below them.
void tiles(Form& form)
{
    // Pairs are numbered from 1 and the array from 0, hence n - 1. Counting down puts the last
    // pair on top.
    for (int n = game::pair_count; n >= 1; --n) {
        auto const& pair = game::pairs[n - 1];
        double size = pair.size;
        picture(form, pair.partner(), { double(pair.partner_at.left), double(pair.partner_at.top), size, size },
            pair.image(), Hidden);
        picture(form, std::string(pair.tile), { double(pair.tile_at.left), double(pair.tile_at.top), size, size },
            pair.image(), Hidden);
        // Added after pair 7's pictures, so these lie under pairs 7 and up and over pairs 6 to 1.
        if (n == 7) {
            counter(form, "Contadortimer6", "0");
            label(form, "Tiempo", { 240, 3240, 1440, 495 }, transparent(amelia(21.75), 0x0040C0), "¡Tiempo!", Hidden);
            label(form, "Contadortimer4", { 660, 5120, 615, 495 },
                transparent(tahoma(20.25, Weight::Bold), 0xFF0000, Alignment::Centre), "15", Hidden);
        }
        // By the same rule this message covers pairs 2 and 1 only, and the one at n == 2 covers
        // pair 1 only.
        if (n == 3) {
            counter(form, "Contadortimer3", "0");
            label(form, "Bien", { 360, 3120, 1455, 615 }, transparent(amelia(27.75), 0x00FFFF), "¡Bien!", Hidden);
        }
        if (n == 2) {
            label(form, "fallo", { 320, 3100, 1215, 615 }, transparent(amelia(27.75), 0x008000), "¡Fallo!", Hidden);
            counter(form, "B", "0");
        }
    }
}

// Captions come first, then the click areas and shapes, and the panel findibujos last, so that it
// backs everything else here.
void end_and_game_over_screens(Form& form)
{
    auto comic_text = [](double pt) { return transparent(comic(pt), 0xC00000, Alignment::Centre); };
    label(form, "intentarlo", { 3240, 3240, 4935, 615 }, comic_text(20.25), "Puedes volver a intentarlo", Hidden);
    label(form, "hasperdido", { 2460, 2280, 6375, 735 }, comic_text(20.25), "¡Has perdido todos los caramelos!", Hidden);
    label(form, "oh", { 3760, 1320, 3735, 735 }, comic_text(24), "¡OOOOOOOOH!", Hidden);
    counter(form, "Contadortimer9", "0");
    counter(form, "Caramelos3", "");
    label(form, "Labelsalir", { 6660, 5220, 975, 495 }, comic_text(20.25), "Salir", Hidden);
    label(form, "Labeljugar", { 3600, 5220, 1095, 615 }, comic_text(20.25), "Jugar", Hidden);
    // This label and the next have exactly the boxes of the two shapes below them; move or resize
    // each with its shape.
    label(form, "Label2salir", { 6360, 5160, 1575, 735 }, transparent(tahoma(8.25), 0x000000), "", Hidden);
    label(form, "Label2jugar", { 3360, 5160, 1575, 735 }, transparent(tahoma(8.25), 0x000000), "", Hidden);
    shape(form, "Finalsalir", { 6360, 5160, 1575, 735 }, 0xFFC0C0);
    shape(form, "Nuevojuego", { 3360, 5160, 1575, 735 }, 0xFFC0C0);
    // A stripe is an empty label whose opaque back is the drawing. All five are centred on 5647.5,
    // the middle of the panel: 4200 + 2895 / 2 and 4560 + 2175 / 2 both give it.
    auto stripe = [&](std::string name, Rect rect) { label(form, std::move(name), rect, opaque(tahoma(8.25), 0x000000, 0xC00000), "", Hidden); };
    stripe("Findibujos8", { 4200, 4200, 2895, 75 });
    stripe("Findibujos9", { 4560, 4080, 2175, 75 });
    counter(form, "Contadortimer8", "0");
    stripe("Findibujos7", { 4560, 4560, 2175, 75 });
    stripe("Findibujos6", { 4200, 4440, 2895, 75 });
    stripe("Findibujos5", { 3960, 4320, 3375, 75 });
    label(form, "Findibujos4", { 5760, 3240, 2055, 615 }, comic_text(20.25), "caramelos", Hidden);
    // Starts empty and is filled in play; a game with every pair matched ends with "360" here.
    label(form, "Caramelos2", { 4800, 3240, 975, 615 }, comic_text(20.25), "", Hidden);
    label(form, "Findibujos3", { 3480, 3240, 1335, 615 }, comic_text(20.25), "Tienes", Hidden);
    label(form, "Findibujos2", { 2760, 2280, 5775, 735 }, comic_text(20.25), "¡Has llegado al final del juego!", Hidden);
    label(form, "Findibujos1", { 4200, 1320, 2895, 735 }, comic_text(24), "¡Felicidades!", Hidden);
    counter(form, "Contadorpreg", "0");
    label(form, "findibujos", { 2040, 960, 7215, 5295 }, opaque(comic(24), 0xC00000, 0xC0FFFF), "  ", Hidden);
}

// Ayuda2 reaches 120 units beyond Ayuda on every side (1920 against 2040, 7455 against 7215) and
// lies under it, so only a border shows. Ayuda3 and Ayuda4 overlap in one corner, with Ayuda4 on
// top.
void rules_panel(Form& form)
{
    label(form, "Ayuda4", { 7860, 5780, 1335, 375 }, transparent(tahoma(18), 0xC00000), "CERRAR", Hidden);
    label(form, "Ayuda3", { 8060, 5760, 1095, 375 }, transparent(tahoma(18), 0xC00000), "JUGAR", Hidden);
    label(form, "Ayuda", { 2040, 960, 7215, 5295 }, opaque(tahoma(14.25), 0xC00000, 0xFFFFFF), game::rules_text(), Hidden);
    label(form, "Ayuda2", { 1920, 840, 7455, 5535 }, opaque(tahoma(18), 0xC00000, 0xC00000), "  ", Hidden);
}

void pause_menu(Form& form)
{
    auto item = opaque(tahoma(20.25), 0xC00000, 0xC0FFFF, Alignment::Centre);
    label(form, "Pimbal4", { 3960, 3360, 3375, 495 }, item, "Continuar jugando", Hidden);
    label(form, "Pimbal5", { 4320, 3960, 2655, 495 }, item, "Dejar de jugar", Hidden);
    label(form, "Pimbal3", { 4095, 2760, 3060, 495 }, item, "Reglas del juego", Hidden);
    label(form, "Pimbal2", { 5760, 2160, 1935, 495 }, item, "caramelos!", Hidden);
    label(form, "Pimbal1", { 3600, 2160, 1335, 495 }, item, "¡Tienes", Hidden);
    counter(form, "Contadortimer5", "0");
    counter(form, "Contadortimer2", "0");
    counter(form, "Contadordibujos", "0");
    counter(form, "Caramelosfallo", "0");
    // An empty, transparent label over the upper part of Image2, which is itself disabled; this
    // label carries the click, the pointer and the tooltip.
    auto& pimbal = label(form, "Pimbal", { 700, 3840, 495, 615 }, transparent(tahoma(8.25), 0x000000), "", Hidden);
    pimbal.set_pointer(MousePointer::ArrowQuestion);
    pimbal.set_tooltip("Haz Click");
    // Fits the gap between Pimbal1, ending at 4935, and Pimbal2, starting at 5760, so the three
    // read as one sentence.
    label(form, "Caramelos", { 4960, 2160, 735, 495 }, item, "", Hidden);
}

void prize_and_question_panels(Form& form)
{
    auto prize_text = opaque(amelia(27.75), 0x008000, 0xC0FFFF);
    label(form, "PREMIO2", { 2800, 3360, 5655, 615 }, prize_text, "¡HAS GANADO 2 CARAMELOS!", Hidden);
    label(form, "premio1", { 4720, 2400, 1815, 615 }, prize_text, "¡PREMIO!", Hidden);
    // The boxes start 105 wide with no caption and rely on auto-sizing to fit the text set later.
    auto answer = transparent(tahoma(12), 0x800000, Alignment::Centre, AutoSize::On);
    label(form, "R3", { 5520, 4200, 105, 285 }, answer, "", Hidden);
    label(form, "R2", { 5520, 3720, 105, 285 }, answer, "", Hidden);
    label(form, "R1", { 5520, 3240, 105, 285 }, answer, "", Hidden);
    label(form, "Pregunta", { 2400, 2280, 6495, 975 }, transparent(tahoma(12), 0x800000, Alignment::Centre), "", Hidden);
    label(form, "Fondopregunta2", { 2280, 1920, 6735, 3015 }, opaque(amelia(27.75), 0xC00000, 0xC0FFFF), "", Hidden);
    label(form, "Fondopregunta1", { 2160, 1800, 6975, 3255 }, opaque(tahoma(8.25), 0x000000, 0xC00000), "", Hidden);
    auto cover = transparent(tahoma(8.25), 0x000000);
    cover.back = 0xC00000; // stored, and never drawn: the back is transparent
    // Spans the whole window. Being added after the panels and before the tiles, it lies over the
    // board and under the questions and prizes when shown.
    label(form, "Tapon", { 0, 0, 10095, 7095 }, cover, "", Hidden);
}

void asked_flags(Form& form)
{
    for (int index = 100; index >= 0; --index) {
        // The left edge wraps every 30 labels: index 100 gives 240 + 255 * 10 = 2790, and index 30
        // is back at 240. Only index 0 starts hidden.
        label(form, "A(" + std::to_string(index) + ")", { 240.0 + 255 * (index % 30), out_of_view, 255, 255 },
            counter_style(), std::to_string(index), index == 0 ? Hidden : Shown);
    }
    label(form, "Label1", { 240, out_of_view, 735, 375 }, counter_style(), "", Shown);
}

void timers(Clock& clock)
{
    struct Setting {
        char const* name;
        Millis interval;
        bool on;
    };
    // Only Timer1 is enabled from the start; the others wait until something enables them.
    constexpr Setting settings[] = {
        { "Timer1", 5, true }, { "Timer2", 60, false }, { "Timer3", 60, false },
        { "Timer4", 600, false }, { "Timer5", 60, false }, { "Timer6", 60, false },
        { "Timer7", 60, false }, { "Timer8", 60, false }, { "Timer9", 60, false },
    };
    for (auto const& setting : settings)
        clock.add_timer(setting.name, setting.interval).set_enabled(setting.on);
}

}

void describe_form1(Form& form)
{
    // The button is a window of its own, above every other control, and below the window's edge.
    form.add<Button>("Command1", Rect { 240, out_of_view, 1215, 375 }, "Preguntas", DefaultButton::Yes);
    end_and_game_over_screens(form);
    picture(form, "Mellu", { 2520, 2160, 1200, 900 }, "prize.gif", Hidden);
    rules_panel(form);
    pause_menu(form);
    prize_and_question_panels(form);
    tiles(form);
    title_letters_from(form, 31, 24);
    asked_flags(form);
    picture(form, "Image2", { 360, 3720, 1185, 3060 }, "mascot.gif", Shown, Enabled::No);
    // The two bars frame the credits line: this one ends at 3875, the line runs from 3960 to 4230,
    // and the second bar starts at 4320.
    picture(form, "Barra1", { 3840, 3800, 2820, 75 }, "bar.bmp", Shown, Enabled::No);
    picture(form, "Barra2", { 3840, 4320, 2820, 75 }, "bar.bmp", Shown, Enabled::No);
    label(form, "Salir", { 4680, 5640, 1190, 645 }, transparent(vag_rounded_bold(26.25), 0xFF00FF), "Salir", Shown);
    label(form, "Jugar", { 4560, 4920, 1460, 645 }, transparent(vag_rounded_bold(26.25), 0x008080), "Jugar", Shown);
    title_letters_from(form, 23, 0);
    // Must stay the last control added: it fills the window and would cover whatever came after
    // it.
    picture(form, "Image1", { 0, 0, 10095, 7080 }, "background.bmp", Shown);
    timers(form.clock());
}

}
