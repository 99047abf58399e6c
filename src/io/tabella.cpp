#include "io.h"

#include "formato.h"

#include "../lavoro/lavoro.h"

#include <cstring>
#include <vector>

// A large result is formatted on every core, a few parts at a time into
// buffers of their own, which are then written out in order: the bytes are
// those of writing each cell in turn.

namespace {

// A part's text: the most a cell takes is its prefix and 13 characters.
constexpr std::size_t cellePerParte = 1 << 14;
constexpr std::size_t cellaMassima = 16;

struct Tabella {
    std::string_view prefisso;
    const float* valori;
    std::size_t colonne;
    std::size_t passoRiga;
    std::size_t passoColonna;

    // The cells [da, a) in row-major order, each row ended by a line end.
    char* formatta(std::size_t da, std::size_t a, char* dove) const
    {
        std::size_t r = da / colonne;
        std::size_t k = da % colonne;
        for (std::size_t cella = da; cella < a; ++cella) {
            std::memcpy(dove, prefisso.data(), prefisso.size());
            dove = formatoGenerale(valori[r * passoRiga + k * passoColonna], dove + prefisso.size());
            if (++k == colonne) {
                *dove++ = '\n';
                k = 0;
                ++r;
            }
        }
        return dove;
    }
};

} // namespace

void scriviTabella(std::string_view prefisso, const float* valori, std::size_t righe, std::size_t colonne,
                   std::size_t passoRiga, std::size_t passoColonna)
{
    if (colonne == 0) {
        for (std::size_t r = 0; r < righe; ++r)
            scrivi("\n");
        return;
    }
    const Tabella tabella{prefisso, valori, colonne, passoRiga, passoColonna};
    const std::size_t celle = righe * colonne;
    const unsigned nuclei = nucleiDisponibili();
    if (celle < 4 * cellePerParte || nuclei == 1) {
        char testo[cellaMassima + 1];
        for (std::size_t cella = 0; cella < celle; ++cella)
            scrivi(std::string_view(testo, static_cast<std::size_t>(tabella.formatta(cella, cella + 1, testo) - testo)));
        return;
    }
    const std::size_t partiPerGiro = 2 * nuclei;
    std::vector<std::vector<char>> testi(partiPerGiro, std::vector<char>(cellePerParte * (cellaMassima + 1)));
    std::vector<std::size_t> lunghezze(partiPerGiro);
    for (std::size_t giro = 0; giro < celle; giro += partiPerGiro * cellePerParte) {
        const std::size_t parti = std::min(partiPerGiro, (celle - giro + cellePerParte - 1) / cellePerParte);
        inParallelo(nuclei, parti, [&](std::size_t k) {
            const std::size_t da = giro + k * cellePerParte;
            const std::size_t a = std::min(celle, da + cellePerParte);
            char* inizio = testi[k].data();
            lunghezze[k] = static_cast<std::size_t>(tabella.formatta(da, a, inizio) - inizio);
        });
        for (std::size_t k = 0; k < parti; ++k)
            scrivi(std::string_view(testi[k].data(), lunghezze[k]));
    }
}
