/*
 * Runs the matrix product as one console dialogue: it reads both sizes, checks that they agree,
 * obtains storage for operands and result, fills A, then B, multiplies and prints. A's size goes
 * into the shared `righe` and `colonne`, which the refusal message reads back; B's stays local and
 * is passed along.
 */
#include "matrice.h"
#include "operazioni.h"

#include "../io/dialogo.h"
#include "../console/console.h"

namespace {

void spiegaPercheNo(int righeB, int colonneB)
{
    pulisciSchermo();
    scrivi("\n\n\n\tIl prodotto non puo' essere svolto perche'\n\n");
    scrivi("\tIl numero delle colonne della matrice A ", righe, " X ", colonne);
    scrivi("\n\n\te' diverso dal numero delle righe\n\n");
    scrivi("\tdella matrice B ", righeB, " X ", colonneB, "\n\n\n\n");
    pausa();
}

} // namespace

void prodotto()
{
    int righeB = 0;
    int colonneB = 0;
    scrivi("\n\n\t Prodotto di due matrici\n\n");
    scrivi(" Dimensioni delle matrici \n\n");
    scrivi("\n\t Matrice A \n\n");
    scrivi(" Inserisci il numero di righe : = ");
    leggiDimensione(righe);
    scrivi("\n\n Inserisci il numero di colonne : = ");
    leggiDimensione(colonne);
    scrivi("\n\n\t Matrice B \n\n");
    scrivi(" Inserisci il numero di righe : = ");
    leggiDimensione(righeB);
    scrivi("\n\n Inserisci il numero di colonne : = ");
    leggiDimensione(colonneB);
    // 2 X 3 times 3 X 4 goes on, as 3 equals 3, and gives 2 X 4; 2 X 3 times 2 X 3 stops here,
    // before storage is requested.
    if (colonne != righeB) {
        spiegaPercheNo(righeB, colonneB);
        return;
    }

    Matrice a, b, c;
    // All three are requested together, so a failure ends the dialogue before any value is typed.
    if (!acquisisci({{a, righe, colonne}, {b, righeB, colonneB}, {c, righe, colonneB}})) {
        pausa();
        return;
    }
    pulisciSchermo();
    scrivi("\n\tCaricamento dei valori nella matrice A  ", righe, " X ", colonne, "\n\n");
    scrivi("\n     per ogni riga inserire ", colonne, " valori separati da spazio.\n\n");
    caricaMatrice(a.get(), righe, colonne, "A");
    scrivi("\n\n\t Caricamento dei dati nella matrice B  ", righeB, " X ", colonneB, "\n\n");
    scrivi("\n     per ogni riga inserire ", colonneB, " valori separati da spazio.\n\n");
    caricaMatrice(b.get(), righeB, colonneB, "B");

    scrivi("\n\n\tRisultato del prodotto tra le matrici A e B : dimensione ", righe, " X ", colonneB, "\n\n");
    // One inner size is enough: past the check above, `colonne` equals `righeB`.
    moltiplica(a.get(), b.get(), c.get(), righe, colonne, colonneB);
    scriviRisultato("\t", c.get(), righe, colonneB);
    attendiTasto();
}
