// The pseudo-random source the game draws from; tests give a scripted one.
#pragma once

#include <cstdint>
#include <random>

namespace toolkit {

class Random {
public:
    virtual ~Random() = default;
    virtual void reseed_from_clock() = 0;
    // The next number in [0, 1), in single precision.
    virtual float next_single() = 0;
};

class SystemRandom final : public Random {
public:
    void reseed_from_clock() override;
    float next_single() override;

private:
    std::mt19937 m_engine { 1 };
};

}
