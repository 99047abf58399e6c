// Sixteen digits at a time, with the vector instructions that every x86-64
// processor has: the long runs of digits that tools write (numpy's 19
// significant digits) in one step, where otto_cifre.h takes two. Elsewhere
// it takes none, and eight at a time go on from the same place.
#pragma once

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Whether the sixteen bytes at `s` are all digits; where they are, their
// number in `valore`.
inline bool sediciCifre([[maybe_unused]] const char* s, [[maybe_unused]] std::uint64_t& valore)
{
#ifdef __SSE2__
    const __m128i cifre = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), _mm_set1_epi8('0'));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(cifre, _mm_set1_epi8(9)), cifre)) != 0xFFFF)
        return false;
    // Pairs, fours, eights: each time the earlier (lower) one is the more
    // significant.
    const __m128i due = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(cifre, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10)),
                                      _mm_srli_epi16(cifre, 8));
    const __m128i quattro = _mm_madd_epi16(due, _mm_set1_epi32(1 << 16 | 100));
    const __m128i otto = _mm_madd_epi16(_mm_packs_epi32(quattro, quattro), _mm_set1_epi32(1 << 16 | 10000));
    const auto prime = static_cast<std::uint32_t>(_mm_cvtsi128_si32(otto));
    const auto seconde = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(otto, 4)));
    valore = std::uint64_t{prime} * 100000000 + seconde;
    return true;
#else
    return false;
#endif
}
