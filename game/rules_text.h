// The rules text of the rules panel: one caption whose runs of spaces put each line in its place.
#pragma once

#include <string>

namespace game {

std::string rules_text();

}
