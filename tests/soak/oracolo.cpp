/*
 * Works out a menu operation a second time from the values typed, and builds the exact bytes
 * expected on the terminal. risultatoAtteso has calcola produce the result matrix, puts the
 * operation's heading before it and writes each cell through scritto. The session compares this
 * text with the program's output, so each tab, blank and line end here counts.
 */
#include "oracolo.h"

#include <cstdio>

std::string scritto(float valore)
{
    // The longest "%g" text of a float, such as -1.17549e-38, takes 12 characters, so 32 leave
    // room to spare.
    char testo[32];
    std::snprintf(testo, sizeof testo, "%g", static_cast<double>(valore));
    return testo;
}

namespace {

Matrice calcola(const Operazione& op)
{
    const Matrice& a = op.a;
    Matrice r;
    switch (op.lettera) {
    case 's':
        r = a;
        for (std::size_t k = 0; k < r.valori.size(); ++k)
            r.valori[k] = static_cast<float>(static_cast<double>(a.valori[k]) + static_cast<double>(op.b.valori[k]));
        break;
    case 'y':
        r = a;
        for (float& v : r.valori)
            v = static_cast<float>(static_cast<double>(op.scalare) * static_cast<double>(v));
        break;
    case 't':
        r.righe = a.colonne;
        r.colonne = a.righe;
        r.valori.resize(a.valori.size());
        for (int i = 0; i < a.righe; ++i)
            for (int j = 0; j < a.colonne; ++j)
                r.at(j, i) = a.at(i, j);
        break;
    case 'p':
        r.righe = a.righe;
        r.colonne = op.b.colonne;
        r.valori.assign(static_cast<std::size_t>(r.righe * r.colonne), 0.0f);
        for (int i = 0; i < r.righe; ++i)
            for (int j = 0; j < r.colonne; ++j) {
                // Held as a float so that each step rounds to single precision; a double
                // accumulator could differ in the last digits. Starting from 0 also makes a lone
                // -0 term print as 0.
                float somma = 0;
                for (int k = 0; k < a.colonne; ++k)
                    somma = static_cast<float>(static_cast<double>(somma) +
                                               static_cast<double>(a.at(i, k)) * static_cast<double>(op.b.at(k, j)));
                r.at(i, j) = somma;
            }
        break;
    }
    return r;
}

} // namespace

std::string risultatoAtteso(const Operazione& op)
{
    const Matrice r = calcola(op);
    std::string testo;
    switch (op.lettera) {
    case 's':
        testo = "\t Risultato della somma delle matrici :";
        break;
    case 'p':
        testo = "\tRisultato del prodotto tra le matrici A e B : dimensione " + std::to_string(r.righe) + " X " +
                std::to_string(r.colonne);
        break;
    case 'y':
        testo = " Prodotto della matrice con il numero scalare " + scritto(op.scalare) + " : ";
        break;
    case 't':
        testo = " La matrice trasposta della matrice inserita e' :";
        break;
    }
    // The heading ends its own line and a blank one follows; sessione.cpp cuts the text at the
    // first \r\n to get the heading alone.
    testo += "\r\n\r\n";
    for (int i = 0; i < r.righe; ++i) {
        for (int j = 0; j < r.colonne; ++j)
            testo += (op.lettera == 'p' ? "\t" : "\t ") + scritto(r.at(i, j));
        testo += "\r\n";
    }
    return testo;
}
