// Inside the POSIX console: keys from the terminal, read ahead and shared by
// the key wait and the line editor, paste marks and the terminal's answers
// taken out of them (tastiera_posix.cpp).
#pragma once

#include <cstddef>
#include <string>

// The bytes of one key (an arrow, an accented letter) arrive together;
// a byte that takes longer to come belongs to another key.
constexpr int attesaSeguito = 100; // milliseconds

enum class Lettura { byte, scaduta, sveglia, fine, errore };
// Once, before any key is read; `aBlocchi` where all that is typed comes
// through here (the line editor reads it), else a byte at a time.
void preparaTastiera(bool aBlocchi);
// A source for the reader where the line editor is not used: what a key
// wait read ahead, then the terminal's own lines.
long leggiTerminale(char* dove, std::size_t posto);
// Wakes a wait that asked for it; for signal handlers.
void svegliaTastiera();
// The next byte, waiting at most `millisecondi` (-1: no limit), not yet
// taken; with Attesa::svegliabile, svegliaTastiera ends the wait.
enum class Attesa { sorda, svegliabile };
Lettura guardaByte(unsigned char& byte, int millisecondi, Attesa attesa = Attesa::sorda);
// Takes the byte guardaByte has just given.
void prendiByte();
// The bytes of the key whose first byte `primo` has just been taken: with
// the rest of its escape sequence (ESC [ ... final byte, ESC O and a byte,
// ESC and a byte) or of its UTF-8 character, each taken as it comes, within
// attesaSeguito of the one before. A byte that is no part of it is left.
std::string tastoIntero(unsigned char primo);
// Whether bytes read from the terminal are still waiting to be taken.
bool tastiLetti();
// From now on bytes are read from the terminal one at a time: what is not
// taken stays in the terminal's own queue.
void lasciaIlResto();
// Waits until the terminal holds bytes that no read has taken, and says
// how many in `quanti`, reading none of them (0 at the end of input); or
// until svegliaTastiera.
Lettura tastiInCoda(std::size_t& quanti);
// Takes the mark of a paste's start or end where the next bytes are one.
bool marcaDiIncolla();
// Between a paste's start and its end.
bool inIncolla();
// More than one key's bytes (one character, or one escape sequence) have
// come at once: a paste without its marks. None of them is taken.
bool piuDiUnTasto();
