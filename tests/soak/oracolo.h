// What a session's results must be, worked out here on its own from the
// values typed: single-precision cells, the product's terms added in
// order in double precision and rounded to single at every step, and the
// screen's text for each result.
#pragma once

#include <string>
#include <vector>

struct Matrice {
    int righe = 0, colonne = 0;
    std::vector<float> valori; // row-major
    float& at(int r, int c) { return valori[static_cast<std::size_t>(r * colonne + c)]; }
    float at(int r, int c) const { return valori[static_cast<std::size_t>(r * colonne + c)]; }
};

// One operation of the menu, with its dimensions and the values to type.
struct Operazione {
    char lettera;      // 's', 'p', 'y' or 't'
    Matrice a, b;      // b: the second of the sum and of the product
    float scalare = 0; // of the product by a scalar
    std::string testoScalare;
    std::vector<std::string> testiA, testiB; // the values as typed
};

// The text of `valore` as the program writes it: 6 significant digits,
// general notation.
std::string scritto(float valore);
// The result's rows as the terminal receives them, after its heading.
std::string risultatoAtteso(const Operazione& op);
