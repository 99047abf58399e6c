// Inside the POSIX console: the terminal's modes, its keys, its description,
// and the line editor that reads typed lines when standard input and output
// are a terminal.
#pragma once

#include <cstddef>
#include <string_view>
#include <termios.h>

enum class Modo {
    originale, // as the program found it
    tasto,     // one key at a time, without echo
    riga,      // between two lines of the line editor: no echo
    editor,    // the line editor's own, which it sets itself while it reads a line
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

// The bytes of one key (an arrow, an accented letter) arrive together;
// a byte that takes longer to come belongs to another key.
constexpr int attesaSeguito = 100; // milliseconds

// Keys, read ahead and shared by the key wait and the line editor.
enum class Lettura { byte, scaduta, sveglia, fine, errore };
// Once, before any key is read; `aBlocchi` where all that is typed comes
// through here (the line editor reads it), else a byte at a time.
void preparaTastiera(bool aBlocchi);
// A source for the reader where the line editor is not used: what a key
// wait read ahead, then the terminal's own lines.
long leggiTerminale(char* dove, std::size_t posto);
// Wakes a wait that asked for it; for signal handlers.
void svegliaTastiera();
// The next byte, waiting at most `millisecondi` (-1: no limit); taken only
// with `prendi`. `svegliabile`: svegliaTastiera ends the wait.
Lettura prossimoByte(unsigned char& byte, int millisecondi, bool svegliabile, bool prendi = true);
// Whether bytes read from the terminal are still waiting to be taken.
bool tastiLetti();
// From now on bytes are read from the terminal one at a time: what is not
// taken stays in the terminal's own queue.
void lasciaIlResto();
// Waits until the terminal holds bytes that no read has taken, and says
// how many, reading none of them (0 at the end of input).
std::size_t tastiInCoda();
// Takes the mark of a paste's start or end where the next bytes are one.
bool marcaDiIncolla();
// Between a paste's start and its end.
bool inIncolla();
// More than one key's bytes (one character, or one escape sequence) have
// come at once: a paste without its marks. None of them is taken.
bool piuDiUnTasto();
// The terminal's answer to where the cursor is (asked with ESC [ 6 n), taken
// out of what is typed; false if none comes.
bool posizioneCursore(int& riga, int& colonna);

// Colours in the terminal's description; -1 without one.
int coloriDelTerminale(const char* term);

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

// Where the escape sequence that starts at testo[k] ends (or the text does).
inline std::size_t fineSequenza(std::string_view testo, std::size_t k)
{
    std::size_t fine = k + 1;
    while (fine < testo.size() && !sequenzaCompleta(testo.substr(k, fine - k)))
        ++fine;
    return fine;
}

// Bracketed paste, on with the line editor's first line and off on every
// way out: pasted text comes between the marks tastiera_posix.cpp takes out.
constexpr char sequenzaIncollaSi[] = "\033[?2004h";
constexpr char sequenzaIncollaNo[] = "\033[?2004l";
