// Inside the POSIX console: the terminal's modes (modo_posix.cpp).
#pragma once

#include <termios.h>

enum class Modo {
    originale,  // as the program found it
    tasto,      // one key at a time, without echo
    traLeRighe, // between two lines of the line editor: no echo
    editor,     // the line editor's own, which it sets itself while it reads a line
};

// Once, with the mode the terminal is in at start (modo_posix.cpp).
void preparaModi(const termios& originale);
// The one place the program's idea of the terminal's mode changes.
void impostaModo(Modo modo);
// For the signal handlers (async-signal-safe): the mode found at start,
// given back if it was changed; before a stop, the mode it interrupts,
// kept; after it, given back.
void modoOriginaleSubito();
void ricordaModoSospeso();
void riprendiModoSospeso();
