#include "decimali_insieme.h"
#include "../numeri/caratteri.h"

#include "../numeri/decimale_comune.h"
#include "../numeri/decimale_sedici.h"
#include "conta_token.h"

#include "../lavoro/lavoro.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Fila {
    std::size_t presi = 0;
    const char* dopo;   // right after the last value taken
    bool tutta = false; // every value up to the end was taken
};

// The tokens that end in [inizio, fine), in order, at most `quanti`.
Fila inFila(const char* inizio, const char* fine, const char* leggibile, float* dove, std::size_t quanti)
{
    Fila fila{0, inizio};
    // After a token too long for the sixteen-byte way, the next is most
    // likely long too (a tool writes all its values alike): it goes
    // straight to the common way, which takes short ones too.
    bool lungo = false;
    while (fila.presi < quanti) {
        // The white space before a token is the quick way's to skip: a
        // token that ends past `fine` is the next run's. The shortest are
        // taken several at a time.
        const bool breve = leggibile - fila.dopo >= leggibiliDalBreve;
        if (breve && !lungo) {
            const char* dopo;
            if (const std::size_t presi =
                    decimaliBrevi(fila.dopo, fine - fila.dopo, dove + fila.presi, quanti - fila.presi, dopo)) {
                fila.presi += presi;
                fila.dopo = dopo;
                continue;
            }
        }
        float valore; // (a token past `fine` may not be stored: the slot may be another thread's)
        const char* finito =
            breve ? decimaleOltreIlBreve(fila.dopo, leggibile, valore) : decimaleComune(fila.dopo, leggibile, valore);
        if (!finito || finito > fine) {
            const char* p = fila.dopo;
            while (p < fine && spazio(*p))
                ++p;
            fila.tutta = p == fine;
            return fila;
        }
        dove[fila.presi++] = valore;
        lungo = finito - fila.dopo > 16;
        fila.dopo = finito;
    }
    return fila;
}

// The first white space at or after `p`, or `fine`.
const char* spazioDa(const char* p, const char* fine)
{
    while (p < fine && !spazio(*p))
        ++p;
    return p;
}

// Boundaries of about `parti` parts, each but the first starting at white
// space.
std::vector<const char*> taglia(const char* inizio, const char* fine, std::size_t parti)
{
    std::vector<const char*> confini = {inizio};
    const auto lunghezza = static_cast<std::size_t>(fine - inizio);
    for (std::size_t k = 1; k < parti; ++k) {
        const char* p = spazioDa(inizio + lunghezza * k / parti, fine);
        if (p > confini.back() && p < fine)
            confini.push_back(p);
    }
    confini.push_back(fine);
    return confini;
}

// [inizio, fine) in parts on `fili` threads, as inFila would read it whole,
// each part straight into its place: every part counts its tokens, learns
// from the part before it how many come before its own (parts are taken in
// order, and counting is quick, so it seldom waits), tells the part after
// it, and reads its values there. Where a token is left, the places after
// it are wrong; but no values past it are taken, and the reading that
// follows writes over them.
std::size_t inParti(const char* inizio, const char* fine, const char* leggibile, float* dove, std::size_t quanti,
                    unsigned fili, std::size_t perParte, const char*& ripresa)
{
    const auto lunghezza = static_cast<std::size_t>(fine - inizio);
    const auto confini = taglia(inizio, fine, std::min<std::size_t>(16 * fili, lunghezza / perParte + 1));
    const std::size_t parti = confini.size() - 1;
    struct Parte {
        std::atomic<std::size_t> primaPiuUno{0}; // the tokens before the part, plus one, once known
        Fila fila;
        bool letta = false; // false: its tokens come after the matrix's last value
    };
    std::vector<Parte> esiti(parti);
    esiti[0].primaPiuUno.store(1, std::memory_order_relaxed);
    inParallelo(fili, parti, [&](std::size_t k) {
        const std::size_t suoi = contaToken(confini[k], confini[k + 1]);
        std::size_t prima;
        while ((prima = esiti[k].primaPiuUno.load(std::memory_order_acquire)) == 0)
            std::this_thread::yield();
        --prima;
        if (k + 1 < parti)
            esiti[k + 1].primaPiuUno.store(prima + suoi + 1, std::memory_order_release);
        if (prima < quanti) {
            esiti[k].fila = inFila(confini[k], confini[k + 1], leggibile, dove + prima, quanti - prima);
            esiti[k].letta = true;
        }
    });
    std::size_t presi = 0;
    for (std::size_t k = 0; k < parti && esiti[k].letta; ++k) {
        const Fila& parte = esiti[k].fila;
        presi += parte.presi;
        if (parte.presi > 0)
            ripresa = parte.dopo;
        if (presi == quanti || !parte.tutta)
            break;
    }
    return presi;
}

} // namespace

std::size_t decimaliInsieme(const char* inizio, const char* fine, const char* leggibile, float* dove,
                            std::size_t quanti, unsigned fili, const char*& ripresa, Ripartizione ripartizione)
{
    const std::size_t perParte = std::max<std::size_t>(ripartizione.perParte, 1);
    const bool diviso = fili > 1 && static_cast<std::size_t>(fine - inizio) >= ripartizione.daSolo + 4 * perParte;
    const char* primaFine = diviso ? spazioDa(inizio + ripartizione.daSolo, fine) : fine;
    const Fila prima = inFila(inizio, primaFine, leggibile, dove, quanti);
    ripresa = prima.dopo;
    if (!prima.tutta || prima.presi == quanti || primaFine == fine)
        return prima.presi;
    return prima.presi +
           inParti(primaFine, fine, leggibile, dove + prima.presi, quanti - prima.presi, fili, perParte, ripresa);
}
