// The product's loops, with the piastrelle of one vector unit or none.
#pragma once

#include "piastrelle/piastrelle.h"

#include <cstddef>

// The product with these piastrelle (none: the plain loop alone) and the plain
// loop for the cells they leave.
void moltiplicaCon(const Piastrelle* piastrelle, const float* a, const float* b, float* c, std::size_t n, std::size_t m,
                   std::size_t p);

// The same on up to `fili` threads, each taking a block of rows of c over a
// window of its columns at a time: every cell is computed as by one
// thread, so the result is the same to the bit.
void moltiplicaSu(unsigned fili, const Piastrelle* piastrelle, const float* a, const float* b, float* c, std::size_t n,
                  std::size_t m, std::size_t p);

// The most memory a product takes beside its matrices: each thread's
// scratch for the tiles of one block of rows, which it keeps.
std::size_t memoriaDelProdotto();
