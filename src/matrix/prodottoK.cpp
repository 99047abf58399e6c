/*
 * Multiplies one matrix by a number, in place: the scalar is read first, then the cells, and each
 * product overwrites its cell.
 */
#include "celle.h"
#include "matrice.h"
#include "operazioni.h"

#include "../io/dialogo.h"
#include "../console/console.h"

void prodottoK()
{
    float scalare = 0;
    scrivi("\n\n\t Prodotto di una matrice con un numero scalare\n\n");
    datiDellaMatrice();

    Matrice m;
    if (!acquisisci({{m, righe, colonne}})) {
        pausa();
        return;
    }
    scrivi("\n\n Inserisci il valore del numero scalare : = ");
    leggiDecimale(scalare);
    scrivi("\n\n\n");
    pausa();
    caricaLUnicaMatrice(m.get());

    scrivi("\n\n Prodotto della matrice con il numero scalare ", scalare, " : \n\n");
    // The product of two floats fits a double exactly, so the cast back is the one rounding.
    perOgniCella(righe, colonne,
                 [&](std::size_t k) { m[k] = static_cast<float>(static_cast<double>(m[k]) * scalare); });
    scriviRisultato("\t ", m.get(), righe, colonne);
    attendiTasto();
}
