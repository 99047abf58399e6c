// Inside the reader: standard input as the system has it, for the input
// buffer (ingresso.cpp): what kind of channel it is, what has come on it by
// now, and, at the end, its offset given back. One file per platform
// (canale_ingresso_posix.cpp, canale_ingresso_windows.cpp).
#pragma once

#include <cstddef>

// Standard input itself: at most `posto` bytes into `dove`; how many, 0 at
// its end, -1 on an error that errno tells.
long leggiStandard(char* dove, std::size_t posto);

// Whether bytes have come on standard input that a read would return at once.
bool ingressoPronto();

// Whether standard input can be read in large blocks, never a person typing:
// a regular file, or a pipe that holds `capienza` bytes (raised to that
// where the system lets it, never lowered). Decided at the first call.
bool ingressoCapiente(std::size_t capienza);

// What has come on standard input by now, without waiting, into
// [dove, dove + posto): a large regular file read on every core at once, each
// thread its own piece (pread), its offset moved as one read would move it;
// anything else read while bytes are there. How many bytes; `finito` once
// input has ended. An error stops it, for the plain read to say.
std::size_t leggiArrivato(char* dove, std::size_t posto, bool& finito);

// A regular file on standard input gets its offset back by `nonUsati` bytes,
// the ones read ahead and never used.
void restituisciIngresso(std::size_t nonUsati);
