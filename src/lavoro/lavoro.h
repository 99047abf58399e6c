// Work shared among the cores the process may run on.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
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
