// A random source that gives the numbers a test scripts, then a fixed cycle.
#pragma once

#include "toolkit/random.h"

#include <deque>

namespace testing_support {

class ScriptedRandom final : public toolkit::Random {
public:
    void script(std::initializer_list<float> values) { m_values.insert(m_values.end(), values); }
    void reseed_from_clock() override { ++m_reseeds; }
    float next_single() override
    {
        if (!m_values.empty()) {
            float value = m_values.front();
            m_values.pop_front();
            return value;
        }
        // Once the script runs out, a full-period walk over the hundred entries: 37 is prime to 100.
        m_step = (m_step + 37) % 100;
        return static_cast<float>(m_step) / 100.0f + 0.001f;
    }
    int reseeds() const { return m_reseeds; }

private:
    std::deque<float> m_values;
    int m_step { 0 };
    int m_reseeds { 0 };
};

}
