// The product's kernels give, bit for bit, what the straightforward loop
// gives: each cell summed in ascending order, rounded to single precision at
// every step.
#include "../src/matrix/matrice.h"
#include "../src/matrix/moltiplica.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<float> ijk(const std::vector<float>& a, const std::vector<float>& b, std::size_t n, std::size_t m,
                       std::size_t p)
{
    std::vector<float> c(n * p);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t k = 0; k < p; ++k) {
            float cella = 0;
            for (std::size_t s = 0; s < m; ++s)
                cella =
                    static_cast<float>(static_cast<double>(cella) + static_cast<double>(a[r * m + s]) * b[s * p + k]);
            c[r * p + k] = cella;
        }
    return c;
}

// Values of many magnitudes and both signs, zeros, and some near the top of
// the range, whose sums overflow to infinity.
std::vector<float> valori(std::size_t quanti, std::mt19937& caso, bool enormi)
{
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> esponente(-30, 30);
    std::vector<float> v(quanti);
    for (auto& x : v) {
        const auto scelta = caso() % 16;
        if (scelta == 0)
            x = 0.0f;
        else if (enormi && scelta == 1)
            x = std::ldexp(mantissa(caso), 127);
        else
            x = std::ldexp(mantissa(caso), esponente(caso));
    }
    return v;
}

struct Nucleo {
    const char* nome;
};

std::ostream& operator<<(std::ostream& os, const Nucleo& n)
{
    return os << n.nome;
}

// The plain loop, and every set of tiles the program has: where this
// processor (or this build) cannot run one, its rows are skipped, and say so.
const Nucleo cicloSemplice = {"ciclo_semplice"};
std::vector<Nucleo> nuclei()
{
    return {cicloSemplice, {"avx512"}, {"avx2"}};
}

// The tiles of `nucleo`, or nullptr for the plain loop; false where they
// cannot run here.
bool eseguibili(const Nucleo& nucleo, const Piastrelle*& tiles)
{
    tiles = nullptr;
    if (std::string(nucleo.nome) == cicloSemplice.nome)
        return true;
    for (const Piastrelle& candidate : piastrelleEseguibili())
        if (std::string(candidate.nome) == nucleo.nome)
            tiles = &candidate;
    return tiles != nullptr;
}

void confronta(const Piastrelle* tiles, std::size_t n, std::size_t m, std::size_t p, bool enormi, std::mt19937& caso)
{
    const auto a = valori(n * m, caso, enormi);
    const auto b = valori(m * p, caso, enormi);
    const auto atteso = ijk(a, b, n, m, p);
    std::vector<float> c(n * p, 12345.0f);
    moltiplicaCon(tiles, a.data(), b.data(), c.data(), n, m, p);
    for (std::size_t k = 0; k < n * p; ++k)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(c[k]), std::bit_cast<std::uint32_t>(atteso[k]))
            << n << " x " << m << " x " << p << ", cell " << k << ": " << c[k] << " != " << atteso[k];
}

class Prodotto : public testing::TestWithParam<Nucleo> {
protected:
    void SetUp() override
    {
        if (!eseguibili(GetParam(), tiles))
            GTEST_SKIP() << GetParam().nome << " tiles cannot run on this processor, or were not built";
    }
    const Piastrelle* tiles = nullptr;
};

// Every remainder of the tile sizes (4 rows; 8, 12 and 32 columns; 256
// steps of the sum), zero dimensions, single rows and columns.
TEST_P(Prodotto, UgualeAlCicloSempliceSuOgniForma)
{
    std::mt19937 caso(7);
    for (std::size_t n : {0, 1, 3, 4, 5, 8, 9})
        for (std::size_t m : {0, 1, 5, 256, 257, 513})
            for (std::size_t p : {0, 1, 7, 8, 9, 12, 13, 31, 32, 33, 39, 41, 64, 71})
                confronta(tiles, n, m, p, false, caso);
}

// Several threads, each with a block of rows over a window of columns,
// against one: the same bits on every shape, the remainders of the blocks,
// of the windows and of the bands of blocks included, and with sums that
// overflow.
TEST_P(Prodotto, SuPiuFiliUgualeAUnoSolo)
{
    std::mt19937 caso(13);
    for (const bool enormi : {false, true})
        for (std::size_t n : {0, 1, 16, 17, 33, 47, 64, 100, 300})
            for (std::size_t m : {0, 1, 257})
                for (std::size_t p : {0, 1, 13, 33, 71, 150}) {
                    const auto a = valori(n * m, caso, enormi);
                    const auto b = valori(m * p, caso, enormi);
                    std::vector<float> uno(n * p, 1.0f);
                    moltiplicaCon(tiles, a.data(), b.data(), uno.data(), n, m, p);
                    for (unsigned fili : {2u, 3u, 4u, 7u}) {
                        std::vector<float> molti(n * p, 12345.0f);
                        moltiplicaSu(fili, tiles, a.data(), b.data(), molti.data(), n, m, p);
                        for (std::size_t k = 0; k < n * p; ++k)
                            ASSERT_EQ(std::bit_cast<std::uint32_t>(molti[k]), std::bit_cast<std::uint32_t>(uno[k]))
                                << n << " x " << m << " x " << p << " on " << fili << " threads, cell " << k;
                    }
                }
}

TEST_P(Prodotto, UgualeAlCicloSempliceOltreIlLimite)
{
    std::mt19937 caso(11);
    for (std::size_t n : {1, 4, 6})
        for (std::size_t p : {1, 8, 40})
            confronta(tiles, n, 300, p, true, caso);
    // A cell that overflows stays infinite, whatever finite products follow.
    const float grande = std::numeric_limits<float>::max();
    std::vector<float> a(4 * 3, grande), b(3 * 32, 2.0f);
    for (std::size_t k = 0; k < 32; ++k)
        b[2 * 32 + k] = -4.0f;
    std::vector<float> c(4 * 32);
    moltiplicaCon(tiles, a.data(), b.data(), c.data(), 4, 3, 32);
    EXPECT_TRUE(std::isinf(c[0]) && c[0] > 0) << c[0];
}

INSTANTIATE_TEST_SUITE_P(Nuclei, Prodotto, testing::ValuesIn(nuclei()),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
