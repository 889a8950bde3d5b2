// The end check after the last pair, the end screen and its blinking stripes.
#pragma once

namespace game {

struct Context;

void Timer5_Timer(Context&);
void Timer8_Timer(Context&);

}
