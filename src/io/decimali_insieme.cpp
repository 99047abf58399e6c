#include "decimali_insieme.h"
#include "caratteri.h"

#include "decimale_comune.h"

#include "../lavoro/lavoro.h"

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

std::size_t token(const char* p, const char* fine)
{
    std::size_t quanti = 0;
    bool dentro = false;
    for (; p < fine; ++p) {
        const bool qui = !spazio(*p);
        quanti += qui && !dentro;
        dentro = qui;
    }
    return quanti;
}

struct Parte {
    std::size_t presi = 0;
    const char* dopo = nullptr; // right after the last value taken
    bool tutta = false;         // every value it had to give was taken
};

} // namespace

std::size_t decimaliInsieme(const char* inizio, const char* fine, const char* leggibile, float* dove,
                            std::size_t quanti, unsigned fili, const char*& ripresa)
{
    const auto confini = taglia(inizio, fine, 4 * static_cast<std::size_t>(fili));
    const std::size_t parti = confini.size() - 1;
    std::vector<std::size_t> primo(parti + 1, 0); // the index of each part's first value
    inParallelo(fili, parti, [&](std::size_t k) { primo[k + 1] = token(confini[k], confini[k + 1]); });
    for (std::size_t k = 0; k < parti; ++k)
        primo[k + 1] += primo[k];
    std::vector<Parte> esiti(parti);
    inParallelo(fili, parti, [&](std::size_t k) {
        Parte& parte = esiti[k];
        parte.dopo = confini[k];
        if (primo[k] >= quanti)
            return;
        const std::size_t daPrendere = std::min(primo[k + 1], quanti) - primo[k];
        float* valori = dove + primo[k];
        while (parte.presi < daPrendere) {
            const char* dopo = decimaleComune(parte.dopo, leggibile, valori[parte.presi]);
            if (!dopo)
                return;
            parte.dopo = dopo;
            ++parte.presi;
        }
        parte.tutta = true;
    });
    std::size_t presi = 0;
    ripresa = inizio;
    for (std::size_t k = 0; k < parti && primo[k] < quanti; ++k) {
        presi += esiti[k].presi;
        ripresa = esiti[k].dopo;
        if (!esiti[k].tutta)
            break;
    }
    return presi;
}
