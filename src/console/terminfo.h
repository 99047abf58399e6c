// Inside the POSIX console: the terminal's description (terminfo_posix.cpp).
#pragma once

// Colours in the terminal's description; -1 without one.
int coloriDelTerminale(const char* term);
