// How many threads large work runs on: the cores the process may run on,
// no more than its cgroups' CPU quota allows (quota.cpp), or fewer where
// MATRICI_FILI says.
#include "lavoro.h"
#include "quota.h"

#include "../sistema/sistema.h"

#include <algorithm>
#include <bit>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace {

unsigned contaNuclei()
{
#ifdef _WIN32
    DWORD_PTR processo = 0, sistema = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &processo, &sistema) && processo)
        return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(processo)));
#else
    cpu_set_t insieme;
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0)
        return static_cast<unsigned>(CPU_COUNT(&insieme));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

unsigned filiConsentiti()
{
    const unsigned nuclei = contaNuclei();
#ifdef _WIN32
    return nuclei;
#else
    const unsigned quota = processoriDellaQuota("");
    return quota ? std::min(nuclei, quota) : nuclei;
#endif
}

unsigned filiDaUsare()
{
    static const unsigned fili = [] {
        const unsigned consentiti = filiConsentiti();
        const unsigned scelti = numeroDallAmbiente("MATRICI_FILI", 1, 64, 0);
        return scelti ? std::min(scelti, consentiti) : consentiti;
    }();
    return fili;
}
