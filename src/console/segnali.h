// Inside the POSIX console: the terminal given back on every way out of the
// program, and after a stop until it goes on (segnali_posix.cpp).
#pragma once

// Once, before anything changes the terminal: the handlers of the signals
// that end or stop the program, of its faults and, with the line editor, of
// a resize; and the same at exit. A signal that was ignored when the
// program started stays ignored (but for the faults).
void installaGestori(bool editor);
// What the way back must know: the program's colours are set; a pause's
// prompt is on the screen, to be written again after a stop; the closing
// pause has turned the paste marks off for good.
void coloriImpostati();
void pausaInCorso(bool inCorso);
void segniDiIncollaSpenti();
