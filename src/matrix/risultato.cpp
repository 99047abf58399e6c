#include "matrice.h"

#include "../io/io.h"

void scriviRisultato(const char* prefisso, const float* matrice, int righeM, int colonneM)
{
    const auto colonneR = static_cast<std::size_t>(colonneM);
    scriviTabella(prefisso, matrice, static_cast<std::size_t>(righeM), colonneR, colonneR, 1);
}
