#include "matrice.h"

#include "../io/io.h"

#include <cstdint>
#include <new>
#include <string>

// The fuzzing build lowers it, so that a huge but valid size is not taken
// for a hang.
#ifndef MATRICI_MAX_ELEMENTI
#define MATRICI_MAX_ELEMENTI INT32_MAX
#endif

bool acquisisci(Matrice& matrice, int righeM, int colonneM)
{
    const std::int64_t elementi = static_cast<std::int64_t>(righeM) * colonneM;
    std::string perche;
    if (elementi > MATRICI_MAX_ELEMENTI) {
        perche = "ha piu' di " + std::to_string(MATRICI_MAX_ELEMENTI) + " elementi";
    } else {
        matrice.reset(new (std::nothrow) float[static_cast<std::size_t>(elementi)]);
        if (matrice)
            return true;
        perche = "memoria insufficiente";
    }
    segnala("una matrice " + std::to_string(righeM) + " X " + std::to_string(colonneM) +
            " non si puo' creare: " + perche + ".");
    return false;
}
