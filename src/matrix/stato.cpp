/*
 * Holds the size the operations share; with no rows, j keeps its value.
 */
#include "matrice.h"

int righe = 0;
int colonne = 0;
int i = 0;
int j = 0;

void fineDeiCicli(int righeM, int colonneM)
{
    i = righeM;
    if (righeM > 0)
        j = colonneM;
}
