// The quick way to a float from many digits or a large power of ten: one
// product in double precision, which lies within a few of its last places
// of the exact value and so rounds to the same float, unless the exact
// value lies about as close to a tie between two floats. Such a value, and
// one beyond the normal floats, is the full conversion's (valoreDellaLibreria in
// decimale_comune.h), which this must equal wherever it gives a value.
#pragma once

#include <cstdint>

// `mantissa` (below 10^19) times ten to `scala`, with its sign, correctly
// rounded to a float; false, with nothing set, where the product cannot
// tell or the float would not be a normal one.
bool valoreDoppio(std::uint64_t mantissa, int scala, bool negativo, float& numero);
