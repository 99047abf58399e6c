// Inside the POSIX console: the screen drawn again when a signal handler
// asked for it, in the program's own flow, never in the handler
// (ridisegno_posix.cpp).
#pragma once

#include <cstddef>

enum class Ridisegno {
    nessuno,
    finestra, // the window changed size: all of it is drawn again
    riga,     // back from a stop: the line being typed is drawn again, below what the shell wrote
};
// From a signal handler: asks for it, and wakes the wait for a key.
void chiediRidisegno(Ridisegno come);
// What was asked since it was last done.
Ridisegno ridisegnoChiesto();
void ridisegnoFatto();

// The window drawn again from the record of what the screen shows
// (schermata.h), at the size it has now: at a wait for a key, all of the
// record, the cursor left after it; under a line being typed, the record
// up to that line's start, leaving `righeDellaRiga` rows for the line, which
// the editor draws after. Whatever the terminal did with its rows, each
// row then shows once, none lost, none wiped, none doubled.
void ridisegnaFinestra();
void ridisegnaSopraLaRiga(std::size_t righeDellaRiga);
