// Inside the POSIX console: the terminal's modes, and the line editor that
// reads typed lines when standard input and output are a terminal.
#pragma once

#include <cstddef>
#include <string_view>

enum class Modo {
    originale, // as the program found it
    tasto,     // one key at a time, without echo
    riga,      // the line editor's own, set and kept by the editor itself
};

// The one place the program's idea of the terminal's mode changes; for the
// line editor's mode it only tells the signal handlers that the editor may
// have changed it.
void impostaModo(Modo modo);

// Once, when the terminal turns out to be one the editor can drive.
void preparaRiga();

// A source for the reader: the next piece of a line typed in the editor.
long leggiRiga(char* dove, std::size_t spazio);

// Whether `sequenza`, which starts with ESC, is a whole escape sequence:
// ESC "[", parameters and a final byte from 0x40 to 0x7E (arrows, function
// keys, colours); ESC "O" and one byte (keys in application mode); ESC and
// any other byte (Alt with a key).
inline bool sequenzaCompleta(std::string_view sequenza)
{
    if (sequenza.size() < 2)
        return false;
    if (sequenza[1] == '[')
        return sequenza.size() > 2 && sequenza.back() >= 0x40 && sequenza.back() <= 0x7E;
    return sequenza[1] != 'O' || sequenza.size() > 2;
}
