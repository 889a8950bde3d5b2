// The match and prize sequences that acknowledge a matched pair.
#pragma once

namespace game {

struct Context;

void Timer3_Timer(Context&);
void Timer2_Timer(Context&);

}
