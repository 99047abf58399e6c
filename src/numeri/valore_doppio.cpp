#include "valore_doppio.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>

namespace {

// Every power of ten whose product with a mantissa below 10^19 may be a
// normal float.
constexpr int minima = -64, massima = 38;

constexpr double dieciAlla(int k)
{
    // 10^0 to 10^22 are exact doubles (5^22 < 2^53); the others take at most
    // three roundings from them.
    double esatta = 1;
    for (int n = 0; n < (k < 0 ? -k : k) % 22; ++n)
        esatta *= 10;
    double potenza = k < 0 ? 1 / esatta : esatta;
    for (int n = 0; n < (k < 0 ? -k : k) / 22; ++n)
        potenza = k < 0 ? potenza / 1e22 : potenza * 1e22;
    return potenza;
}

constexpr auto potenze = [] {
    std::array<double, massima - minima + 1> tabella{};
    for (int k = minima; k <= massima; ++k)
        tabella[static_cast<std::size_t>(k - minima)] = dieciAlla(k);
    return tabella;
}();

// The double nearest `mantissa`, with no branch on its top bit (converting
// an unsigned 64-bit number often takes one): two exact halves, one
// rounding.
double inDoppia(std::uint64_t mantissa)
{
    return static_cast<double>(static_cast<std::int64_t>(mantissa >> 32)) * 4294967296.0 +
           static_cast<double>(static_cast<std::int64_t>(mantissa & 0xFFFFFFFF));
}

// The 29 bits of a double's 53 below a float's 24, and their value at a
// tie. The product is off by less than 6 of the double's last places: the
// mantissa rounded once, the power up to three times, the product once. The
// margin leaves room for a processor that computes in extended precision
// and rounds once more on storing.
constexpr int bitSotto = DBL_MANT_DIG - FLT_MANT_DIG;
constexpr std::uint64_t sotto = (std::uint64_t{1} << bitSotto) - 1;
constexpr std::uint64_t pari = std::uint64_t{1} << (bitSotto - 1);
constexpr std::uint64_t margine = 16;

} // namespace

bool valoreDoppio(std::uint64_t mantissa, int scala, bool negativo, float& numero)
{
    if (scala < minima || scala > massima)
        return false;
    const double prodotto = inDoppia(mantissa) * potenze[static_cast<std::size_t>(scala - minima)];
    const std::uint64_t bit = std::bit_cast<std::uint64_t>(prodotto);
    if ((bit & sotto) - (pari - margine) <= 2 * margine || !(prodotto >= FLT_MIN && prodotto <= FLT_MAX))
        return false;
    const auto valore = static_cast<float>(prodotto);
    numero = negativo ? -valore : valore;
    return true;
}
