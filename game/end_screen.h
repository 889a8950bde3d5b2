// The end check after the last pair, the end screen and its blinking stripes.
#pragma once

namespace app {
class Form1;
}

namespace game {

void Timer5_Timer(app::Form1&);
void Timer8_Timer(app::Form1&);

}
