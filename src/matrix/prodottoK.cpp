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
    for (i = 0; i < righe; ++i) {
        for (j = 0; j < colonne; ++j) {
            float& cella = m[posizione(i, j, colonne)];
            cella = static_cast<float>(static_cast<double>(cella) * scalare);
        }
    }
    scriviRisultato("\t ", m.get(), righe, colonne);
    attendiTasto();
}
