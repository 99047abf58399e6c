// Inside the POSIX console: the line editor that reads typed lines when
// standard input and output are a terminal (riga_posix.cpp).
#pragma once

#include <cstddef>

// The line editor: prepared once, when the terminal turns out to be one
// that it can drive; a source for the reader, the next piece of a typed
// line; and, from a signal handler, word that the line must be drawn
// again (the window changed, or the program comes back from a stop).
void preparaRiga();
long leggiRiga(char* dove, std::size_t posto);
void ridisegnaRiga();
// The same after a stop: below what the shell wrote meanwhile, on a row of
// its own.
void riprendiRiga();
// Whether the editor has read a line yet.
bool rigaAvviata();
