// The reader's conversion of decimals, bit for bit against the C library's,
// over the many short numbers that take its quick way and the edges of it.
#include "../src/io/io.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string testo;
std::size_t dato = 0;

long daTesto(char* dove, std::size_t spazio)
{
    const std::size_t quanti = std::min(spazio, testo.size() - dato);
    std::memcpy(dove, testo.data() + dato, quanti);
    dato += quanti;
    return static_cast<long>(quanti);
}

TEST(Lettura, DecimaliComeStrtof)
{
    std::vector<std::string> valori = {
        "16777216", "16777217", "16777218", "-16777217", "1677721.7", "0.16777217", "16777215e10",
        "16777217e10", "1e10", "1e11", "1e-10", "1e-11", "9999999999", "0.0000000001", "1.5e-10",
        "3.4028235e38", "7e-46", "-0", "0.000", "00000000000000000000001", "1.00000000000000000000001",
        "123456789012345678901234567890", "0.1", "0.2", "0.3", "8388609e-10", "33554431e-3",
    };
    std::mt19937_64 caso(20261216);
    for (int k = 0; k < 200000; ++k) {
        const std::string cifre = std::to_string(caso() % (k % 2 ? 100000000u : 20000000u));
        const std::size_t punto = caso() % (cifre.size() + 1);
        std::string numero(caso() % 2 ? "-" : "");
        numero.append(cifre, 0, punto);
        if (caso() % 2)
            numero += '.';
        numero.append(cifre, punto);
        if (caso() % 3 == 0) {
            numero += 'e';
            numero += std::to_string(static_cast<int>(caso() % 25) - 12);
        }
        valori.push_back(numero);
    }
    for (const auto& v : valori)
        testo += v + " ";
    leggiDa(daTesto);
    for (const auto& v : valori) {
        float letto = 0;
        leggiDecimale(letto);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(letto), std::bit_cast<std::uint32_t>(std::strtof(v.c_str(), nullptr)))
            << v;
    }
}

} // namespace
