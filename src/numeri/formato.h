// A float in the classic default format: printf's %g of the value widened to
// double, 6 significant digits.
#pragma once

#include <cstddef>

// The room formatoGenerale may use, and the most it writes ("-1.17549e-38"
// is as long as a number gets): it stores whole words, which may reach past
// the number's end, up to formatoMassimo bytes from its start.
constexpr std::size_t formatoMassimo = 16;
constexpr std::size_t formatoPiuLungo = 12;

// Writes at `dove`, which has room for formatoMassimo characters, and
// returns the end.
char* formatoGenerale(float numero, char* dove);
