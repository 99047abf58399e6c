#include "pagine.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

void* allocaGrande(std::size_t byte, Posa posa, std::size_t& confine) noexcept
{
    confine = static_cast<std::size_t>(confineDi(byte, posa));
    const auto tutti = static_cast<std::size_t>(bytePosati(byte, posa));
    void* inizio = ::operator new[](tutti, std::align_val_t{confine}, std::nothrow);
#ifdef __linux__
    if (inizio && confine == paginaGrande)
        ::madvise(inizio, tutti, MADV_HUGEPAGE);
    // (Where the kernel gives huge pages to all it can, the part of this
    // room that lies on whole huge pages is kept out of them.)
    if (inizio && posa == Posa::pagineComuni) {
        const auto da = (reinterpret_cast<std::uintptr_t>(inizio) + paginaGrande - 1) / paginaGrande * paginaGrande;
        const auto a = (reinterpret_cast<std::uintptr_t>(inizio) + tutti) / paginaGrande * paginaGrande;
        if (a > da)
            ::madvise(reinterpret_cast<void*>(da), a - da, MADV_NOHUGEPAGE);
    }
#endif
    return inizio;
}

void Lascia::operator()(void* inizio) const noexcept
{
    ::operator delete[](inizio, std::align_val_t{confine});
}
