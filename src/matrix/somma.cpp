/*
 * Adds two matrices in a console dialogue: one size, read into the shared `righe` and `colonne`,
 * serves both operands, the result and the printing, so there are no sizes to compare.
 */
#include "celle.h"
#include "matrice.h"
#include "operazioni.h"

#include "../io/dialogo.h"
#include "../console/console.h"

void somma()
{
    scrivi("\n\n\t Somma di due matrici\n\n\n");
    scrivi(" Dimensioni delle matrici \n\n");
    scrivi(" Inserisci il numero di righe : = ");
    leggiDimensione(righe);
    scrivi("\n\n Inserisci il numero di colonne : = ");
    leggiDimensione(colonne);
    scrivi("\n\n Verranno create due matrici ", righe, " X ", colonne, "\n\n\n\n");
    pausa();

    Matrice a, b, c;
    if (!acquisisci({{a, righe, colonne}, {b, righe, colonne}, {c, righe, colonne}})) {
        pausa();
        return;
    }
    pulisciSchermo();
    scrivi("\n\tDimensione matrici = ", righe, " X ", colonne);
    scrivi("\n\n per ogni riga inserire ", colonne, " valori separati da spazio.\n\n");
    scrivi("\n\tCaricamento dei valori nella matrice A : \n\n");
    caricaMatrice(a.get(), righe, colonne, "A");
    scrivi("\n\n\t Caricamento dei dati nella matrice B : \n\n");
    caricaMatrice(b.get(), righe, colonne, "B");

    scrivi("\n\n\t Risultato della somma delle matrici :\n\n");
    // The same k addresses one cell in all three, which share a shape. Two finite floats cannot
    // overflow a double; only the narrowing can pass float's range, and scriviRisultato counts
    // such cells.
    perOgniCella(righe, colonne, [&](std::size_t k) { c[k] = static_cast<float>(static_cast<double>(a[k]) + b[k]); });
    scriviRisultato("\t ", c.get(), righe, colonne);
    attendiTasto();
}
