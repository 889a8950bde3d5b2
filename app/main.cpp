// The program: the game in its window, its draws seeded from the clock.
#include "app/run.h"
#include "app/version.h"
#include "toolkit/random.h"

int main()
{
    toolkit::SystemRandom random;
    return app::run_gelmo(random);
}
