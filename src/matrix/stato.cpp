#include "matrice.h"

int righe = 0;
int colonne = 0;
int i = 0;
int j = 0;
