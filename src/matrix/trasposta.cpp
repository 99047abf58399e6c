#include "matrice.h"
#include "operazioni.h"

#include "../io/dialogo.h"
#include "../console/console.h"

void trasposta()
{
    scrivi("\n\n\t Conversione di una matrice in una matrice trasposta\n\n");
    datiDellaMatrice();

    Matrice m;
    if (!acquisisci({{m, righe, colonne}})) {
        pausa();
        return;
    }
    pausa();
    caricaLUnicaMatrice(m.get());

    // Row i of the transpose is column i of the matrix, read top to bottom:
    // cell (i, j) is m[j * colonne + i].
    scrivi("\n\n La matrice trasposta della matrice inserita e' :\n\n");
    scriviTabella("\t ", m.get(), static_cast<std::size_t>(colonne), static_cast<std::size_t>(righe), 1,
                  static_cast<std::size_t>(colonne));
    attendiTasto();
}
