// The match and prize sequences that acknowledge a matched pair.
#pragma once

namespace app {
class Form1;
}

namespace game {

// How many pairs began or joined the run of each sequence now under way; a run's end counts them
// and sets its number back to 0. A new game stops the runs and sets both to 0, so they count nothing.
struct RunPairs {
    int match { 0 };
    int prize { 0 };
};

void Timer3_Timer(app::Form1&);
void Timer2_Timer(app::Form1&);

}
