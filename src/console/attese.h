// Inside the POSIX console: the waits for one key, where standard input is
// a terminal (attese_posix.cpp). Pasted text is never a key.
#pragma once

// A pause's wait, and the wait after a result: one key, which no read ever
// sees.
void attendiUnTasto();
// The pause before the program ends: one key, and no byte beyond it, so
// that what comes after it is left for whoever reads the terminal next (the
// shell).
void attendiLUltimoTasto();
