// Inside the reader: the input, read ahead in one large buffer, where the
// values are taken from.
#pragma once

#include <cstddef>

// Room for many values read ahead, parsed together where they can be.
inline constexpr std::size_t capienzaIngresso = 1 << 20;

struct Ingresso {
    char* testo;           // capienzaIngresso bytes
    std::size_t inizio;    // first byte not yet taken
    std::size_t occupati;  // end of what has been read
    bool esaurito;         // standard input has ended
};
extern Ingresso ingresso;

// Reads more input behind what is still buffered; false once input has
// ended. Input that cannot be read ends the program with status 1.
bool riempi();
// Skips white space; false when input ends first.
bool saltaSpazi();

// Whether values may be read in large blocks: standard input is the source,
// and a file or a pipe large enough to hold much at once, never a person
// typing.
bool aBlocchi();
// Reads what has come in by now, without waiting for more, up to a full
// buffer.
void prendiArrivato();
