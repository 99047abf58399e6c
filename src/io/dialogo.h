// Buffered standard input and output of the dialogue.
//
// Output collects in one large buffer and reaches the screen when the
// console layer is about to act, when the program is about to wait for input,
// when the buffer is full, and at exit; a text of half the buffer or more (a
// part of a large table) goes out as it is, right after what was collected.
//
// Input is read in large blocks; the rest of a block stays here for the next
// read, so a key wait (which reads the terminal directly) never sees it.
// Values follow the classic conventions: white space of any kind between them,
// "." as the decimal point, and the longest prefix that is a number is taken
// (the grammar is defined once, in grammatica.h).
#pragma once

#include "../numeri/caratteri.h"
#include "../schermo/messaggi.h"

#include <cstddef>
#include <string>
#include <string_view>

void scrivi(std::string_view testo);
void scrivi(int numero);
void scrivi(float numero);
// `testo` `volte` times over.
void scriviRipetuto(std::string_view testo, std::size_t volte);
// `testo` as it is, right after what is collected so far: a part of a large
// table, which copying would cost the thread that writes it out as much as
// writing it.
void scriviSenzaCopia(std::string_view testo);

template <typename... Parti>
requires(sizeof...(Parti) > 1) void scrivi(const Parti&... parti)
{
    (scrivi(parti), ...);
}

// A table of `righe` rows of `colonne` cells, cell (r, k) being
// valori[r * passoRiga + k * passoColonna]: each cell after `prefisso`,
// each row ended by a line end. A large one is formatted on every core.
void scriviTabella(std::string_view prefisso, const float* valori, std::size_t righe, std::size_t colonne,
                   std::size_t passoRiga, std::size_t passoColonna);
// The memory scriviTabella takes beside the values, for a prefix of up to 8
// characters.
std::size_t memoriaDelleTabelle();

// Writes out everything collected so far. Output that cannot be written ends
// the program with status 1 and one line on standard error; a reader that has
// gone away ends it by SIGPIPE.
void svuotaUscita();

// A system error in the user's words, with its errno name.
std::string motivo(int errore);

// One line on standard error, after everything written so far, which is
// written out first (svuotaUscita).
void segnala(std::string_view riga);

// Where more input comes from: at most `posto` bytes into `dove`; how many,
// 0 at the end of input, -1 on an error that errno tells. Standard input
// itself unless another is given (a line editor at a terminal). What has
// been written is on the screen before a source is asked for more.
using Sorgente = long (*)(char* dove, std::size_t posto);
void leggiDa(Sorgente sorgente);

// Reads the first non-blank character, a whole UTF-8 character where one
// starts there (its first byte in `scelta`); false when standard input has
// ended.
bool leggiScelta(char& scelta);

// Read a count of rows or columns (0 or more) and a real number. A token that
// is not a value of the right kind is skipped with one line on standard error,
// and the read starts again. When standard input ends, or cannot be read, the
// program ends with status 1.
void leggiDimensione(int& dimensione);
// Where a value read goes, for what is said of a token refused there: its
// row and column counted from 1, in the matrix named (nullptr: the only one).
struct Elemento {
    const char* matrice;
    int riga, colonna;
};
void leggiDecimale(float& numero, const Elemento* elemento = nullptr);
// Up to `quanti` real numbers at once, into `dove` in order, where standard
// input is a pipe or a file and the text already there allows: on every
// core, exactly as leggiDecimale would read them one by one. How many; 0
// where they must be read one by one.
std::size_t leggiDecimaliInsieme(float* dove, std::size_t quanti);

// Ends the program: everything written is flushed first. On this way out
// and on every other but a signal, where standard input is a regular file,
// its offset goes back to right after the last byte used, whatever was read
// ahead: whoever reads it next (`{ matrici; cat; } < file`) has the rest.
[[noreturn]] void termina(int stato);
