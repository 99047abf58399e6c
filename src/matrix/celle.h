// Results computed cell by cell, each from the cells at the same place of
// the matrices it is made of: the sum, and the product by a scalar.
#pragma once

#include "matrice.h"

#include "../lavoro/lavoro.h"
#include "../sistema/pagine.h"

#include <cstddef>

// The cells one thread computes at a time: a huge page of floats. A large
// matrix starts on a huge page, so each block fills pages of its own, and
// the thread that computes it is the one that touches them first (the first
// write to a page is the slow one: the kernel clears it then).
inline constexpr std::size_t cellePerBlocco = paginaGrande / sizeof(float);

// Calls cella(k) once for every k in [0, righeM x colonneM): on every core
// where there are blocks enough for it, else in turn. Then leaves i and j
// as the loops over the rows and the columns would.
template <typename Cella>
void perOgniCella(int righeM, int colonneM, const Cella& cella)
{
    const std::size_t celle = static_cast<std::size_t>(righeM) * static_cast<std::size_t>(colonneM);
    const std::size_t blocchi = (celle + cellePerBlocco - 1) / cellePerBlocco;
    inParallelo(blocchi > 1 ? filiDaUsare() : 1, blocchi, [&](std::size_t b) {
        const std::size_t fine = b + 1 < blocchi ? (b + 1) * cellePerBlocco : celle;
        for (std::size_t k = b * cellePerBlocco; k < fine; ++k)
            cella(k);
    });
    fineDeiCicli(righeM, colonneM);
}
