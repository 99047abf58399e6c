// The classes of characters the reader's grammar is made of.
#pragma once

#include <algorithm>
#include <string_view>

// White space between values: the blank, and the five controls from '\t'
// on (tab, line feed, vertical tab, form feed, carriage return).
inline constexpr char primoSpazioDiControllo = '\t';
inline constexpr char spaziDiControllo = 5;

inline bool spazio(char c)
{
    return c == ' ' || static_cast<unsigned char>(c - primoSpazioDiControllo) < spaziDiControllo;
}

inline bool cifra(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

inline bool segno(char c)
{
    return c == '+' || c == '-';
}

// An exponent with digit `c` after `esponente`; it stops growing far beyond
// any float's range, so that no run of digits overflows it.
inline int conCifraDiEsponente(int esponente, char c)
{
    return esponente < 100000 ? esponente * 10 + (c - '0') : esponente;
}

// Whether `testo` holds white space alone, as the reader's values are
// separated by (or nothing).
inline bool soloSpazi(std::string_view testo)
{
    return std::all_of(testo.begin(), testo.end(), spazio);
}
