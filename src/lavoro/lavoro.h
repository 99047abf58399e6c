// Work shared among the cores the process may run on.
#pragma once

#include <cstddef>

// The threads the process can have running at once: the cores it may run
// on, and no more than its cgroups' CPU quota allows.
unsigned filiConsentiti();
// The threads that parallel work runs on: filiConsentiti, or fewer where the
// environment variable MATRICI_FILI (1 to 64) says so. Decided once, at the
// first call.
unsigned filiDaUsare();

// Calls lavoro(k) once for every k in [0, parti), on up to `fili` threads,
// this one included, and returns when all are done. The threads take the
// parts in turn, so that one slowed down leaves the rest to the others. The
// other threads are started at the first need and wait for the next work
// until the program ends; none is started for one part, nor from inside
// such work, which then runs on its own thread alone.
using FaiParte = void (*)(const void* lavoro, std::size_t k);
void eseguiInParallelo(unsigned fili, std::size_t parti, FaiParte parte, const void* lavoro);

template <typename Compito>
void inParallelo(unsigned fili, std::size_t parti, const Compito& lavoro)
{
    eseguiInParallelo(
        fili, parti, [](const void* questo, std::size_t k) { (*static_cast<const Compito*>(questo))(k); }, &lavoro);
}

// Runs proprio(lavoro) on this thread, and meanwhile offers parte(lavoro, k),
// k in [0, parti), to up to `fili` - 1 other threads: those that are free take
// the parts in turn. A part none has taken when proprio returns is not run,
// so proprio must get the work done with whatever help comes, none
// included. Returns when proprio has, and the parts taken are done.
using Proprio = void (*)(const void* lavoro);
void eseguiConAiuto(unsigned fili, std::size_t parti, FaiParte parte, const void* lavoro, Proprio proprio);

template <typename Compito, typename Mio>
void conAiuto(unsigned fili, std::size_t parti, const Compito& aiuto, const Mio& mio)
{
    struct Insieme {
        const Compito& aiuto;
        const Mio& mio;
    } insieme{aiuto, mio};
    eseguiConAiuto(
        fili, parti, [](const void* questo, std::size_t k) { static_cast<const Insieme*>(questo)->aiuto(k); }, &insieme,
        [](const void* questo) { static_cast<const Insieme*>(questo)->mio(); });
}
