// Large memory in huge pages, where the kernel gives them on request: its
// first touch then faults once every 2 MiB, not every 4 KiB, and on a
// virtual machine each fault costs tens of microseconds.
#pragma once

#include <cstddef>
#include <memory>

inline constexpr std::size_t paginaGrande = std::size_t{1} << 21;

// `byte` rounded up to whole huge pages.
constexpr std::size_t inPagineGrandi(std::size_t byte)
{
    return (byte + paginaGrande - 1) / paginaGrande * paginaGrande;
}

// Asks for huge pages for [inizio, inizio + byte), which starts on one.
void chiediPagineGrandi(void* inizio, std::size_t byte);

struct LasciaGrande {
    void operator()(void* inizio) const noexcept;
};
template <typename T>
using Grande = std::unique_ptr<T[], LasciaGrande>;

// At least `byte` bytes, not set: whole huge pages, asked for as such.
// Throws std::bad_alloc, as new does, where there is no memory. (Sizes of a
// few megabytes: nothing here checks for overflow.)
void* prendiGrande(std::size_t byte);
// The same, for `quanti` values of T.
template <typename T>
Grande<T> grande(std::size_t quanti)
{
    return Grande<T>(static_cast<T*>(prendiGrande(quanti * sizeof(T))));
}
