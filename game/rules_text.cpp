// The rules text, assembled from its pieces: the runs of spaces wrap like text and so place the
// heading, its underline and each rule on a line of its own.
#include "game/rules_text.h"

#include <string_view>
#include <variant>

namespace game {

namespace {

struct Spaces {
    int count;
};

using Piece = std::variant<Spaces, std::string_view>;

constexpr Piece pieces[] = {
    Spaces { 110 },
    "Reglas del juego",
    Spaces { 59 },
    "_____________",
    Spaces { 113 },
    "1º- Deberás emparejar todos los dibujos",
    Spaces { 24 },
    "2º- Dispones de 50 caramelos",
    Spaces { 39 },
    "3º- Por cada acierto ganarás 5 caramelos",
    Spaces { 23 },
    "4º- Tendrás 15 segundos para emparejar dos",
    Spaces { 22 },
    "dibujos, si no lo consigues en ese tiempo",
    Spaces { 24 },
    "habrás fallado",
    Spaces { 56 },
    "5º- Por cada fallo, como penalización tendrás que",
    Spaces { 16 },
    "contestar una pregunta, si no la aciertas perderás",
    Spaces { 11 },
    "3 caramelos",
    Spaces { 32 },
};

struct Append {
    std::string& text;
    void operator()(Spaces spaces) const { text.append(spaces.count, ' '); }
    void operator()(std::string_view words) const { text.append(words); }
};

}

std::string rules_text()
{
    std::string text;
    for (auto const& piece : pieces)
        std::visit(Append { text }, piece);
    return text;
}

}
