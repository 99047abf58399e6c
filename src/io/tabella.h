// Inside io: the table writer on several threads (tabella.cpp), which
// scriviTabella (dialogo.h) uses for a large table; the tests and the
// fuzzer call it with other counts and parts.
#pragma once

#include <cstddef>
#include <string_view>

// scriviTabella's table formatted on up to `fili` threads, in parts of
// `cellePerParte` cells written out in order by this thread while the
// others format the parts that follow.
inline constexpr std::size_t celleInUnaParte = 1 << 12;
void scriviTabellaSu(unsigned fili, std::string_view prefisso, const float* valori, std::size_t righe,
                     std::size_t colonne, std::size_t passoRiga, std::size_t passoColonna,
                     std::size_t cellePerParte = celleInUnaParte);
