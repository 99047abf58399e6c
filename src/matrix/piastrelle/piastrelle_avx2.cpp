// Built with AVX2 and FMA enabled; called only on processors that have them.
#include "piastrelle_comuni.h"

#include <immintrin.h>

namespace {

struct Avx2 {
    using D = __m256d;
    static constexpr std::size_t corsie = 4;
    static D carica(const float* p) { return _mm256_cvtps_pd(_mm_loadu_ps(p)); }
    static void salva(float* p, D d) { _mm_storeu_ps(p, _mm256_cvtpd_ps(d)); }
    static D ripeti(double x) { return _mm256_set1_pd(x); }
    static D fma(D a, D b, D c) { return _mm256_fmadd_pd(a, b, c); }
    static D arrotonda(D d) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(d)); }
};

constexpr std::size_t V = 3;

} // namespace

Piastrelle piastrelleAvx2()
{
    return {"avx2", Piastrella<Avx2, V>::larghezza, tutte<Avx2, V>};
}
