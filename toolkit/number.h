// Whole numbers kept as caption text: empty reads 0, negatives carry a leading "-".
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// Reads a caption as a whole number. Empty text, and text that is not a number, read as 0.
long number_from_caption(std::string_view caption);

// The decimal text of a number: no leading zeros, no separators, "-" before a negative.
std::string caption_from_number(long number);

}
