#include "matrice.h"

#include "../io/io.h"

#include <cstdint>
#include <new>
#include <string>

// The fuzzing build lowers the limit, and applies it to each side too, so
// that a huge but valid size (a million empty rows) is not taken for a hang.
#ifdef MATRICI_MAX_ELEMENTI
constexpr bool latiLimitati = true;
#else
#define MATRICI_MAX_ELEMENTI INT32_MAX
constexpr bool latiLimitati = false;
#endif

void LiberaMatrice::operator()(float* elementi) const noexcept
{
    ::operator delete[](elementi, std::align_val_t{allineamento});
}

bool acquisisci(Matrice& matrice, int righeM, int colonneM)
{
    const std::int64_t elementi = static_cast<std::int64_t>(righeM) * colonneM;
    const bool latoTroppoLungo =
        latiLimitati && (righeM > MATRICI_MAX_ELEMENTI || colonneM > MATRICI_MAX_ELEMENTI);
    std::string perche;
    if (elementi > MATRICI_MAX_ELEMENTI || latoTroppoLungo) {
        perche = "ha piu' di " + std::to_string(MATRICI_MAX_ELEMENTI) + " elementi";
    } else {
        matrice.reset(static_cast<float*>(::operator new[](static_cast<std::size_t>(elementi) * sizeof(float),
                                                          std::align_val_t{allineamento}, std::nothrow)));
        if (matrice)
            return true;
        perche = "memoria insufficiente";
    }
    segnala("una matrice " + std::to_string(righeM) + " X " + std::to_string(colonneM) +
            " non si puo' creare: " + perche + ".");
    return false;
}
