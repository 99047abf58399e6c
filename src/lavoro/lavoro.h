// Work shared among the cores the process may run on, and word of how far
// long work is.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// The threads that parallel work runs on: the cores the process may run
// on, or the number in the environment variable MATRICI_FILI (1 to 64)
// where it is set. Decided once, at the first call.
unsigned nucleiDisponibili();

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

// What every line the program writes on standard error starts with.
inline constexpr char prefissoDelProgramma[] = "matrici: ";

// A whole number from `minimo` to `massimo` in the environment variable
// `nome`; `altrimenti` where it is not set, or is anything else.
unsigned numeroDallAmbiente(const char* nome, unsigned minimo, unsigned massimo, unsigned altrimenti);

// Long work says how far it is on standard error, on one line rewritten in
// place, once it has lasted a second (or the milliseconds that the
// environment variable MATRICI_AVANZAMENTO says, 0 to 60000), a few times a
// second. Decided once, at
// start: whether standard error is a terminal that shows the computation's
// line, and the reading's (not while a person types the values); and whether
// standard output shows on the same screen, so that the line is erased
// before anything is written there.
enum class Lavoro { calcolo, lettura };
void preparaAvanzamento(bool calcolo, bool lettura, bool stessoSchermo);
// `totale` steps of `cosa`, counted in `unita` ("prodotto", "righe").
void iniziaAvanzamento(Lavoro lavoro, const char* cosa, const char* unita, std::uint64_t totale);
// `quanti` more steps done; from any thread.
void avanza(std::uint64_t quanti);
// The work is over; its line, if shown, is erased.
void fineAvanzamento();
// Erases the line, if shown: before a message, and from signal handlers.
void cancellaAvanzamento();
// Erases it if standard output is about to write on the same screen.
void primaDiScrivere();
