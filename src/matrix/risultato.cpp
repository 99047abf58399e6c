#include "matrice.h"

#include "../io/dialogo.h"

#include <cmath>
#include <string>

void scriviRisultato(const char* prefisso, const float* matrice, int righeM, int colonneM)
{
    const auto colonneR = static_cast<std::size_t>(colonneM);
    const std::size_t celle = static_cast<std::size_t>(righeM) * colonneR;
    scriviTabella(prefisso, matrice, static_cast<std::size_t>(righeM), colonneR, colonneR, 1);
    // Every value read is finite: a cell that is not came from a sum or a
    // product beyond the range of single precision, which is said.
    std::size_t oltre = 0;
    for (std::size_t k = 0; k < celle; ++k)
        oltre += !std::isfinite(matrice[k]);
    if (oltre == 1)
        segnala(messaggio::unaCellaOltre);
    else if (oltre > 1)
        segnala(componi(messaggio::celleOltre, {{"quante", std::to_string(oltre)}}));
}
