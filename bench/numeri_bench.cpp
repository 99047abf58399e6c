// The reader and the writer of numbers alone, on one core: short decimals
// read from memory, and typical results formatted.
#include "../src/io/formato.h"
#include "../src/io/io.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Short decimals as people type them: "-123.45", "7", "0.5".
std::string decimaliBrevi(std::size_t quanti)
{
    std::mt19937 caso(1);
    std::string testo;
    char numero[32];
    for (std::size_t k = 0; k < quanti; ++k) {
        const int forma = static_cast<int>(caso() % 3);
        const double x = static_cast<double>(static_cast<int>(caso() % 200000) - 100000) / 100.0;
        std::snprintf(numero, sizeof numero, forma == 0 ? "%.0f " : forma == 1 ? "%.1f " : "%.2f ", x);
        testo += numero;
        if (k % 20 == 19)
            testo.back() = '\n';
    }
    return testo;
}

const std::string testo = decimaliBrevi(1 << 20);
std::size_t dato = 0;

// The same text over and over: the input never ends.
long ciclico(char* dove, std::size_t spazio)
{
    if (dato == testo.size())
        dato = 0;
    const std::size_t quanti = std::min(spazio, testo.size() - dato);
    std::memcpy(dove, testo.data() + dato, quanti);
    dato += quanti;
    return static_cast<long>(quanti);
}

void lettura(benchmark::State& stato)
{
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

BENCHMARK(lettura)->Name("lettura_decimali_brevi")->Unit(benchmark::kMillisecond);
BENCHMARK(formato)->Name("formato_risultati")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
