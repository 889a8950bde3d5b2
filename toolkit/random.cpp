// The pseudo-random source of the real program.
#include "toolkit/random.h"

#include <chrono>

namespace toolkit {

void SystemRandom::reseed_from_clock()
{
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

float SystemRandom::next_single()
{
    // 24 random bits make every float in [0, 1) on a grid of 2^-24, and never 1.
    return static_cast<float>(m_engine() >> 8) * 0x1p-24f;
}

}
