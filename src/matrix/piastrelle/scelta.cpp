/*
 * Builds once, on first use, the list of tile kernels this processor can run, widest first, and
 * offers its front entry as the best, or null where the list is empty.
 */
#include "piastrelle.h"

const std::vector<Piastrelle>& piastrelleEseguibili()
{
    static const std::vector<Piastrelle> eseguibili = [] {
        std::vector<Piastrelle> tutte;
#if defined(MATRICI_VETTORI)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq"))
            tutte.push_back(piastrelleAvx512());
        // Pushed after AVX-512, since piastrelleMigliori takes the front.
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
            tutte.push_back(piastrelleAvx2());
#endif
        return tutte;
    }();
    return eseguibili;
}

const Piastrelle* piastrelleMigliori()
{
    const auto& eseguibili = piastrelleEseguibili();
    return eseguibili.empty() ? nullptr : &eseguibili.front();
}
