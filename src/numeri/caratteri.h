// The classes of characters the reader's grammar is made of, and of the
// bytes of UTF-8 text.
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

// How many bytes the UTF-8 character that starts with `primo` takes: 2 to 4
// for a lead byte (0xC2 to 0xF4), 1 for any other byte.
constexpr int byteUtf8(unsigned char primo)
{
    return primo < 0xC2 || primo > 0xF4 ? 1 : primo >= 0xF0 ? 4 : primo >= 0xE0 ? 3 : 2;
}

// Whether `byte` is one of the bytes after the first of a UTF-8 character.
constexpr bool seguitoUtf8(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 character that `testo` holds whole (its
// byteUtf8 bytes, and no more than those counted), an ASCII byte as itself;
// `altrimenti` where the bytes are no such character.
constexpr char32_t codiceUtf8(std::string_view testo, char32_t altrimenti)
{
    if (testo.empty())
        return altrimenti;
    const auto primo = static_cast<unsigned char>(testo[0]);
    const int lunghezza = byteUtf8(primo);
    if (lunghezza == 1)
        return primo < 0x80 && testo.size() == 1 ? primo : altrimenti;
    if (testo.size() != static_cast<std::size_t>(lunghezza))
        return altrimenti;
    char32_t codice = primo & (0x7F >> lunghezza);
    for (int k = 1; k < lunghezza; ++k) {
        const auto seguito = static_cast<unsigned char>(testo[static_cast<std::size_t>(k)]);
        if (!seguitoUtf8(seguito))
            return altrimenti;
        codice = codice << 6 | (seguito & 0x3F);
    }
    return codice;
}
