// Built with AVX-512 enabled; called only on processors that have it.
#include "piastrelle_comuni.h"

#include <immintrin.h>

namespace {

// The masked forms, with every lane on, are the plain conversions; the
// unmasked ones trip a false warning in this compiler's headers.
struct Avx512 {
    using D = __m512d;
    static constexpr std::size_t corsie = 8;
    static D carica(const float* p) { return _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(p)); }
    static void salva(float* p, D d) { _mm256_storeu_ps(p, _mm512_maskz_cvtpd_ps(0xFF, d)); }
    static D ripeti(double x) { return _mm512_set1_pd(x); }
    static D fma(D a, D b, D c) { return _mm512_fmadd_pd(a, b, c); }
    static D arrotonda(D d) { return _mm512_maskz_cvtps_pd(0xFF, _mm512_maskz_cvtpd_ps(0xFF, d)); }
};

constexpr std::size_t V = 4;

} // namespace

Piastrelle piastrelleAvx512()
{
    return {"avx512", Piastrella<Avx512, V>::larghezza, tutte<Avx512, V>};
}
