// The value of digits and a power of ten where both are exact floats.
#pragma once

#include <cstdint>

// `mantissa` times ten to `scala`, with its sign, where most typed numbers
// lie: the digits at most 2^24 and the power at most 10 either way. False,
// with nothing set, elsewhere: the full conversion's to do.
bool valoreEsatto(std::uint64_t mantissa, int scala, bool negativo, float& numero);
