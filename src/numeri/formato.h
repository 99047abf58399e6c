// A float in the classic default format: printf's %g of the value widened to
// double, 6 significant digits.
#pragma once

#include <cstddef>

// The room formatoGenerale may use (what it writes is shorter:
// "-1.17549e-38" is as long as a number gets).
constexpr std::size_t formatoMassimo = 16;

// Writes at `dove`, which has room for formatoMassimo characters, and
// returns the end.
char* formatoGenerale(float numero, char* dove);
