// The reader and the writer of numbers alone, on one core: short decimals
// read from memory, and typical results formatted.
#include "../src/io/formato.h"
#include "../src/io/dialogo.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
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

// The same text over and over: the input never ends.
long ciclico(char* dove, std::size_t posto)
{
    if (dato == testo->size())
        dato = 0;
    const std::size_t quanti = std::min(posto, testo->size() - dato);
    std::memcpy(dove, testo->data() + dato, quanti);
    dato += quanti;
    return static_cast<long>(quanti);
}

void lettura(benchmark::State& stato)
{
    static const std::string testi[] = {valori(brevi, 1 << 20), valori(misto, 1 << 20), valori(numpy, 1 << 18),
                                        valori(interi, 1 << 20)};
    testo = &testi[stato.range(0)];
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

// Results as sums and products of such values give them.
void formato(benchmark::State& stato)
{
    std::mt19937 caso(2);
    std::vector<float> valori(1 << 16);
    for (auto& x : valori)
        x = static_cast<float>(static_cast<int>(caso() % 2000000) - 1000000) / 1000.0f * 1.37f;
    char testo[32];
    for (auto _ : stato) {
        for (const float x : valori)
            benchmark::DoNotOptimize(formatoGenerale(x, testo));
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(valori.size()));
}

BENCHMARK(lettura)->Name("lettura_decimali_brevi")->Arg(brevi)->Unit(benchmark::kMillisecond);
BENCHMARK(lettura)->Name("lettura_misto")->Arg(misto)->Unit(benchmark::kMillisecond);
BENCHMARK(lettura)->Name("lettura_numpy")->Arg(numpy)->Unit(benchmark::kMillisecond);
BENCHMARK(lettura)->Name("lettura_interi")->Arg(interi)->Unit(benchmark::kMillisecond);
BENCHMARK(formato)->Name("formato_risultati")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
