// The screens that the product by a scalar and the transpose share: the
// dimensions of their one matrix, and its entry.
#include "matrice.h"

#include "../io/dialogo.h"
#include "../console/console.h"

void datiDellaMatrice()
{
    scrivi(" Dati della matrice \n\n");
    scrivi(" Inserisci il numero di righe : ");
    leggiDimensione(righe);
    scrivi("\n\n Inserisci il numero di colonne : = ");
    leggiDimensione(colonne);
    scrivi("\n\n Verra' creata una matrice ", righe, " X ", colonne, "\n\n");
}

void caricaLUnicaMatrice(float* matrice)
{
    pulisciSchermo();
    scrivi("\n\n\tCaricamento dei valori nella matrice ", righe, " X ", colonne, " : \n");
    scrivi("\n\n per ogni riga inserire ", colonne, " valori separati da spazio.\n\n");
    caricaMatrice(matrice, righe, colonne);
}
