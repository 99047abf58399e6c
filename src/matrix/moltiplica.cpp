#include "matrice.h"
#include "moltiplica.h"

#include "../lavoro/lavoro.h"
#include "../schermo/schermo.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

// Every cell adds its products in ascending order of the summation index,
// and every step rounds the double-precision sum to single precision; the
// cells themselves may be computed in any order. The product of two floats is
// exact in double precision, so the vector units' fused multiply-add rounds
// just as the product followed by the sum does.

namespace {

// Cells (r, k) for r in [r0, r1) and k in [k0, k1), one row at a time.
void bordo(const float* a, const float* b, float* c, std::size_t m, std::size_t p, std::size_t r0, std::size_t r1,
           std::size_t k0, std::size_t k1)
{
    for (std::size_t r = r0; r < r1; ++r) {
        float* __restrict riga = c + r * p;
        for (std::size_t s = 0; s < m; ++s) {
            const double x = a[r * m + s];
            const float* __restrict rigaB = b + s * p;
            for (std::size_t k = k0; k < k1; ++k)
                riga[k] = static_cast<float>(riga[k] + x * rigaB[k]);
        }
    }
}

// The rows of c a thread takes at a time, at least: enough that copying
// their panels of b costs little next to their sums. (The windows of
// columns share the work out evenly.)
constexpr std::size_t righeMinime = 64;
// ... rounded up to a tile's rows and a 64-byte boundary of c: 16 rows at most.
constexpr std::size_t righeMassime = righeMinime + 15;

// Each thread's scratch for the tiles, kept from one block of rows to the
// next: new memory faults at its first touch of every 4 KiB, and a large
// product has many blocks.
struct Appunti {
    std::vector<float> pannello;
    std::vector<double> righeA;
};
thread_local Appunti appunti;

template <typename T>
T* almeno(std::vector<T>& spazio, std::size_t quanti)
{
    if (spazio.size() < quanti)
        spazio.resize(quanti);
    return spazio.data();
}

// The cells of c in columns [0, colonneFinestra), its rows and b's p floats apart:
// the tiles, and the plain loop for the cells they leave.
void finestra(const Piastrelle* piastrelle, const float* a, const float* b, float* c, std::size_t n, std::size_t m,
              std::size_t p, std::size_t colonneFinestra)
{
    for (std::size_t r = 0; r < n; ++r)
        std::fill(c + r * p, c + r * p + colonneFinestra, 0.0f);
    // The rows and the columns of c that whole tiles cover; the plain loop
    // does the rest.
    std::size_t righeInPiastrelle = 0;
    std::size_t colonneInPiastrelle = 0;
    if (piastrelle && n >= righePiastrella) {
        righeInPiastrelle = n / righePiastrella * righePiastrella;
        colonneInPiastrelle = piastrelle->calcola(a, b, c, n, m, p, colonneFinestra,
                                                  almeno(appunti.pannello, passiPannello * piastrelle->larghezza),
                                                  almeno(appunti.righeA, righeInPiastrelle * passiPannello));
    }
    bordo(a, b, c, m, p, 0, righeInPiastrelle, colonneInPiastrelle, colonneFinestra);
    bordo(a, b, c, m, p, righeInPiastrelle, n, 0, colonneFinestra);
}

// The most of b that the threads go through together: its rows over a
// window of columns, read by every thread from the cache they share, which
// these bytes should leave room in.
constexpr std::size_t finestraDiB = std::size_t{4} << 20;

} // namespace

void moltiplicaCon(const Piastrelle* piastrelle, const float* a, const float* b, float* c, std::size_t n, std::size_t m,
                   std::size_t p)
{
    finestra(piastrelle, a, b, c, n, m, p, p);
}

