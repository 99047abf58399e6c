#include "matrice.h"

#include <algorithm>

// The best vector unit the processor has is chosen when the program starts.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define PER_OGNI_PROCESSORE __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define PER_OGNI_PROCESSORE
#endif

namespace {

// Columns of the result computed in one pass over A: the strip of B that
// they need stays in the cache while every row of the result goes by.
constexpr std::size_t striscia = 256;
// Rows of the result that share each element of B read.
constexpr std::size_t gruppo = 4;

// Adds a(r, s) x b(s, k) to every cell (r, k) of `quante` rows of the
// strip, for s in ascending order. The product of two floats is exact in
// double precision, so a fused multiply-add rounds just as the product
// followed by the sum does.
template <std::size_t quante>
void righe(const float* a, std::size_t m, const float* b, std::size_t p, float* c,
           std::size_t larghezza)
{
    for (std::size_t s = 0; s < m; ++s) {
        const float* __restrict riga = b + s * p;
        double x[quante];
        for (std::size_t r = 0; r < quante; ++r)
            x[r] = a[r * m + s];
        for (std::size_t r = 0; r < quante; ++r) {
            float* __restrict cella = c + r * p;
            for (std::size_t k = 0; k < larghezza; ++k)
                cella[k] = static_cast<float>(cella[k] + x[r] * riga[k]);
        }
    }
}

PER_OGNI_PROCESSORE
void striscie(const float* a, const float* b, float* c, std::size_t n, std::size_t m, std::size_t p)
{
    for (std::size_t inizio = 0; inizio < p; inizio += striscia) {
        const std::size_t larghezza = std::min(striscia, p - inizio);
        std::size_t r = 0;
        for (; r + gruppo <= n; r += gruppo)
            righe<gruppo>(a + r * m, m, b + inizio, p, c + r * p + inizio, larghezza);
        for (; r < n; ++r)
            righe<1>(a + r * m, m, b + inizio, p, c + r * p + inizio, larghezza);
    }
}

} // namespace

void moltiplica(const float* a, const float* b, float* c, int n, int m, int p)
{
    const auto celle = static_cast<std::size_t>(n) * static_cast<std::size_t>(p);
    std::fill(c, c + celle, 0.0f);
    striscie(a, b, c, static_cast<std::size_t>(n), static_cast<std::size_t>(m),
             static_cast<std::size_t>(p));
}
