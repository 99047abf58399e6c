#include "matrice.h"

#include "../io/dialogo.h"
#include "../schermo/schermo.h"

#include <cstdint>
#include <string>

// The tab before every value and the carriage return after it keep the typed
// rows in one column on the screen.
void caricaMatrice(float* matrice, int righeM, int colonneM, const char* nome)
{
    constexpr unsigned valoriTraDueAvanzamenti = 4096; // values between two words of how far the reading is
    // (Kept until the word is over: the line is drawn from it.)
    static std::string cosa;
    cosa = nome ? componi(messaggio::letturaDi, {{"matrice", nome}}) : messaggio::letturaDellaMatrice;
    iniziaAvanzamento(Attivita::lettura, cosa.c_str(), messaggio::valori,
                      static_cast<std::uint64_t>(righeM) * static_cast<std::uint64_t>(colonneM));
    const std::size_t tutti = static_cast<std::size_t>(righeM) * static_cast<std::size_t>(colonneM);
    unsigned letti = 0;
    // One element after the other, by its position; i and j name it.
    for (std::size_t k = 0; k < tutti;) {
        i = static_cast<int>(k / static_cast<std::size_t>(colonneM));
        j = static_cast<int>(k % static_cast<std::size_t>(colonneM));
        // Many values at once where input allows: the same echo for each.
        if (const std::size_t insieme = leggiDecimaliInsieme(matrice + k, tutti - k)) {
            scriviRipetuto("\t  \r", insieme);
            avanza(insieme);
            k += insieme;
            continue;
        }
        scrivi("\t ");
        const Elemento elemento{nome, i + 1, j + 1};
        leggiDecimale(matrice[k], &elemento);
        scrivi(" \r");
        ++k;
        if (++letti == valoriTraDueAvanzamenti) {
            avanza(valoriTraDueAvanzamenti);
            letti = 0;
        }
    }
    fineDeiCicli(righeM, colonneM);
    fineAvanzamento();
}
