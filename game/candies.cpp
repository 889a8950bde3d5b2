// The candy recount.
#include "game/candies.h"

#include "app/form1.h"

namespace game {

void recount_candies(app::Form1& form1, toolkit::Label& target)
{
    start_recount(target);
    finish_recount(form1, target);
}

void start_recount(toolkit::Label&)
{
}

void finish_recount(app::Form1&, toolkit::Label&)
{
}

}
