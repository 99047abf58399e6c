#include "matrice.h"
#include "matrici.h"

#include "../io/io.h"
#include "../menu/console.h"

void trasposta()
{
    scrivi("\n\n\t Conversione di una matrice in una matrice trasposta\n\n");
    scrivi(" Dati della matrice \n\n");
    scrivi(" Inserisci il numero di righe : ");
    leggiDimensione(righe);
    scrivi("\n\n Inserisci il numero di colonne : = ");
    leggiDimensione(colonne);
    scrivi("\n\n Verra' creata una matrice ", righe, " X ", colonne, "\n\n");

    Matrice m;
    if (!acquisisci(m, righe, colonne)) {
        pausa();
        return;
    }
    pausa();
    pulisciSchermo();
    scrivi("\n\n\tCaricamento dei valori nella matrice ", righe, " X ", colonne, " : \n");
    scrivi("\n\n per ogni riga inserire ", colonne, " valori separati da spazio.\n\n");
    caricaMatrice(m.get(), righe, colonne);

    // Row i of the transpose is column i of the matrix, read top to bottom.
    scrivi("\n\n La matrice trasposta della matrice inserita e' :\n\n");
    for (i = 0; i < colonne; ++i) {
        for (j = 0; j < righe; ++j)
            scrivi("\t ", m[posizione(j, i, colonne)]);
        scrivi("\n");
    }
    attendiTasto();
}
