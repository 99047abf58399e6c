#include "matrice.h"
#include "matrici.h"

#include "../io/io.h"
#include "../menu/console.h"

void prodottoK()
{
    float scalare = 0;
    scrivi("\n\n\t Prodotto di una matrice con un numero scalare\n\n");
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
    scrivi("\n\n Inserisci il valore del numero scalare : = ");
    leggiDecimale(scalare);
    scrivi("\n\n\n");
    pausa();
    pulisciSchermo();
    scrivi("\n\n\tCaricamento dei valori nella matrice ", righe, " X ", colonne, " : \n");
    scrivi("\n\n per ogni riga inserire ", colonne, " valori separati da spazio.\n\n");
    caricaMatrice(m.get(), righe, colonne);

    scrivi("\n\n Prodotto della matrice con il numero scalare ", scalare, " : \n\n");
    for (i = 0; i < righe; ++i) {
        for (j = 0; j < colonne; ++j) {
            float& cella = m[posizione(i, j, colonne)];
            cella = static_cast<float>(static_cast<double>(cella) * scalare);
            scrivi("\t ", cella);
        }
        scrivi("\n");
    }
    attendiTasto();
}
