#include "matrice.h"

#include "../io/io.h"

// The tab before every value and the carriage return after it keep the typed
// rows in one column on the screen.
void caricaMatrice(float* matrice, int righeM, int colonneM)
{
    for (i = 0; i < righeM; ++i) {
        for (j = 0; j < colonneM; ++j) {
            scrivi("\t ");
            leggiDecimale(matrice[posizione(i, j, colonneM)]);
            scrivi(" \r");
        }
    }
}
