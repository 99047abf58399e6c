// The quick ways of reading against the plain one, in process: the text the
// fuzzer gives is read token by token through the plain grammar and strtof,
// and through the quick way and the reader of many values at once (on 1 to 7
// threads, in parts of random sizes). Wherever the plain reader would take a
// whole token without a word, the quick ways take it, to the same float bit
// for bit; where it would refuse it, warn about it or take only part of it,
// they stop there. Any difference aborts.
#include "../src/numeri/caratteri.h"
#include "../src/numeri/decimale_comune.h"
#include "../src/io/decimali_insieme.h"
#include "../src/numeri/grammatica.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void diverso(const char* cosa, const std::string& testo)
{
    std::fprintf(stderr, "%s: \"%.200s\"\n", cosa, testo.c_str());
    std::abort();
}

// What the plain reader makes of the token after the white space at `p`:
// its end where it takes all of it as a number, without a word, and that
// number (strtof's); null elsewhere.
const char* comeIlLettore(const char* p, const char* fine, float& numero)
{
    while (p < fine && spazio(*p))
        ++p;
    const Prefisso trovato = prefissoDecimale(p, fine);
    const char* dopo = p + trovato.lunghezza;
    if (trovato.lunghezza == 0 || trovato.malformato || dopo == fine || !spazio(*dopo))
        return nullptr;
    const std::string token(p, dopo);
    const float valore = std::strtof(token.c_str(), nullptr);
    if (std::isinf(valore))
        return nullptr; // refused: beyond the range
    numero = valore;
    return dopo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    if (quanti < 3)
        return 0;
    // The first bytes choose the threads and the sizes of the parts.
    const unsigned fili = 1 + dati[0] % 7;
    const Ripartizione ripartizione{dati[1], std::size_t{1} + dati[2] % 64};
    const std::string testo(reinterpret_cast<const char*>(dati + 3), quanti - 3);
    const char* inizio = testo.data();
    const char* fine = inizio + testo.size();

    // Token by token, the quick way against the plain reader.
    std::vector<float> attesi;     // up to the first token the quick way leaves
    std::vector<const char*> fini; // where each of them ends
    bool fermo = false;
    for (const char* p = inizio; p < fine;) {
        float suo = 0, mio = 0;
        const char* suaFine = comeIlLettore(p, fine, suo);
        const char* miaFine = decimaleComune(p, fine, mio);
        const bool lungo = suaFine && suaFine - p > 1000; // the quick way leaves the longest to the plain one
        if (miaFine != suaFine && !(lungo && !miaFine))
            diverso("the quick way stops elsewhere", std::string(p, fine));
        if (miaFine && std::bit_cast<std::uint32_t>(mio) != std::bit_cast<std::uint32_t>(suo))
            diverso("the quick way reads another value", std::string(p, miaFine));
        if (!miaFine) {
            // The plain reader goes on past it; the quick way's next token is
            // after the next white space.
            fermo = true;
            while (p < fine && spazio(*p))
                ++p;
            while (p < fine && !spazio(*p))
                ++p;
            continue;
        }
        if (!fermo) {
            attesi.push_back(mio);
            fini.push_back(miaFine);
        }
        p = miaFine;
    }

    // Many at once, from the start of the text up to its last white space.
    const char* taglio = fine;
    while (taglio > inizio && !spazio(taglio[-1]))
        --taglio;
    for (const std::size_t chiesti : {attesi.size(), attesi.size() / 2 + 1}) {
        std::vector<float> valori(chiesti + 1);
        const char* ripresa = nullptr;
        const std::size_t presi = decimaliInsieme(inizio, taglio, fine, valori.data(), chiesti, fili, ripresa, ripartizione);
        // (A token the text ends with, past its last white space, is not
        // part of the run.)
        std::size_t dentro = 0;
        while (dentro < std::min(chiesti, attesi.size()) && fini[dentro] <= taglio)
            ++dentro;
        const char* ultimo = dentro ? fini[dentro - 1] : inizio;
        if (presi != dentro)
            diverso("many at once take another number of values", testo);
        for (std::size_t k = 0; k < presi; ++k)
            if (std::bit_cast<std::uint32_t>(valori[k]) != std::bit_cast<std::uint32_t>(attesi[k]))
                diverso("many at once read another value", testo);
        if (ripresa != ultimo)
            diverso("many at once stop elsewhere", testo);
    }
    return 0;
}
