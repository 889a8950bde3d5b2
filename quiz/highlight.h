// Hover colours of the three answers.
#pragma once

namespace game {
struct Context;
}

namespace quiz {

// The handlers take the context by reference, so the forward declaration above is enough for this
// header.
void R1_MouseMove(game::Context&);
void R2_MouseMove(game::Context&);
void R3_MouseMove(game::Context&);
void Pregunta_MouseMove(game::Context&);
void Fondopregunta1_MouseMove(game::Context&);
void Fondopregunta2_MouseMove(game::Context&);

}
