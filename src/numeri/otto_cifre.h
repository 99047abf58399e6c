// Eight digits at a time: eight bytes of text read as one word, checked and
// converted with a few multiplications, with no branch on each digit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// The eight bytes at `s` as a word with the first of them lowest, on every
// byte order.
inline std::uint64_t parolaDi(const char* s)
{
    std::uint64_t parola;
    std::memcpy(&parola, s, 8);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t girata = 0;
        for (int k = 0; k < 8; ++k, parola >>= 8)
            girata = girata << 8 | (parola & 0xFF);
        parola = girata;
    }
    return parola;
}

// Zero where all eight bytes of `parola` are digits: each byte's high half
// is 3, and stays 3 with 6 added to it. Elsewhere, the lowest byte that is
// not a digit is the lowest byte not zero (a carry out of a byte only
// reaches those above it).
inline std::uint64_t nonCifre(std::uint64_t parola)
{
    return ((parola & 0xF0F0F0F0F0F0F0F0) | (((parola + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ^
           0x3333333333333333;
}

// The number whose decimal digits, 0 to 9, are the bytes of `cifre`, the
// first (most significant) lowest: summed in pairs, fours and eights in
// place.
inline std::uint64_t valoreDiOtto(std::uint64_t cifre)
{
    cifre = (cifre * 10 + (cifre >> 8)) & 0x00FF00FF00FF00FF;
    cifre = (cifre * 100 + (cifre >> 16)) & 0x0000FFFF0000FFFF;
    return (cifre * 10000 + (cifre >> 32)) & 0xFFFFFFFF;
}

// The first `quante` (0 to 8) bytes of `parola`, digits, as a number: the
// digits, as 0 to 9, moved to the highest bytes with zeros before them (in
// two shifts, as none may be of 64 bits).
inline std::uint64_t valoreDelTesto(std::uint64_t parola, int quante)
{
    return valoreDiOtto((parola ^ 0x3030303030303030) << (32 - 4 * quante) << (32 - 4 * quante));
}
