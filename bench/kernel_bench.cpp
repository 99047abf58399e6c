// The product's arithmetic alone: the cache-friendly vector kernel against
// the straightforward i-j-k loop, on the same N x N matrices.
#include "../src/matrix/matrice.h"
#include "../src/lavoro/lavoro.h"
#include "../src/matrix/moltiplica.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

namespace {

std::vector<float> casuale(std::size_t quanti, unsigned seme)
{
    std::mt19937 caso(seme);
    std::uniform_real_distribution<float> valori(-100.0f, 100.0f);
    std::vector<float> v(quanti);
    for (auto& x : v)
        x = valori(caso);
    return v;
}

void ijk(const float* a, const float* b, float* c, int n, int m, int p)
{
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < p; ++k) {
            float& cella = c[static_cast<std::size_t>(r) * p + k];
            cella = 0;
            for (int s = 0; s < m; ++s)
                cella = static_cast<float>(static_cast<double>(cella) +
                                           static_cast<double>(a[static_cast<std::size_t>(r) * m + s]) *
                                               b[static_cast<std::size_t>(s) * p + k]);
        }
}

template <void (*kernel)(const float*, const float*, float*, int, int, int)>
void prodotto(benchmark::State& stato)
{
    const int n = static_cast<int>(stato.range(0));
    const auto celle = static_cast<std::size_t>(n) * n;
    const auto a = casuale(celle, 1);
    const auto b = casuale(celle, 2);
    std::vector<float> c(celle);
    for (auto _ : stato) {
        kernel(a.data(), b.data(), c.data(), n, n, n);
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<std::int64_t>(celle) * n);
}

// The tiles of the best vector unit, or of AVX2 where range(2) says so, on
// a given number of threads: range(0) is N, range(1) the threads (0: every
// core the process may use).
void suFili(benchmark::State& stato)
{
    const auto n = static_cast<std::size_t>(stato.range(0));
    const unsigned fili = stato.range(1) ? static_cast<unsigned>(stato.range(1)) : filiDaUsare();
    const Piastrelle* tiles = piastrelleMigliori();
    if (stato.range(2)) {
        tiles = nullptr;
        for (const Piastrelle& una : piastrelleEseguibili())
            if (std::string_view(una.nome) == "avx2")
                tiles = &una;
        if (!tiles) {
            stato.SkipWithError("no AVX2 here");
            return;
        }
    }
    const auto a = casuale(n * n, 1);
    const auto b = casuale(n * n, 2);
    std::vector<float> c(n * n);
    for (auto _ : stato) {
        moltiplicaSu(fili, tiles, a.data(), b.data(), c.data(), n, n, n);
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    stato.counters["fili"] = fili;
    stato.counters["GFLOP/s"] = benchmark::Counter(2.0 * static_cast<double>(n * n * n),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(prodotto<ijk>)->Name("ijk")->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(prodotto<moltiplica>)->Name("moltiplica")->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// At 2000, b (16 MB) no longer fits in a shared cache of 8 MB beside
// everything else: the threads must go through it a window at a time.
BENCHMARK(suFili)
    ->Name("nucleo")
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({2000, 1, 0})
    ->Args({2000, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(suFili)
    ->Name("nucleo_avx2")
    ->Args({1000, 1, 1})
    ->Args({1000, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// Where a second thread starts to pay: the product's threshold.
BENCHMARK(suFili)
    ->Name("soglia")
    ->ArgsProduct({{48, 64, 96, 128, 192, 256}, {1, 2}, {0}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.3);

} // namespace

int main(int argc, char** argv)
{
    const Piastrelle* tiles = piastrelleMigliori();
    std::printf("vector unit: %s\n", tiles ? tiles->nome : "none");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
