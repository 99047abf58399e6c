#include "dialogo.h"
#include "tabella.h"

#include "../numeri/formato.h"

#include "../lavoro/lavoro.h"
#include "../sistema/pagine.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstring>
#include <vector>

// A large result is formatted on every core, in parts each into room of its
// own, and written out in order: the bytes are those of writing each cell
// in turn.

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

// Below this many cells a table is formatted on this thread alone: waking
// the others costs more than they save.
constexpr std::size_t celleDaDividere = std::size_t{1} << 16;

// Room for a part on every thread, and as many again formatted ahead, for
// the writer to find ready.
std::size_t postiDelleParti(unsigned fili)
{
    return 2 * std::max(fili, 1u);
}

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
    const std::size_t parti = (celle + cellePerParte - 1) / cellePerParte;
    // Part k is formatted into room k % posti, once part k - posti has been
    // written out of it: while this thread writes one part, the others
    // format the ones after it.
    const std::size_t posti = postiDelleParti(fili);
    const std::size_t perTesto = testoMassimo(prefisso.size(), cellePerParte);
    // Not set beforehand: every byte written out is formatted first.
    const Grande<char> testi = grande<char>(posti * perTesto, Posa::pagineComuni);
    // What the threads wait for, under `chiave`: the writer, the part it is
    // to write next; a helper, the room of its part. Each is woken for that
    // alone: woken at every change, many threads would mostly go back to
    // sleep, thousands of times in a large table.
    std::mutex chiave;
    std::condition_variable formattata;
    std::vector<std::condition_variable> liberata(posti);
    std::vector<std::size_t> pronta(posti, 0); // the part formatted in each room, plus one
    std::vector<std::size_t> lunghezze(posti, 0);
    std::size_t scritte = 0;              // the parts written out
    std::atomic<std::size_t> prossima{0}; // the next part to format
    auto formatta = [&](std::size_t k) {
        const std::size_t da = k * cellePerParte;
        char* inizio = testi.get() + k % posti * perTesto;
        lunghezze[k % posti] =
            static_cast<std::size_t>(tabella.formatta(da, std::min(celle, da + cellePerParte), inizio) - inizio);
        bool attesa;
        {
            const std::lock_guard tenuta(chiave);
            pronta[k % posti] = k + 1;
            attesa = k == scritte;
        }
        if (attesa)
            formattata.notify_one();
    };
    auto aiuta = [&](std::size_t) {
        for (std::size_t k; (k = prossima.fetch_add(1, std::memory_order_relaxed)) < parti;) {
            {
                std::unique_lock tenuta(chiave);
                liberata[k % posti].wait(tenuta, [&] { return scritte + posti > k; });
            }
            formatta(k);
        }
    };
    // This thread writes the parts in order. Where the next is not formatted
    // yet, it formats one itself, if there is one whose room is free;
    // otherwise it waits for the next. (Alone, it formats every part.)
    auto scrivi = [&] {
        for (std::size_t k = 0; k < parti; ++k) {
            {
                std::unique_lock tenuta(chiave);
                while (pronta[k % posti] != k + 1) {
                    std::size_t libera = prossima.load(std::memory_order_relaxed);
                    if (libera >= parti || libera >= k + posti) {
                        formattata.wait(tenuta);
                    } else if (prossima.compare_exchange_strong(libera, libera + 1, std::memory_order_relaxed)) {
                        tenuta.unlock();
                        formatta(libera);
                        tenuta.lock();
                    }
                    // (Otherwise a helper took that part meanwhile: the next is looked at.)
                }
            }
            scriviSenzaCopia(std::string_view(testi.get() + k % posti * perTesto, lunghezze[k % posti]));
            {
                const std::lock_guard tenuta(chiave);
                scritte = k + 1;
            }
            liberata[k % posti].notify_all();
        }
    };
    conAiuto(fili, fili - 1, aiuta, scrivi);
}

std::size_t memoriaDelleTabelle()
{
    const unsigned fili = filiDaUsare();
    return fili > 1 ? static_cast<std::size_t>(
                          bytePosati(postiDelleParti(fili) * testoMassimo(8, celleInUnaParte), Posa::pagineComuni))
                    : 0;
}

void scriviTabella(std::string_view prefisso, const float* valori, std::size_t righe, std::size_t colonne,
                   std::size_t passoRiga, std::size_t passoColonna)
{
    const unsigned fili = filiDaUsare();
    if (righe * colonne >= celleDaDividere && fili > 1) {
        scriviTabellaSu(fili, prefisso, valori, righe, colonne, passoRiga, passoColonna);
        return;
    }
    for (std::size_t r = 0; r < righe; ++r) {
        for (std::size_t k = 0; k < colonne; ++k)
            scrivi(prefisso, valori[r * passoRiga + k * passoColonna]);
        scrivi("\n");
    }
}
