#include "decimale_sedici.h"
#include "caratteri.h"
#include "otto_cifre.h"
#include "potenze.h"

#ifdef __SSE2__

#include <bit>
#include <cstdint>
#include <emmintrin.h>

namespace {

// Bit k set where byte k of `v` is one of the `quanti` from `da` on.
unsigned traByte(__m128i v, char da, char quanti)
{
    const __m128i spostato = _mm_sub_epi8(v, _mm_set1_epi8(da));
    const __m128i entro =
        _mm_cmpeq_epi8(_mm_min_epu8(spostato, _mm_set1_epi8(static_cast<char>(quanti - 1))), spostato);
    return static_cast<unsigned>(_mm_movemask_epi8(entro));
}

unsigned ugualiA(__m128i v, char c)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
}

// What each of the sixteen bytes at `p` is.
struct Sedici {
    const char* p;
    unsigned spazi, cifre, punti;
};

Sedici sedici(const char* p)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return {p, ugualiA(v, ' ') | traByte(v, primoSpazioDiControllo, spaziDiControllo), traByte(v, '0', 10),
            ugualiA(v, '.')};
}

// The token that starts at byte `da` (at most 15) or after it: the byte
// of the white space that ends it, its value in `numero`; -1 elsewhere.
int numeroDa(const Sedici& testo, int da, float& numero)
{
    const char* const p = testo.p;
    const unsigned pieni = ~testo.spazi & 0xFFFF & (~0u << da);
    if (pieni == 0 || (testo.spazi >> std::countr_zero(pieni)) == 0)
        return -1; // no token begins and ends in the sixteen bytes
    const int inizio = std::countr_zero(pieni);
    const int fine = inizio + std::countr_zero(testo.spazi >> inizio);

    const bool negativo = p[inizio] == '-';
    const int segno = negativo || p[inizio] == '+';
    const unsigned corpo = (1u << fine) - (1u << (inizio + segno));
    const unsigned cifre = testo.cifre & corpo;
    const unsigned punto = testo.punti & corpo;
    if (cifre == 0 || (corpo & ~(cifre | punto)) != 0 || (punto & (punto - 1)) != 0)
        return -1; // not digits with at most one point among them
    const int finePunto = punto ? std::countr_zero(punto) : fine;
    const int intere = finePunto - inizio - segno;
    const int decimali = fine - finePunto - (punto != 0);
    if (intere + decimali > 8)
        return -1;
    // The digits in one word: those after the point moved down over it.
    const char* prima = p + inizio + segno;
    const std::uint64_t diIntere = ~(~std::uint64_t{0} << (4 * intere) << (4 * intere));
    const std::uint64_t mantissa =
        valoreDelTesto((parolaDi(prima) & diIntere) | (parolaDi(prima + 1) & ~diIntere), intere + decimali);
    if (mantissa > cifreEsatte)
        return -1;
    // Always a division, by 1 for a whole number: valoreEsatto's choice of a
    // product or a division is a branch, which a mix of whole numbers and
    // decimals would make the processor guess wrong.
    const float valore = static_cast<float>(mantissa) / potenzeEsatte[decimali];
    numero = std::bit_cast<float>(std::bit_cast<std::uint32_t>(valore) | std::uint32_t{negativo} << 31);
    return fine;
}

} // namespace

const char* decimaleBreve(const char* p, float& numero)
{
    const int fine = numeroDa(sedici(p), 0, numero);
    return fine < 0 ? nullptr : p + fine;
}

std::size_t decimaliBrevi(const char* p, long entro, float* dove, std::size_t quanti, const char*& dopo)
{
    const Sedici testo = sedici(p);
    std::size_t presi = 0;
    int da = 0;
    for (; presi < quanti; ++presi) {
        float valore; // (not stored past `entro`: the slot may be another thread's)
        const int fine = numeroDa(testo, da, valore);
        if (fine < 0 || fine > entro)
            break;
        dove[presi] = valore;
        da = fine;
    }
    dopo = p + da;
    return presi;
}

#else

const char* decimaleBreve(const char*, float&)
{
    return nullptr;
}

std::size_t decimaliBrevi(const char* p, long, float*, std::size_t, const char*& dopo)
{
    dopo = p;
    return 0;
}

#endif
