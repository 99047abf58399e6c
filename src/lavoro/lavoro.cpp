#include "lavoro.h"

#include <bit>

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

unsigned nucleiDisponibili()
{
    static const unsigned nuclei = contaNuclei();
    return nuclei;
}
