#include "decimali_insieme.h"
#include "../numeri/caratteri.h"

#include "../numeri/decimale_comune.h"
#include "../numeri/decimale_sedici.h"

#include "../lavoro/lavoro.h"
#include "../sistema/pagine.h"

#include <algorithm>
#include <limits>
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
            if (const std::size_t presi = decimaliBrevi(fila.dopo, fine - fila.dopo, dove + fila.presi,
                                                        quanti - fila.presi, dopo)) {
                fila.presi += presi;
                fila.dopo = dopo;
                continue;
            }
        }
        float valore; // (a token past `fine` may not be stored: the slot may be another thread's)
        const char* finito = breve ? decimaleOltreIlBreve(fila.dopo, leggibile, valore)
                                   : decimaleComune(fila.dopo, leggibile, valore);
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

// [inizio, fine) in parts on `fili` threads, as inFila would read it whole.
std::size_t inParti(const char* inizio, const char* fine, const char* leggibile, float* dove, std::size_t quanti,
                    unsigned fili, std::size_t perParte, std::size_t massimo, const char*& ripresa)
{
    const auto lunghezza = static_cast<std::size_t>(fine - inizio);
    const auto confini = taglia(inizio, fine, std::min<std::size_t>(16 * fili, lunghezza / perParte + 1));
    const std::size_t parti = confini.size() - 1;
    // A value takes two bytes at least, with the white space after it: the
    // values before a part number at most half its distance from the start,
    // rounded up. From there in `appoggio` each part's values meet no other
    // part's, and no part need wait for the count of those before it.
    static Grande<float> appoggio;
    static std::size_t capienza = 0;
    auto primo = [&](std::size_t k) { return (static_cast<std::size_t>(confini[k] - inizio) + 1) / 2; };
    if (capienza < primo(parti) + 1) {
        capienza = std::max(primo(parti) + 1, (massimo + 1) / 2 + 1);
        appoggio = grande<float>(capienza, Posa::pagineComuni); // not set: only the pages written are taken
    }
    // Each part writes its outcome once: the outcomes of neighbouring parts
    // share a cache line.
    std::vector<Fila> esiti(parti);
    inParallelo(fili, parti, [&](std::size_t k) {
        esiti[k] = inFila(confini[k], confini[k + 1], leggibile, appoggio.get() + primo(k),
                          std::numeric_limits<std::size_t>::max());
    });
    std::size_t presi = 0;
    std::vector<std::size_t> posto(parti), daCopiare(parti, 0);
    for (std::size_t k = 0; k < parti && presi < quanti; ++k) {
        const Fila& parte = esiti[k];
        if (parte.presi > quanti - presi) {
            // The matrix ends inside this part: as many of its values as it
            // still needs, read again, give the end of the last one.
            const Fila fila = inFila(confini[k], confini[k + 1], leggibile, dove + presi, quanti - presi);
            presi += fila.presi;
            ripresa = fila.dopo;
            break;
        }
        posto[k] = presi;
        daCopiare[k] = parte.presi;
        presi += parte.presi;
        if (parte.presi > 0)
            ripresa = parte.dopo;
        if (!parte.tutta)
            break;
    }
    // Into place on every core too: the first writes to a matrix's pages
    // are the slow ones.
    inParallelo(fili, parti, [&](std::size_t k) { std::copy_n(appoggio.get() + primo(k), daCopiare[k], dove + posto[k]); });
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
           inParti(primaFine, fine, leggibile, dove + prima.presi, quanti - prima.presi, fili, perParte,
                   ripartizione.massimo, ripresa);
}

std::size_t memoriaDiDecimaliInsieme(std::size_t byte)
{
    return static_cast<std::size_t>(bytePosati((byte / 2 + 1) * sizeof(float), Posa::pagineComuni));
}
