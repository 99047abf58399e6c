// The writer's own rounding of floats against printf's %g of the widened
// value, bit pattern by bit pattern: random ones where the writer rounds on
// its own (magnitudes from 1e-10 to 1e15), random ones over the whole range,
// and every float around each power of ten and each rounding tie that it
// meets.
#include "../src/numeri/formato.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string atteso(float x)
{
    char testo[32];
    return {testo, static_cast<std::size_t>(std::snprintf(testo, sizeof testo, "%g", static_cast<double>(x)))};
}

std::string scritto(float x)
{
    char testo[32];
    return {testo, formatoGenerale(x, testo)};
}

void confronta(std::uint32_t bit)
{
    const float x = std::bit_cast<float>(bit);
    ASSERT_EQ(scritto(x), atteso(x)) << "bits " << std::hex << bit;
}

TEST(Formato, ComeLaConversioneGenerale)
{
    std::mt19937 caso(20261216);
    // Where the writer rounds on its own: binary exponents from 2^-34 (just
    // above 1e-11) to 2^49 (just above 5e14), either sign. (Outside it
    // hands the value to the standard library.)
    for (int k = 0; k < 3000000; ++k) {
        const std::uint32_t esponente = 127 - 34 + static_cast<std::uint32_t>(caso() % 84);
        const std::uint32_t bit = (static_cast<std::uint32_t>(caso()) & 0x807FFFFFu) | esponente << 23;
        const float x = std::bit_cast<float>(bit);
        if (std::fabs(x) >= 1e-10f && std::fabs(x) < 1e15f)
            confronta(bit);
    }
    for (int k = 0; k < 1000000; ++k)
        confronta(static_cast<std::uint32_t>(caso()));
}

TEST(Formato, IntornoAlleSoglie)
{
    // Powers of ten, where the exponent changes, and values just below the
    // ones that round up to the next: 9.999995 x 10^n and the like.
    for (int n = -12; n <= 16; ++n) {
        for (const double base : {1.0, 9.999995, 9.999985, 1.000005, 1.234565, 5.000005}) {
            const auto centro = std::bit_cast<std::uint32_t>(static_cast<float>(base * std::pow(10.0, n)));
            for (std::uint32_t d = 0; d < 4000; ++d) {
                confronta(centro + d - 2000);
                confronta((centro + d - 2000) | 0x80000000u);
            }
        }
    }
    for (const float x : {0.0f, -0.0f, INFINITY, -INFINITY, NAN, 1e-45f, 3.4028235e38f})
        confronta(std::bit_cast<std::uint32_t>(x));
}

} // namespace
