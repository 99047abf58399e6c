// The tile loop, for the vector unit `Isa` of the file that includes it.
// Everything here has internal linkage: each includer compiles its own copy
// for its own instruction set.
#pragma once

#include "piastrelle.h"

#include <cstring>

namespace {

template <typename Isa, std::size_t V>
struct Piastrella {
    static constexpr std::size_t larghezza = Isa::corsie * V;

    // One tile over `passi` steps of the sum: its cells hold the sums so far.
    // `a` holds the tile's rows over these steps, widened: a[r * passi + s].
    static inline void calcolaUna(const double* a, const float* pannello, std::size_t passi, float* c, std::size_t p)
    {
        typename Isa::D somme[righePiastrella][V];
        for (std::size_t r = 0; r < righePiastrella; ++r)
            for (std::size_t v = 0; v < V; ++v)
                somme[r][v] = Isa::carica(c + r * p + v * Isa::corsie);
        for (std::size_t s = 0; s < passi; ++s) {
            typename Isa::D b[V];
            for (std::size_t v = 0; v < V; ++v)
                b[v] = Isa::carica(pannello + s * larghezza + v * Isa::corsie);
            for (std::size_t r = 0; r < righePiastrella; ++r) {
                const typename Isa::D x = Isa::ripeti(a[r * passi + s]);
                for (std::size_t v = 0; v < V; ++v)
                    somme[r][v] = Isa::arrotonda(Isa::fma(x, b[v], somme[r][v]));
            }
        }
        for (std::size_t r = 0; r < righePiastrella; ++r)
            for (std::size_t v = 0; v < V; ++v)
                Isa::salva(c + r * p + v * Isa::corsie, somme[r][v]);
    }

    // The tiles from column `inizio` on, before `fine`; returns the column
    // where they end.
    static std::size_t striscia(const float* a, const float* b, float* c, std::size_t n, std::size_t m, std::size_t p,
                                std::size_t fine, float* pannello, double* righeA, std::size_t inizio)
    {
        const std::size_t righe = n / righePiastrella * righePiastrella;
        const std::size_t colonne = inizio + (fine - inizio) / larghezza * larghezza;
        for (std::size_t s0 = 0; s0 < m; s0 += passiPannello) {
            const std::size_t passi = m - s0 < passiPannello ? m - s0 : passiPannello;
            // The rows over these steps, widened once for all the strips:
            // widened again for each, they took a sixth of the time.
            for (std::size_t r = 0; r < righe; ++r)
                for (std::size_t s = 0; s < passi; ++s)
                    righeA[r * passi + s] = a[r * m + s0 + s];
            for (std::size_t k = inizio; k < colonne; k += larghezza) {
                for (std::size_t s = 0; s < passi; ++s)
                    std::memcpy(pannello + s * larghezza, b + (s0 + s) * p + k, larghezza * sizeof(float));
                for (std::size_t r = 0; r < righe; r += righePiastrella)
                    calcolaUna(righeA + r * passi, pannello, passi, c + r * p + k, p);
            }
        }
        return colonne;
    }
};

// Wide tiles, then narrow ones for the columns left over.
template <typename Isa, std::size_t V>
std::size_t tutte(const float* a, const float* b, float* c, std::size_t n, std::size_t m, std::size_t p,
                  std::size_t colonne, float* pannello, double* righeA)
{
    const std::size_t fatte = Piastrella<Isa, V>::striscia(a, b, c, n, m, p, colonne, pannello, righeA, 0);
    return Piastrella<Isa, 1>::striscia(a, b, c, n, m, p, colonne, pannello, righeA, fatte);
}

} // namespace
