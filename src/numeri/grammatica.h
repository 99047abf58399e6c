// The grammar of the values the reader takes, as pure functions over a span
// of text: the longest prefix of [p, q) that is a number of each kind. This
// is its one definition. The quick ways (decimale_comune.h,
// decimale_sedici.h, decimali_insieme.h) each take a subset of it, and give
// way to it for the rest: a change here changes them too, and
// fuzz/lettura_fuzz.cpp is the proof that they agree with it, value for
// value and stop for stop. What is said of a token it refuses, and of one
// it takes only part of (a comma, a second point), is in rifiuti.cpp; the
// longest token it reads, in lettura.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

// What a scan found. `aperto` tells that it met the end of the span, so that
// more text could make the number longer.
struct Prefisso {
    std::size_t lunghezza;
    bool aperto;
    bool malformato = false; // a number that cannot be read as one: refused whole
    // A decimal's value, gathered on the way: its significant digits as an
    // integer, scaled by ten to the power `scala`. `esatto` while no digit
    // was dropped for want of room.
    std::uint64_t mantissa = 0;
    int scala = 0;
    bool esatto = true;
};

// [+-]digits
Prefisso prefissoIntero(const char* p, const char* q);

// [+-](digits[.digits*] | .digits)([eE][+-]digits). An exponent marker with
// no digit after it spoils the whole number: "1e" is no 1 followed by an "e".
Prefisso prefissoDecimale(const char* p, const char* q);
