// The reader and the writer of numbers alone, on one core: short decimals
// read from memory, and typical results formatted; beside them, where it is
// installed, the best library's reading of the same tokens, already split
// (fast_float, header-only: for the benchmarks alone), and the standard
// library's writing of the same results.
#include "../src/io/decimali_insieme.h"
#include "../src/io/dialogo.h"
#include "../src/numeri/formato.h"

#include <benchmark/benchmark.h>

#ifdef MATRICI_FAST_FLOAT
#include <fast_float/fast_float.h>
#endif

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Values as people and tools write them: short decimals ("-123.45", "7",
// "0.5"), a mix with whole numbers and small values in exponent form
// ("-3.45728e-06"), numpy's savetxt ("-7.312715117751974958e+01"), and
// whole numbers of one or two digits.
enum Forma { brevi, misto, numpy, interi };

std::string valori(Forma forma, std::size_t quanti)
{
    std::mt19937 caso(1);
    std::string testo;
    char numero[40];
    for (std::size_t k = 0; k < quanti; ++k) {
        const double x = static_cast<double>(static_cast<int>(caso() % 200000) - 100000) / 100.0;
        const unsigned tipo = caso() % 100;
        switch (forma) {
        case brevi: std::snprintf(numero, sizeof numero, tipo % 3 == 0 ? "%.0f " : tipo % 3 == 1 ? "%.1f " : "%.2f ", x); break;
        case misto:
            if (tipo < 2)
                std::snprintf(numero, sizeof numero, "%.6g ", x * 1e-8);
            else if (tipo < 35)
                std::snprintf(numero, sizeof numero, "%d ", static_cast<int>(x));
            else
                std::snprintf(numero, sizeof numero, "%.*f ", static_cast<int>(tipo % 3) + 1, x / 10);
            break;
        case numpy: std::snprintf(numero, sizeof numero, "%.18e ", x); break;
        case interi: std::snprintf(numero, sizeof numero, "%d ", static_cast<int>(tipo) - 50); break;
        }
        testo += numero;
        if (k % 20 == 19)
            testo.back() = '\n';
    }
    return testo;
}

const std::string* testo = nullptr;
std::size_t dato = 0;

// The same text over and over: the input never ends. Whole tokens only,
// so that nothing of one shape's text is left for the next one's.
long ciclico(char* dove, std::size_t posto)
{
    if (dato == testo->size())
        dato = 0;
    std::size_t quanti = std::min(posto, testo->size() - dato);
    const std::size_t finoA = testo->find_last_of(" \n", dato + quanti - 1);
    if (dato + quanti < testo->size() && finoA != std::string::npos && finoA >= dato)
        quanti = finoA + 1 - dato;
    std::memcpy(dove, testo->data() + dato, quanti);
    dato += quanti;
    return static_cast<long>(quanti);
}

const std::string& testoDi(Forma forma)
{
    static const std::string testi[] = {valori(brevi, 1 << 20), valori(misto, 1 << 20), valori(numpy, 1 << 18),
                                        valori(interi, 1 << 20)};
    return testi[forma];
}

void lettura(benchmark::State& stato)
{
    testo = &testoDi(static_cast<Forma>(stato.range(0)));
    dato = 0;
    leggiDa(ciclico);
    float valore = 0;
    for (auto _ : stato) {
        for (int k = 0; k < 1 << 16; ++k) {
            leggiDecimale(valore);
            benchmark::DoNotOptimize(valore);
        }
    }
    stato.SetItemsProcessed(stato.iterations() * (1 << 16));
}

// The same text as the program reads a matrix from a file or a pipe: many
// values at once, in place, here on one thread.
void letturaInsieme(benchmark::State& stato)
{
    const std::string& testo = testoDi(static_cast<Forma>(stato.range(0)));
    std::vector<float> valori(testo.size() / 2 + 1);
    std::size_t letti = 0;
    for (auto _ : stato) {
        const char* ripresa = nullptr;
        letti += decimaliInsieme(testo.data(), testo.data() + testo.size(), testo.data() + testo.size(),
                                 valori.data(), valori.size(), 1, ripresa);
        benchmark::DoNotOptimize(valori.data());
    }
    stato.SetItemsProcessed(static_cast<long>(letti));
}

#ifdef MATRICI_FAST_FLOAT
// The same tokens, split beforehand, each read by fast_float::from_chars.
void letturaFastFloat(benchmark::State& stato)
{
    const std::string& testo = testoDi(static_cast<Forma>(stato.range(0)));
    std::vector<std::pair<const char*, const char*>> token;
    for (std::size_t k = 0; k < testo.size();) {
        const std::size_t fine = testo.find_first_of(" \n", k);
        token.emplace_back(testo.data() + k, testo.data() + fine);
        k = fine + 1;
    }
    std::size_t prossimo = 0;
    float valore = 0;
    for (auto _ : stato) {
        for (int k = 0; k < 1 << 16; ++k) {
            const auto& [inizio, fine] = token[prossimo];
            prossimo = prossimo + 1 == token.size() ? 0 : prossimo + 1;
            benchmark::DoNotOptimize(fast_float::from_chars(inizio, fine, valore));
            benchmark::DoNotOptimize(valore);
        }
    }
    stato.SetItemsProcessed(stato.iterations() * (1 << 16));
}
#endif

// Results as sums and products of such values give them.
std::vector<float> risultati()
{
    std::mt19937 caso(2);
    std::vector<float> valori(1 << 16);
    for (auto& x : valori)
        x = static_cast<float>(static_cast<int>(caso() % 2000000) - 1000000) / 1000.0f * 1.37f;
    return valori;
}

void formato(benchmark::State& stato)
{
    const std::vector<float> valori = risultati();
    char testo[32];
    for (auto _ : stato) {
        for (const float x : valori)
            benchmark::DoNotOptimize(formatoGenerale(x, testo));
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(valori.size()));
}

// The same values by the standard library, as the program writes them: the
// float widened, general notation, 6 significant digits.
void formatoToChars(benchmark::State& stato)
{
    const std::vector<float> valori = risultati();
    char testo[32];
    for (auto _ : stato) {
        for (const float x : valori)
            benchmark::DoNotOptimize(
                std::to_chars(testo, testo + sizeof testo, static_cast<double>(x), std::chars_format::general, 6).ptr);
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(valori.size()));
}

BENCHMARK(lettura)->Name("lettura_decimali_brevi")->Arg(brevi)->Unit(benchmark::kMillisecond);
BENCHMARK(lettura)->Name("lettura_misto")->Arg(misto)->Unit(benchmark::kMillisecond);
BENCHMARK(lettura)->Name("lettura_numpy")->Arg(numpy)->Unit(benchmark::kMillisecond);
BENCHMARK(lettura)->Name("lettura_interi")->Arg(interi)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaInsieme)->Name("lettura_insieme_decimali_brevi")->Arg(brevi)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaInsieme)->Name("lettura_insieme_misto")->Arg(misto)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaInsieme)->Name("lettura_insieme_numpy")->Arg(numpy)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaInsieme)->Name("lettura_insieme_interi")->Arg(interi)->Unit(benchmark::kMillisecond);
BENCHMARK(formato)->Name("formato_risultati")->Unit(benchmark::kMillisecond);
BENCHMARK(formatoToChars)->Name("riferimento_to_chars_risultati")->Unit(benchmark::kMillisecond);
#ifdef MATRICI_FAST_FLOAT
BENCHMARK(letturaFastFloat)->Name("riferimento_fast_float_decimali_brevi")->Arg(brevi)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaFastFloat)->Name("riferimento_fast_float_misto")->Arg(misto)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaFastFloat)->Name("riferimento_fast_float_numpy")->Arg(numpy)->Unit(benchmark::kMillisecond);
BENCHMARK(letturaFastFloat)->Name("riferimento_fast_float_interi")->Arg(interi)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
