// The sequences that acknowledge a matched pair or a right answer: "¡Bien!", two draw requests and
// the hand-back. One sequence, run by three timers with numbers of their own.
#pragma once

namespace game {

struct Context;

enum class Acknowledged { Match, Prize, RightAnswer };

// One tick of the sequence of that kind.
void acknowledge(Context&, Acknowledged);

void Timer3_Timer(Context&);
void Timer2_Timer(Context&);

}
