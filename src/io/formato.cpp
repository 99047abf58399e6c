#include "formato.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

// The values a result mostly holds (magnitudes from 1e-10 to 1e15) are
// rounded here with exact integer arithmetic, round half to even as the C
// library rounds; the others go through the general conversion.

namespace {

__extension__ typedef unsigned __int128 u128; // GCC and Clang have it on 64-bit targets

constexpr std::uint64_t potenze10[] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000};

std::uint64_t potenza10(int n)
{
    return potenze10[n];
}


// The value M x 2^E over 10^(e - 5), truncated, and rounded half to even.
struct Scalato {
    std::uint64_t troncato;
    std::uint64_t arrotondato;
};

Scalato arrotonda(std::uint64_t q, bool oltreMeta, bool meta)
{
    return {q, q + (oltreMeta || (meta && (q & 1)))};
}

Scalato scala(std::uint32_t m, int e2, int e10)
{
    const int s = 5 - e10;
    if (s >= 0) {
        // Times 10^s, then over a power of two: a shift.
        u128 n = static_cast<u128>(m) * potenza10(s);
        if (e2 >= 0) {
            n <<= e2;
            return {static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n)};
        }
        const int k = -e2;
        const u128 resto = n & ((static_cast<u128>(1) << k) - 1);
        const u128 meta = static_cast<u128>(1) << (k - 1);
        return arrotonda(static_cast<std::uint64_t>(n >> k), resto > meta, resto == meta);
    }
    // A million or more: over 10^-s, and over a power of two below 2^24.
    std::uint64_t n = m;
    std::uint64_t d = potenza10(-s);
    if (e2 >= 0)
        n <<= e2;
    else
        d <<= -e2;
    const std::uint64_t resto = n % d;
    return arrotonda(n / d, resto > d - resto, resto == d - resto);
}

char* cifre(char* dove, std::uint64_t n, int quante)
{
    for (int k = quante - 1; k >= 0; --k) {
        dove[k] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return dove + quante;
}

} // namespace

char* formatoGenerale(float numero, char* dove)
{
    const auto bit = std::bit_cast<std::uint32_t>(numero);
    const int campo = static_cast<int>((bit >> 23) & 0xFF);
    std::uint32_t m = bit & 0x7FFFFF;
    // Normal numbers only: a subnormal is far below the range kept here.
    const double grandezza = numero < 0 ? -static_cast<double>(numero) : static_cast<double>(numero);
    if (campo == 0 || campo == 0xFF || grandezza < 1e-10 || grandezza >= 1e15)
        return std::to_chars(dove, dove + formatoMassimo, static_cast<double>(numero), std::chars_format::general, 6).ptr;
    m |= 1u << 23;
    const int e2 = campo - 127 - 23;

    // The decimal exponent: floor(log10(2) x the binary one), at most one
    // too small, then corrected so that the truncated digits number six.
    int e10 = ((e2 + 23) * 78913) >> 18;
    Scalato v = scala(m, e2, e10);
    while (v.troncato >= 1000000) {
        ++e10;
        v = scala(m, e2, e10);
    }
    while (v.troncato < 100000) {
        --e10;
        v = scala(m, e2, e10);
    }
    std::uint64_t d = v.arrotondato;
    if (d == 1000000) { // 999999.5 and the like: one more digit before the point
        d = 100000;
        ++e10;
    }

    char testo[8];
    cifre(testo, d, 6);
    int significative = 6;
    while (significative > 1 && testo[significative - 1] == '0')
        --significative;

    if (bit >> 31)
        *dove++ = '-';
    if (e10 >= -4 && e10 < 6) {
        if (e10 < 0) {
            *dove++ = '0';
            *dove++ = '.';
            for (int k = -1; k > e10; --k)
                *dove++ = '0';
            std::memcpy(dove, testo, static_cast<std::size_t>(significative));
            return dove + significative;
        }
        const int intere = e10 + 1;
        std::memcpy(dove, testo, static_cast<std::size_t>(intere));
        dove += intere;
        if (significative > intere) {
            *dove++ = '.';
            std::memcpy(dove, testo + intere, static_cast<std::size_t>(significative - intere));
            dove += significative - intere;
        }
        return dove;
    }
    *dove++ = testo[0];
    if (significative > 1) {
        *dove++ = '.';
        std::memcpy(dove, testo + 1, static_cast<std::size_t>(significative - 1));
        dove += significative - 1;
    }
    *dove++ = 'e';
    *dove++ = e10 < 0 ? '-' : '+';
    const int esponente = e10 < 0 ? -e10 : e10;
    return cifre(dove, static_cast<std::uint64_t>(esponente), 2); // at most 15 here
}
