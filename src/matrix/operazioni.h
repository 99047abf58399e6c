// The four operations of the menu. Each runs its whole dialogue, from the
// dimensions to the key that closes the result.
#pragma once

void somma();
void prodotto();
void prodottoK();
void trasposta();
