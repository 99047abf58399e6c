#include "decimali_insieme.h"
#include "caratteri.h"

#include "decimale_comune.h"

#include "../lavoro/lavoro.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Boundaries of about `parti` parts, each but the first starting at white
// space.
std::vector<const char*> taglia(const char* inizio, const char* fine, std::size_t parti)
{
    std::vector<const char*> confini = {inizio};
    const auto lunghezza = static_cast<std::size_t>(fine - inizio);
    for (std::size_t k = 1; k < parti; ++k) {
        const char* p = inizio + lunghezza * k / parti;
        while (p < fine && !spazio(*p))
            ++p;
        if (p > confini.back() && p < fine)
            confini.push_back(p);
    }
    confini.push_back(fine);
    return confini;
}

struct Parte {
    std::size_t presi = 0;
    const char* dopo = nullptr; // right after the last value taken
    bool tutta = false;         // every value in it was taken
};

} // namespace

std::size_t decimaliInsieme(const char* inizio, const char* fine, const char* leggibile, float* dove,
                            std::size_t quanti, unsigned fili, const char*& ripresa)
{
    const auto confini = taglia(inizio, fine, 4 * static_cast<std::size_t>(fili));
    const std::size_t parti = confini.size() - 1;
    // A value takes two bytes at least, with the white space after it: the
    // values before a part number at most half its distance from the start,
    // rounded up. From there in `appoggio` each part's values meet no other
    // part's, and no part need wait for the count of those before it.
    static std::unique_ptr<float[]> appoggio;
    static std::size_t capienza = 0;
    auto primo = [&](std::size_t k) { return (static_cast<std::size_t>(confini[k] - inizio) + 1) / 2; };
    if (capienza < primo(parti) + 1) {
        capienza = primo(parti) + 1;
        appoggio.reset(new float[capienza]); // not set: only the pages written are taken
    }
    // Each part counts in its own variables and writes its outcome once: the
    // outcomes of neighbouring parts share a cache line.
    std::vector<Parte> esiti(parti);
    inParallelo(fili, parti, [&](std::size_t k) {
        float* valori = appoggio.get() + primo(k);
        std::size_t presi = 0;
        const char* dopo = confini[k];
        bool tutta = false;
        for (;;) {
            // The white space before a token is the quick way's to skip: a
            // token that ends past the part is the next part's.
            float valore;
            const char* finito = decimaleComune(dopo, leggibile, valore);
            if (!finito || finito > confini[k + 1]) {
                const char* p = dopo;
                while (p < confini[k + 1] && spazio(*p))
                    ++p;
                tutta = p == confini[k + 1];
                break;
            }
            valori[presi++] = valore;
            dopo = finito;
        }
        esiti[k] = {presi, dopo, tutta};
    });
    std::size_t presi = 0;
    ripresa = inizio;
    std::vector<std::size_t> posto(parti), daCopiare(parti, 0);
    for (std::size_t k = 0; k < parti && presi < quanti; ++k) {
        const Parte& parte = esiti[k];
        if (parte.presi > quanti - presi) {
            // The matrix ends inside this part: as many of its values as it
            // still needs, read again, give the end of the last one.
            const char* p = confini[k];
            while (presi < quanti)
                p = decimaleComune(p, leggibile, dove[presi++]); // the same tokens it took before
            ripresa = p;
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
