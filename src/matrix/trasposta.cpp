#include "matrice.h"
#include "matrici.h"

#include "../io/io.h"
#include "../console/console.h"

void trasposta()
{
    scrivi("\n\n\t Conversione di una matrice in una matrice trasposta\n\n");
    datiDellaMatrice();

    Matrice m;
    if (!acquisisci(m, righe, colonne)) {
        pausa();
        return;
    }
    pausa();
    caricaLaMatrice(m.get());

    // Row i of the transpose is column i of the matrix, read top to bottom.
    scrivi("\n\n La matrice trasposta della matrice inserita e' :\n\n");
    for (i = 0; i < colonne; ++i) {
        for (j = 0; j < righe; ++j)
            scrivi("\t ", m[posizione(j, i, colonne)]);
        scrivi("\n");
    }
    attendiTasto();
}
