// The quick way through a value, a subset of the grammar of grammatica.h that
// changes with it (fuzz/lettura_fuzz.cpp checks the two agree), in one pass
// over a span of text: white space, then a whole number token of the reader's
// grammar (an optional sign, digits with an optional point among them or
// after them, or a point and digits, an optional exponent), then white space,
// all before the end of the span; its value correctly rounded, as the full
// conversion gives it. Anything else (a comma, a letter, "1e", a token cut by
// the end of the span, a very long one, a value beyond the range of floats)
// is left to the reader's plain way, which gives the same value wherever this
// gives one, and its own message where this gives none. A value too small to
// be a normal float is taken here, as 0 or a subnormal.
#pragma once

// The end of the token taken from [p, fine), its value in `numero`; null,
// with nothing taken, where the text is not such a token.
const char* decimaleComune(const char* p, const char* fine, float& numero);
// The same, where the sixteen-byte way (decimale_sedici.h) has just been
// tried.
const char* decimaleOltreIlBreve(const char* p, const char* fine, float& numero);

// The value of the number [p, q) of the reader's grammar, correctly
// rounded, where it is one: false, with nothing set, beyond the range of
// floats. Below the normal floats it is 0 or a subnormal.
bool valoreDellaLibreria(const char* p, const char* q, float& numero);
