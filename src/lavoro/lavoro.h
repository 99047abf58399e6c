// Work shared among the cores the process may run on, and word of how far
// long work is.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

// Counted once, at the first call.
unsigned nucleiDisponibili();

// Calls lavoro(k) once for every k in [0, parti), on up to `fili` threads,
// this one included, and returns when all are done. The threads take the
// parts in turn, so that one slowed down leaves the rest to the others.
template <typename Lavoro>
void inParallelo(unsigned fili, std::size_t parti, const Lavoro& lavoro)
{
    std::atomic<std::size_t> prossima{0};
    auto prendi = [&] {
        for (std::size_t k; (k = prossima.fetch_add(1, std::memory_order_relaxed)) < parti;)
            lavoro(k);
    };
    std::vector<std::thread> altri;
    try {
        while (altri.size() + 1 < std::min<std::size_t>(fili, parti))
            altri.emplace_back(prendi);
    } catch (const std::system_error&) {
        // No more threads to be had: those there are do it all.
    }
    prendi();
    for (auto& filo : altri)
        filo.join();
}

// Long work says how far it is on standard error, on one line rewritten in
// place, once it has lasted a second, a few times a second. Decided once, at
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
