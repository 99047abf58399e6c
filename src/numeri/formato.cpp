#include "formato.h"
#include "potenze.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

// The values a result mostly holds (magnitudes from 1e-10 to 1e15) are
// rounded here with exact integer arithmetic, round half to even as the C
// library rounds, and laid out with fixed-size copies; the others go through
// the general conversion.

namespace {

// 10^-10 to 10^15 as doubles. No float lies between a power of ten and its
// nearest double, so a float compared with one of these is compared with
// the power itself.
// (10^-k is 1 over the exact double 10^k, rounded once, as the literal is.)
constexpr auto soglie = [] {
    std::array<double, 26> potenze{};
    for (int k = -10; k <= 15; ++k)
        potenze[static_cast<std::size_t>(k + 10)] =
            k < 0 ? 1.0 / static_cast<double>(potenzeDiDieci[static_cast<std::size_t>(-k)])
                  : static_cast<double>(potenzeDiDieci[static_cast<std::size_t>(k)]);
    return potenze;
}();
static_assert(soglie[0] == 1e-10 && soglie[7] == 1e-3 && soglie[25] == 1e15);

constexpr char coppie[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// n over 2^k, rounded half to even: adding half of 2^k, less one, and the
// last bit kept carries just the halves that go up. (k from 1 to 63, and n
// at least 2^k below 2^64.)
std::uint64_t arrotondaAlPari(std::uint64_t n, int k)
{
    return (n + (std::uint64_t{1} << (k - 1)) - 1 + ((n >> k) & 1)) >> k;
}

// m x p over 2^k, rounded half to even, for m below 2^24, p below 2^50 and k
// from 33 to 63, without 128-bit integers: the product is t x 2^32 + u, with
// u below 2^32 and t below 2^43. Below the 2^(k - 1) that a tie turns on, u
// only tells whether anything is left: it becomes one more bit under t's.
std::uint64_t prodottoArrotondato(std::uint32_t m, std::uint64_t p, int k)
{
    const std::uint64_t basso = m * (p & 0xFFFFFFFF);
    const std::uint64_t t = m * (p >> 32) + (basso >> 32);
    const std::uint64_t resto = (basso & 0xFFFFFFFF) != 0;
    return arrotondaAlPari(t << 1 | resto, k - 31);
}

// M x 2^E, which lies in [10^e10, 10^(e10 + 1)), times 10^(5 - e10): six
// digits before the point, rounded half to even to an integer (up to 10^6).
std::uint64_t seiCifre(std::uint32_t m, int e2, int e10)
{
    const int s = 5 - e10;
    if (s >= 0) {
        // Below 10^6, so below 2^23 x 2^E: E is negative, the power of two
        // a shift. Up to 10^11, M x 10^s fits 64 bits; beyond, the value is
        // below 10^-6, so E is below -42.
        return s <= 11 ? arrotondaAlPari(m * potenzeDiDieci[s], -e2) : prodottoArrotondato(m, potenzeDiDieci[s], -e2);
    }
    // A million or more: over 10^-s, and over a power of two below 2^24.
    std::uint64_t n = m;
    std::uint64_t d = potenzeDiDieci[-s];
    if (e2 >= 0)
        n <<= e2;
    else
        d <<= -e2;
    const std::uint64_t q = n / d;
    const std::uint64_t resto = n % d;
    return q + (resto > d - resto || (resto == d - resto && (q & 1)));
}

// Eight characters held in a word, the first at the lowest address once
// stored: built and stored whole, never in pieces, so that the processor
// need not wait for small stores to reach memory before reading them back.
constexpr bool primoInBasso = std::endian::native == std::endian::little;

std::uint64_t coppia(std::uint64_t n)
{
    std::uint16_t due;
    std::memcpy(&due, coppie + 2 * n, 2);
    return due;
}

// The six digits of n, below 10^6, then two zero bytes.
std::uint64_t seiInUnaParola(std::uint64_t n)
{
    const std::uint64_t a = coppia(n / 10000), b = coppia(n / 100 % 100), c = coppia(n % 100);
    return primoInBasso ? a | b << 16 | c << 32 : a << 48 | b << 32 | c << 16;
}

// The characters from the `primo`-th on.
std::uint64_t dalByte(std::uint64_t parola, int primo)
{
    return primoInBasso ? parola >> (8 * primo) : parola << (8 * primo);
}

// How many of the six digits are left when the zeros at the end go: the
// digits that are not '0' are the bytes left not zero.
int senzaZeriInFondo(std::uint64_t parola)
{
    constexpr std::uint64_t zeri = primoInBasso ? 0x303030303030 : std::uint64_t{0x303030303030} << 16;
    const std::uint64_t diversi = parola ^ zeri;
    return primoInBasso ? (std::bit_width(diversi) + 7) / 8 : 8 - std::countr_zero(diversi) / 8;
}

void metti(char* dove, std::uint64_t parola)
{
    std::memcpy(dove, &parola, 8);
}

} // namespace

// On a cache line of its own: where another change moved it by 16 bytes,
// a transpose of 2000 x 2000 on one core took a fifth longer, for the same
// instructions. One measurement, on one processor (an AVX-512 AMD EPYC);
// it holds where the function stays out of line, as the table writer and
// the output call it from other files (with link-time optimisation too,
// here); where a compiler inlines it, the attribute does nothing.
[[gnu::aligned(64)]] char* formatoGenerale(float numero, char* dove)
{
    const auto bit = std::bit_cast<std::uint32_t>(numero);
    const int campo = static_cast<int>((bit >> 23) & 0xFF);
    // Normal numbers only: a subnormal is far below the range kept here.
    const double grandezza = numero < 0 ? -static_cast<double>(numero) : static_cast<double>(numero);
    if (campo == 0 || campo == 0xFF || grandezza < 1e-10 || grandezza >= 1e15)
        return std::to_chars(dove, dove + formatoMassimo, static_cast<double>(numero), std::chars_format::general, 6)
            .ptr;
    const std::uint32_t m = (bit & 0x7FFFFF) | (1u << 23);
    const int e2 = campo - 127 - 23;

    // The decimal exponent: floor(log10(2) x the binary one) is it or one
    // less, and the power of ten above tells which.
    int e10 = ((e2 + 23) * 78913) >> 18;
    e10 += grandezza >= soglie[static_cast<std::size_t>(e10 + 11)];
    std::uint64_t d = seiCifre(m, e2, e10);
    if (d == 1000000) { // 999999.5 and the like: one more digit before the point
        d = 100000;
        ++e10;
    }

    const std::uint64_t cifre = seiInUnaParola(d);
    const int significative = senzaZeriInFondo(cifre);

    // Each layout stores eight bytes where it needs fewer, within the room
    // of formatoMassimo, and ends where the number does.
    *dove = '-';
    dove += bit >> 31;
    if (e10 >= 0 && e10 < 6) {
        const int intere = e10 + 1;
        metti(dove, cifre);
        metti(dove + intere + 1, dalByte(cifre, intere));
        dove[intere] = '.';
        return dove + (significative > intere ? significative + 1 : intere);
    }
    if (e10 < 0 && e10 >= -4) {
        std::memcpy(dove, "0.000000", 8);
        metti(dove + 1 - e10, cifre);
        return dove + 1 - e10 + significative;
    }
    metti(dove, cifre);
    dove += 1;
    if (significative > 1) {
        *dove++ = '.';
        metti(dove, dalByte(cifre, 1));
        dove += significative - 1;
    }
    const int esponente = e10 < 0 ? -e10 : e10; // at most 15 here
    dove[0] = 'e';
    dove[1] = e10 < 0 ? '-' : '+';
    std::memcpy(dove + 2, coppie + 2 * esponente, 2);
    return dove + 4;
}
