// The toolkit's own semantics: hit testing, double clicks, timers, numbers in captions, word wrap.
#include "support/fixed_measure.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/number.h"
#include "toolkit/wrap.h"

#include <gtest/gtest.h>

TEST(Numbers, ToolkitPlaceholder) { EXPECT_EQ(toolkit::number_from_caption(""), 0); }
