// The game for real-window tests: the same program with its draws seeded from GELMO_TEST_SEED,
// so a test sees the same questions on every run.
#include "app/run.h"
#include "toolkit/random.h"

#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

// Deaf to reseeding from the clock, so the draws follow the seed alone.
class SeededRandom final : public toolkit::Random {
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    void reseed_from_clock() override { }
    float next_single() override { return static_cast<float>(m_engine() >> 8) * 0x1p-24f; }

private:
    std::mt19937 m_engine;
};

}

int main()
{
    char const* seed = std::getenv("GELMO_TEST_SEED");
    SeededRandom random(seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1);
    return app::run_gelmo(random);
}
