// Inside the reader: what it says about a token it does not take as it
// stands.
#pragma once

#include "dialogo.h"

#include <string_view>

// Skips the token at the start of the input, up to the next white space, and
// says on standard error why it was not taken, and, inside a matrix, which
// element the next value fills.
void rifiuta(const char* motivo, const Elemento* elemento);

// "2.5" as a dimension, "1.5.5" or "1,5" as a value: the number is the
// longest prefix, and the rest is left for the next read, as the classic
// conventions have it; but whoever wrote it meant one number, and is told
// so at once, before the value is used. `testoPreso` is the text just taken.
void avvisaPreso(std::string_view testoPreso, bool dimensione);
