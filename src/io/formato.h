// A float in the classic default format: printf's %g of the value widened to
// double, 6 significant digits.
#pragma once

// Writes at `dove` (room for 16 characters) and returns the end.
char* formatoGenerale(float numero, char* dove);
