#include "pagine.h"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

void chiediPagineGrandi([[maybe_unused]] void* inizio, [[maybe_unused]] std::size_t byte)
{
#ifdef __linux__
    ::madvise(inizio, byte, MADV_HUGEPAGE);
#endif
}

void* prendiGrande(std::size_t byte)
{
    const std::size_t tutti = inPagineGrandi(byte);
    void* inizio = ::operator new[](tutti, std::align_val_t{paginaGrande});
    chiediPagineGrandi(inizio, tutti);
    return inizio;
}

void LasciaGrande::operator()(void* inizio) const noexcept
{
    ::operator delete[](inizio, std::align_val_t{paginaGrande});
}
