// Buffered standard input and output of the dialogue.
//
// Output collects in one large buffer and reaches the screen only when the
// console layer is about to act, when the program is about to wait for input,
// when the buffer is full, and at exit.
//
// Input is read in large blocks; the rest of a block stays here for the next
// read, so a key wait (which reads the terminal directly) never sees it.
// Values follow the classic conventions: white space of any kind between them,
// "." as the decimal point, and the longest prefix that is a number is taken.
#pragma once

#include <string_view>

void scrivi(std::string_view testo);
void scrivi(int numero);
void scrivi(float numero);

template <typename... Parti>
    requires(sizeof...(Parti) > 1)
void scrivi(const Parti&... parti)
{
    (scrivi(parti), ...);
}

void svuotaUscita();

// One line on standard error, after everything written so far.
void segnala(std::string_view riga);

// Reads the first non-blank character; false when standard input has ended.
bool leggiScelta(char& scelta);

// Read a count of rows or columns (0 or more) and a real number. A token that
// is not a value of the right kind is skipped with one line on standard error,
// and the read starts again. When standard input ends, the program ends with
// status 1.
void leggiDimensione(int& dimensione);
void leggiDecimale(float& numero);

// Ends the program: everything written is flushed first.
[[noreturn]] void termina(int stato);
