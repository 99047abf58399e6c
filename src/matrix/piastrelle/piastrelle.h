// The product's whole tiles, computed with one vector unit: R rows by
// `larghezza` columns, their sums held in vector registers while a panel of
// B (`passi` rows of the tile's columns, copied contiguous) goes by.
#pragma once

#include <cstddef>
#include <vector>

constexpr std::size_t righePiastrella = 4;
constexpr std::size_t passiPannello = 256;

struct Piastrelle {
    const char* nome;      // of the vector unit
    std::size_t larghezza; // of the widest tile
    // Adds to c every product in rows [0, n / R * R) and in the columns from
    // 0 to the one it returns, at most `colonne`: the rows of b and of c are
    // p floats apart, and may go on past `colonne`. Its scratch: `pannello`
    // holds passiPannello x larghezza floats, `righeA` n / R * R x
    // passiPannello doubles.
    std::size_t (*calcola)(const float* a, const float* b, float* c, std::size_t n, std::size_t m, std::size_t p,
                           std::size_t colonne, float* pannello, double* righeA);
};

// Each is built for its own processor: reached through the list below.
Piastrelle piastrelleAvx512();
Piastrelle piastrelleAvx2();

// The tiles this processor can run, the best first; none where the program
// was built without them or the processor has no vector unit they use.
const std::vector<Piastrelle>& piastrelleEseguibili();

// The first of them, or none.
const Piastrelle* piastrelleMigliori();
