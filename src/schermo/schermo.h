// The screen: the one place in the program's own code that writes to
// standard output and standard error (the line editor draws its line
// itself, and says so; on Windows the command interpreter's commands write
// theirs). It knows what stands on the terminal's current line, whether
// standard error shows on the same screen as standard output, how wide the
// window is, and it draws and erases the line that says how far long work
// is. Above it, the dialogue collects its output and hands it here.
#pragma once

#include "messaggi.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every line the program writes on standard error starts with.
inline constexpr char prefissoDelProgramma[] = "matrici: ";

// Decided once, at start, by the console; before it, nothing is shared and
// no progress is shown.
struct Vista {
    bool stessoSchermo;  // standard error shows on the same screen as standard output
    bool calcolo;        // standard error shows the computation's progress
    bool lettura;        // and the reading's (not while a person types the values)
    bool invitoRipetuto; // no line editor asks again for a value after a message:
                         // ripetiInvito writes the question again, on standard error
};
void preparaSchermo(const Vista& vista);

// Writes all of `testo` to standard output; 0, or the errno of the write
// that failed. The progress line goes first, where it shares the screen.
int scriviUscita(std::string_view testo);
// Straight to standard output, for escape sequences and the like: what the
// current line holds is not changed. Async-signal-safe.
void scriviSubito(std::string_view testo);
// `riga` on standard error, as a line of the program's own: after the
// prefix, and on a shared screen on a line of its own.
void scriviMessaggio(std::string_view riga);

// The text on the screen's current line: what came after the last line end
// or carriage return written.
std::string_view rigaInCorso();
// Whether that text stands on the screen, the cursor after it (not when it
// is only the question a line editor is to show again after a message).
bool rigaSulloSchermo();
// A line editor has drawn the current line, with that text first; `eco`:
// what it left there after the line typed.
void rigaMostrata(std::string_view eco = {});
// The cursor has gone to a new line by other means (the Enter of a typed
// line).
void nuovaRiga();
// After a message about a value being read: the text that the line had
// when the value was asked for is what a line editor shows again before the
// next typed line, or what is written again here.
void ripetiInvito();

// The columns of the window: standard output's terminal, else standard
// error's; 80 where neither says. And its rows; 24 where neither says.
int larghezzaFinestra();
int altezzaFinestra();

// Long work says how far it is on standard error, on one line rewritten in
// place, once it has lasted a second (or the milliseconds that the
// environment variable MATRICI_AVANZAMENTO says, 0 to 60000), a few times a
// second.
enum class Attivita { calcolo, lettura };
// `totale` steps of `cosa`, counted in `unita` ("prodotto", "righe").
void iniziaAvanzamento(Attivita attivita, const char* cosa, const char* unita, std::uint64_t totale);
// `quanti` more steps done; from any thread.
void avanza(std::uint64_t quanti);
// The work is over; its line, if shown, is erased.
void fineAvanzamento();
// Erases the line, if shown: from signal handlers too.
void cancellaAvanzamento();
