// The hidden counters keep their numbers as captions: read as a number, written back as decimal text.
#pragma once

#include "toolkit/label.h"

namespace game {

inline void add_to(toolkit::Label& counter, long amount)
{
    counter.set_number(counter.number() + amount);
}

inline void count_up(toolkit::Label& counter)
{
    add_to(counter, 1);
}

}
