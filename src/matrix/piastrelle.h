// The product's whole tiles, computed with one vector unit: R rows by
// `larghezza` columns, their sums held in vector registers while a panel of
// B (`passi` rows of the tile's columns, copied contiguous) goes by.
#pragma once

#include <cstddef>

constexpr std::size_t righePiastrella = 4;
constexpr std::size_t passiPannello = 256;

struct Piastrelle {
    const char* nome;      // of the vector unit
    std::size_t larghezza; // of the widest tile
    // Adds to c every product in rows [0, n / R * R) and in the columns from
    // 0 to the one it returns. Its scratch: `pannello` holds passiPannello x
    // larghezza floats, `righeA` righePiastrella x passiPannello doubles.
    std::size_t (*calcola)(const float* a, const float* b, float* c, std::size_t n, std::size_t m,
                           std::size_t p, float* pannello, double* righeA);
};

// Each is built for its own processor: call it only where that runs.
Piastrelle piastrelleAvx512();
Piastrelle piastrelleAvx2();

// The best of them for the processor the program runs on; none without a
// vector unit they can use.
const Piastrelle* piastrelleMigliori();

// The product with these tiles (none: the plain loop alone) and the plain
// loop for the cells they leave.
void moltiplicaCon(const Piastrelle* tiles, const float* a, const float* b, float* c, std::size_t n,
                   std::size_t m, std::size_t p);

// The same on up to `fili` threads, each taking a block of whole rows of c:
// every cell is computed as by one thread, so the result is the same to the
// bit.
void moltiplicaSu(unsigned fili, const Piastrelle* tiles, const float* a, const float* b, float* c,
                  std::size_t n, std::size_t m, std::size_t p);
