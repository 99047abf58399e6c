// Large storage, taken in one place: the matrices, the input buffer and the
// table writer's texts.
//
// In huge pages, where the kernel gives them on request: its first touch
// then faults once every 2 MiB, not every 4 KiB, and on a virtual machine
// each fault costs tens of microseconds. Room of which each use touches
// only a part (the table's texts) lies in the common pages instead.
//
// Which to take, and how long to keep it: storage that lives as long as an
// operation (a matrix, a table's texts) is taken for it and given back with
// it, without exceptions where the user is to be told (grandeOppureNiente);
// scratch that every call needs again (the input buffer) is kept for the
// whole run; scratch of each thread (the product's panels) is kept by the
// thread, in its own memory, sized to one block of its work. Each owner says
// how much it takes, for the memory an operation is held against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

inline constexpr std::size_t paginaGrande = std::size_t{1} << 21;
inline constexpr std::size_t rigaDiCache = 64;

// How storage starts and ends: on huge pages; or, for a matrix, on huge
// pages from 2 MiB on and otherwise on a cache line (a line then never
// holds the end of one thread's block of rows and the start of the next's);
// or on a cache line, in the common pages, for room of which each use
// touches only some part (a huge page counts whole once touched at all).
enum class Posa { pagineGrandi, secondoMisura, pagineComuni };

// Its boundary, and the bytes it takes: `byte` rounded up to the boundary
// (whole huge pages, the last one too). Counted in 64 bits, since the sum of
// an operation's matrices may overflow a 32-bit size.
constexpr std::uint64_t confineDi(std::uint64_t byte, Posa posa)
{
    return posa == Posa::pagineGrandi || (posa == Posa::secondoMisura && byte >= paginaGrande) ? paginaGrande
                                                                                               : rigaDiCache;
}
constexpr std::uint64_t bytePosati(std::uint64_t byte, Posa posa)
{
    const std::uint64_t confine = confineDi(byte, posa);
    return (byte + confine - 1) / confine * confine;
}

struct Lascia {
    std::size_t confine = paginaGrande; // the one it was taken from
    void operator()(void* inizio) const noexcept;
};
template <typename T>
using Grande = std::unique_ptr<T[], Lascia>;

// At least `byte` bytes, not set, laid as `posa`, its huge pages asked for
// as such; nullptr where there is no memory. (The caller has checked that
// bytePosati fits in a size.)
void* allocaGrande(std::size_t byte, Posa posa, std::size_t& confine) noexcept;

// `quanti` values of T, or none where there is no memory.
template <typename T>
Grande<T> grandeOppureNiente(std::size_t quanti, Posa posa = Posa::pagineGrandi) noexcept
{
    std::size_t confine = 0;
    T* inizio = static_cast<T*>(allocaGrande(quanti * sizeof(T), posa, confine));
    return Grande<T>(inizio, Lascia{confine});
}
// The same that throws std::bad_alloc, as new does, where there is none.
// (Sizes of a few megabytes: nothing here checks for overflow.)
template <typename T>
Grande<T> grande(std::size_t quanti, Posa posa = Posa::pagineGrandi)
{
    Grande<T> preso = grandeOppureNiente<T>(quanti, posa);
    if (!preso)
        throw std::bad_alloc();
    return preso;
}
