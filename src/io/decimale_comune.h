// The quick way through the token that most values are: white space, an
// optional sign, at most 19 digits with an optional point among them, an
// optional exponent, and white space after it; in one pass, the value
// rounded as the full conversion rounds it. Anything else (a longer number,
// a comma, a letter, a value that needs the full conversion, the end of the
// text in sight) is left to the reader's plain way, which must give the
// same value wherever this gives one.
#pragma once

#include <cstdint>

// The end of the token taken from [p, fine), its value in `numero`; null,
// with nothing taken, where the text is not such a token.
const char* decimaleComune(const char* p, const char* fine, float& numero);

// The powers of ten that single precision holds exactly: a product or a
// quotient of one and digits up to 2^24 is rounded once, correctly.
inline constexpr float potenzeEsatte[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// `mantissa` times ten to `scala`, with its sign, where most typed numbers
// lie: the digits at most 2^24 and the power at most 10 either way. False,
// with nothing set, elsewhere: the full conversion's to do.
bool valoreEsatto(std::uint64_t mantissa, int scala, bool negativo, float& numero);
