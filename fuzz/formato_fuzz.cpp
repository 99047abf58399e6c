// The writer of numbers and the table writer against printf's %g, in
// process: every four bytes the fuzzer gives are a float, written by the
// writer and by printf; all of them together are a table, written on 1 to 7
// threads with a prefix of 0 to 15 bytes, in parts of 1 to 16 cells,
// against each cell in turn by printf. Any difference aborts.
#include "../src/numeri/formato.h"
#include "../src/io/dialogo.h"
#include "../src/io/tabella.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string comePrintf(float x)
{
    char testo[32];
    return {testo, static_cast<std::size_t>(std::snprintf(testo, sizeof testo, "%g", static_cast<double>(x)))};
}

// What standard output receives from the table writer.
std::string tabella(unsigned fili, const std::string& prefisso, const std::vector<float>& valori,
                    std::size_t righe, std::size_t colonne, std::size_t cellePerParte)
{
    static std::FILE* file = std::tmpfile();
    std::fflush(stdout);
    const int salvato = dup(1);
    (void)!ftruncate(fileno(file), 0);
    dup2(fileno(file), 1);
    scriviTabellaSu(fili, prefisso, valori.data(), righe, colonne, colonne, 1, cellePerParte);
    svuotaUscita();
    dup2(salvato, 1);
    close(salvato);
    std::string testo(static_cast<std::size_t>(lseek(fileno(file), 0, SEEK_END)), '\0');
    (void)!pread(fileno(file), testo.data(), testo.size(), 0);
    lseek(fileno(file), 0, SEEK_SET);
    return testo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    if (quanti < 2)
        return 0;
    const unsigned fili = 1 + dati[0] % 7;
    // The first two bytes: the threads and the columns, the prefix's length
    // and the cells in a part.
    const std::string prefisso(reinterpret_cast<const char*>(dati + 2), std::min<std::size_t>(dati[1] % 16, quanti - 2));
    const std::size_t cellePerParte = 1 + dati[1] / 16;
    const std::size_t usati = 2 + prefisso.size();
    std::vector<float> valori((quanti - usati) / 4);
    if (!valori.empty())
        std::memcpy(valori.data(), dati + usati, valori.size() * 4);
    std::string atteso;
    for (const float x : valori) {
        char testo[formatoMassimo];
        const std::string scritto(testo, formatoGenerale(x, testo));
        if (scritto != comePrintf(x)) {
            std::fprintf(stderr, "%a written as \"%s\", not \"%s\"\n", static_cast<double>(x), scritto.c_str(),
                         comePrintf(x).c_str());
            std::abort();
        }
    }
    // As rows of up to 7 cells, in parts of up to 16.
    const std::size_t colonne = valori.empty() ? 1 : 1 + dati[0] % 7;
    const std::size_t righe = valori.size() / colonne;
    for (std::size_t r = 0; r < righe; ++r) {
        for (std::size_t k = 0; k < colonne; ++k)
            atteso += prefisso + comePrintf(valori[r * colonne + k]);
        atteso += '\n';
    }
    if (tabella(fili, prefisso, valori, righe, colonne, cellePerParte) != atteso) {
        std::fprintf(stderr, "the table on %u threads with a prefix of %zu bytes differs\n", fili, prefisso.size());
        std::abort();
    }
    return 0;
}
