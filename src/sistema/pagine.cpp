#include "pagine.h"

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
#endif
    return inizio;
}

void Lascia::operator()(void* inizio) const noexcept
{
    ::operator delete[](inizio, std::align_val_t{confine});
}
