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
    eseguiInParallelo(fili, parti,
                      [](const void* questo, std::size_t k) { (*static_cast<const Compito*>(questo))(k); },
                      &lavoro);
}
