// Inside the POSIX console: the line editor that reads typed lines when
// standard input and output are a terminal (riga_posix.cpp).
#pragma once

#include <cstddef>

// The line editor: prepared once, when the terminal turns out to be one
// that it can drive; a source for the reader, the next piece of a typed
// line. It draws the screen again where it is asked to (ridisegno.h).
void preparaRiga();
long leggiRiga(char* dove, std::size_t posto);
// Whether the editor has read a line yet.
bool rigaAvviata();