void moltiplicaSu(unsigned fili, const Piastrelle* piastrelle, const float* a, const float* b, float* c, std::size_t n,
                  std::size_t m, std::size_t p)
{
    fili = std::max(fili, 1u);
    // Blocks of whole rows, each starting on a 64-byte boundary of c (c
    // itself starts on one) and on a tile's first row: row r starts on one
    // when r x p floats are a multiple of 16.
    const std::size_t granulo = std::lcm(righePiastrella, 16 / std::gcd(p, std::size_t{16}));
    const std::size_t righeOgni = (righeMinime + granulo - 1) / granulo * granulo;
    const std::size_t blocchi = std::max<std::size_t>(1, (n + righeOgni - 1) / righeOgni);
    // ... and windows of columns, each a whole number of the widest tiles
    // and of 64 bytes, so that two threads never write one cache line: as
    // many as make b's window fit the shared cache, and enough that the
    // work is in six parts a thread or more (the last to finish then leaves
    // the others waiting for little).
    const std::size_t passo = std::lcm(piastrelle ? piastrelle->larghezza : 1, std::size_t{16});
    const auto perLaCache =
        static_cast<std::size_t>((std::uint64_t{m} * p * sizeof(float) + finestraDiB - 1) / finestraDiB);
    const std::size_t perLeParti = fili > 1 ? (6 * fili + blocchi - 1) / blocchi : 1;
    const std::size_t quante = std::max(perLaCache, perLeParti);
    const std::size_t larghe = (p + quante - 1) / quante;
    const std::size_t larghezza = std::max<std::size_t>(1, (larghe + passo - 1) / passo * passo);
    const std::size_t finestre = std::max<std::size_t>(1, (p + larghezza - 1) / larghezza);
    // The parts go band by band, a band being a block of rows for each
    // thread: all of a band's blocks over one window of b, then the next
    // window. The threads thus share one window of b at a time, and the
    // rows are done band after band.
    const std::size_t fascia = fili;
    inParallelo(fili, blocchi * finestre, [=](std::size_t k) {
        const std::size_t primo = k / (fascia * finestre) * fascia;
        const std::size_t inFascia = std::min(fascia, blocchi - primo);
        const std::size_t dentro = k - primo * finestre;
        const std::size_t w = dentro / inFascia;
        const std::size_t r0 = (primo + dentro % inFascia) * righeOgni;
        const std::size_t k0 = w * larghezza;
        const std::size_t righeQui = std::min(righeOgni, n - std::min(n, r0));
        finestra(piastrelle, a + r0 * m, b + k0, c + r0 * p + k0, righeQui, m, p, std::min(larghezza, p - k0));
        // A block of rows counts as done with its last window: the others
        // of its band were taken before it.
        if (w + 1 == finestre)
            avanza(righeQui);
    });
}

void moltiplica(const float* a, const float* b, float* c, int n, int m, int p)
{
    const auto righeC = static_cast<std::size_t>(n);
    const auto passi = static_cast<std::size_t>(m);
    const auto colonneC = static_cast<std::size_t>(p);
    // Below this many multiply-adds, waking the other threads and waiting
    // for them costs more than they save.
    // (Counted in 64 bits: with 32-bit sizes the count of a large product wraps.)
    constexpr std::uint64_t soglia = std::uint64_t{1} << 22;
    const std::uint64_t prodotti = std::uint64_t{righeC} * passi * colonneC;
    const unsigned fili = prodotti < soglia ? 1 : filiDaUsare();
    iniziaAvanzamento(Attivita::calcolo, messaggio::prodotto, messaggio::righe, righeC);
    moltiplicaSu(fili, piastrelleMigliori(), a, b, c, righeC, passi, colonneC);
    fineAvanzamento();
}

std::size_t memoriaDelProdotto()
{
    const Piastrelle* piastrelle = piastrelleMigliori();
    if (!piastrelle)
        return 0;
    return filiDaUsare() *
           (passiPannello * piastrelle->larghezza * sizeof(float) + righeMassime * passiPannello * sizeof(double));
}
