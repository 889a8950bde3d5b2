// The program: builds the window Form1 and hands it to the window loop.
#include "app/embedded.h"
#include "app/form1.h"
#include "app/version.h"
#include "toolkit/sdl/window.h"

#ifdef GELMO_SEEDED_RANDOM
#    include <cstdlib>
#    include <random>

namespace {

// The test build's random source: seeded from GELMO_TEST_SEED, and deaf to reseeding from the
// clock, so a real-window test sees the same draws on every run.
class SeededRandom final : public toolkit::Random {
public:
    SeededRandom()
    {
        char const* seed = std::getenv("GELMO_TEST_SEED");
        m_engine.seed(seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1);
    }
    void reseed_from_clock() override { }
    float next_single() override { return static_cast<float>(m_engine() >> 8) * 0x1p-24f; }

private:
    std::mt19937 m_engine;
};

}
#endif

int main()
{
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts;
    toolkit::sdl::ImageLibrary images(app::embedded_file);
#ifdef GELMO_SEEDED_RANDOM
    SeededRandom random;
#else
    toolkit::SystemRandom random;
#endif
    app::Form1 form1(clock, fonts, random);
    return toolkit::sdl::run_window(form1.form(), fonts, images, { "gelmo", "program.ico" });
}
