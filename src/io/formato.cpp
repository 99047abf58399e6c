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

constexpr std::uint64_t potenza10(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

constexpr int esponenteMinimo = -10;
constexpr int esponenteMassimo = 15;

// n / d rounded half to even.
u128 arrotonda(u128 n, u128 d)
{
    const u128 q = n / d;
    const u128 r = n % d;
    const u128 meta = d - r; // r > d / 2 exactly when r > meta, without overflow
    if (r > meta || (r == meta && (q & 1)))
        return q + 1;
    return q;
}

// The value M x 2^E over 10^(e - 5), truncated, and rounded half to even.
struct Scalato {
    u128 troncato;
    u128 arrotondato;
};

Scalato scala(std::uint32_t m, int e2, int e10)
{
    const int s = 5 - e10; // times 10^s
    u128 n = m;
    u128 d = 1;
    if (s >= 0)
        n *= potenza10(s);
    else
        d = potenza10(-s);
    if (e2 >= 0)
        n <<= e2;
    else
        d <<= -e2;
    return {n / d, arrotonda(n, d)};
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
        return std::to_chars(dove, dove + 16, static_cast<double>(numero), std::chars_format::general, 6).ptr;
    m |= 1u << 23;
    const int e2 = campo - 127 - 23;

    // The decimal exponent: a first guess, then corrected so that the
    // truncated digits number exactly six.
    int e10 = 0;
    for (double p = 1; grandezza >= p * 10 && e10 < esponenteMassimo; p *= 10)
        ++e10;
    for (double p = 1; grandezza < p && e10 > esponenteMinimo - 1; p /= 10)
        --e10;
    Scalato v = scala(m, e2, e10);
    while (v.troncato >= 1000000) {
        ++e10;
        v = scala(m, e2, e10);
    }
    while (v.troncato < 100000) {
        --e10;
        v = scala(m, e2, e10);
    }
    auto d = static_cast<std::uint64_t>(v.arrotondato);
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
