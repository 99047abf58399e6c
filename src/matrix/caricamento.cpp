#include "matrice.h"

#include "../io/io.h"
#include "../lavoro/lavoro.h"

#include <cstdint>

// The tab before every value and the carriage return after it keep the typed
// rows in one column on the screen.
void caricaMatrice(float* matrice, int righeM, int colonneM)
{
    constexpr unsigned ogni = 4096; // values between two words of how far the reading is
    iniziaAvanzamento(Lavoro::lettura, "lettura", "valori",
                      static_cast<std::uint64_t>(righeM) * static_cast<std::uint64_t>(colonneM));
    unsigned letti = 0;
    for (i = 0; i < righeM; ++i) {
        for (j = 0; j < colonneM; ++j) {
            scrivi("\t ");
            leggiDecimale(matrice[posizione(i, j, colonneM)]);
            scrivi(" \r");
            if (++letti == ogni) {
                avanza(ogni);
                letti = 0;
            }
        }
    }
    fineAvanzamento();
}
