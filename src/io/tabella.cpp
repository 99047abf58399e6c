#include "dialogo.h"

#include "../numeri/formato.h"

#include "../lavoro/lavoro.h"
#include "../sistema/pagine.h"

#include <algorithm>
#include <cstring>
#include <vector>

// A large result is formatted on every core, a few parts at a time, each
// into room of its own, and then written out in order: the bytes are those
// of writing each cell in turn.

namespace {

// The most a text of `celle` cells after a prefix of `prefisso` characters
// takes: each its prefix, its number and a line end. (The words the
// formatter stores past a number are overwritten by the next cell; only the
// last cell of a text needs the rest of formatoMassimo.)
std::size_t testoMassimo(std::size_t prefisso, std::size_t celle)
{
    return celle * (prefisso + formatoPiuLungo + 1) + (formatoMassimo - formatoPiuLungo);
}

struct Tabella {
    std::string_view prefisso;
    const float* valori;
    std::size_t colonne;
    std::size_t passoRiga;
    std::size_t passoColonna;


    // The cells [da, a) in row-major order, each row ended by a line end.
    // A prefix of up to 8 characters, the program's, goes in as one store of
    // 8 bytes, which the number then overwrites: a cell has room for it.
    char* formatta(std::size_t da, std::size_t a, char* dove) const
    {
        char breve[8] = {};
        const bool corto = prefisso.size() <= sizeof breve;
        if (corto)
            std::memcpy(breve, prefisso.data(), prefisso.size());
        std::size_t r = da / colonne;
        std::size_t k = da % colonne;
        for (std::size_t cella = da; cella < a; ++cella) {
            if (corto)
                std::memcpy(dove, breve, sizeof breve);
            else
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

void scriviTabellaSu(unsigned fili, std::string_view prefisso, const float* valori, std::size_t righe,
                     std::size_t colonne, std::size_t passoRiga, std::size_t passoColonna, std::size_t cellePerParte)
{
    cellePerParte = std::max<std::size_t>(cellePerParte, 1);
    if (colonne == 0) {
        for (std::size_t r = 0; r < righe; ++r)
            scrivi("\n");
        return;
    }
    const Tabella tabella{prefisso, valori, colonne, passoRiga, passoColonna};
    const std::size_t celle = righe * colonne;
    const std::size_t partiPerGiro = 2 * std::max(fili, 1u);
    // Not set beforehand: every byte written out is formatted first.
    const std::size_t perTesto = testoMassimo(prefisso.size(), cellePerParte);
    const Grande<char> testi = grande<char>(partiPerGiro * perTesto);
    std::vector<std::size_t> lunghezze(partiPerGiro);
    for (std::size_t giro = 0; giro < celle; giro += partiPerGiro * cellePerParte) {
        const std::size_t parti = std::min(partiPerGiro, (celle - giro + cellePerParte - 1) / cellePerParte);
        inParallelo(fili, parti, [&](std::size_t k) {
            const std::size_t da = giro + k * cellePerParte;
            const std::size_t a = std::min(celle, da + cellePerParte);
            char* inizio = testi.get() + k * perTesto;
            lunghezze[k] = static_cast<std::size_t>(tabella.formatta(da, a, inizio) - inizio);
        });
        for (std::size_t k = 0; k < parti; ++k)
            scrivi(std::string_view(testi.get() + k * perTesto, lunghezze[k]));
    }
}

std::size_t memoriaDelleTabelle()
{
    const unsigned nuclei = filiDaUsare();
    return nuclei > 1 ? static_cast<std::size_t>(
                            bytePosati(2 * nuclei * testoMassimo(8, celleInUnaParte), Posa::pagineGrandi))
                      : 0;
}

void scriviTabella(std::string_view prefisso, const float* valori, std::size_t righe, std::size_t colonne,
                   std::size_t passoRiga, std::size_t passoColonna)
{
    const unsigned nuclei = filiDaUsare();
    if (righe * colonne >= 4 * celleInUnaParte && nuclei > 1) {
        scriviTabellaSu(nuclei, prefisso, valori, righe, colonne, passoRiga, passoColonna);
        return;
    }
    for (std::size_t r = 0; r < righe; ++r) {
        for (std::size_t k = 0; k < colonne; ++k)
            scrivi(prefisso, valori[r * passoRiga + k * passoColonna]);
        scrivi("\n");
    }
}
