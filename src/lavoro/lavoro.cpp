// The one team of threads that serves every large job, started at the
// first and waiting between jobs (how many: fili.cpp).
#include "lavoro.h"

#include <algorithm>
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// The core the calling thread is on, or -1 where the system does not say.
int nucleoAttuale()
{
#ifdef _WIN32
    return static_cast<int>(GetCurrentProcessorNumber());
#elif defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

// The threads that help the caller of eseguiInParallelo, one round of work
// at a time. A round is open while parts may still be taken; the caller
// closes it when it finds none left, and then waits only for the helpers
// that came in, never for one that has not woken yet (the other core may
// be busy with another program): that one finds the round closed.
struct Squadra {
    std::mutex mutex;
    std::condition_variable sveglia; // a new round
    std::condition_variable uscito;  // a helper has left the round
    std::atomic<std::uint64_t> giro{0};
    std::atomic<int> nucleoDelChiamante{-1}; // where the last round was opened
    bool aperto = false;
    unsigned chiamati = 0; // helpers wanted in this round
    unsigned dentro = 0;   // helpers at work in it
    FaiParte parte = nullptr;
    const void* lavoro = nullptr;
    std::size_t parti = 0;
    std::atomic<std::size_t> prossima{0};
    unsigned aiutanti = 0; // started so far
};

// Never destroyed: its threads wait in it until the program ends.
Squadra& squadra()
{
    static Squadra& s = *new Squadra;
    return s;
}
thread_local bool inUnGiro = false;

void faiLeParti(Squadra& s, FaiParte parte, const void* lavoro, std::size_t parti)
{
    for (std::size_t k; (k = s.prossima.fetch_add(1, std::memory_order_relaxed)) < parti;)
        parte(lavoro, k);
}

// How long a helper that has done its part looks out for the next round
// before it sleeps: large work comes in rounds a fraction of a millisecond
// apart (a block of input read between two), and a thread woken from sleep
// comes some tens of microseconds late, the last of seven later still.
// A helper on the core where the caller opened the last round sleeps at
// once instead: a new thread often starts on its caller's core, and the
// system seldom moves a thread that keeps running, so the two would share
// that core for tens of milliseconds while another stood idle. A thread
// that sleeps is put on an idle core when it is woken.
constexpr auto primaDiDormire = std::chrono::microseconds(300);

bool suUnAltroNucleo(const Squadra& s)
{
    const int qui = nucleoAttuale();
    return qui < 0 || qui != s.nucleoDelChiamante.load(std::memory_order_relaxed);
}

void aiuta(unsigned numero)
{
    inUnGiro = true;
    Squadra& s = squadra();
    std::uint64_t visto = 0;
    std::unique_lock chiave(s.mutex);
    for (;;) {
        if (s.giro.load(std::memory_order_relaxed) == visto) {
            chiave.unlock();
            const auto fine = std::chrono::steady_clock::now() + primaDiDormire;
            while (s.giro.load(std::memory_order_relaxed) == visto && std::chrono::steady_clock::now() < fine &&
                   suUnAltroNucleo(s))
                std::this_thread::yield();
            chiave.lock();
        }
        s.sveglia.wait(chiave, [&] { return s.giro.load(std::memory_order_relaxed) != visto; });
        visto = s.giro.load(std::memory_order_relaxed);
        if (!s.aperto || numero > s.chiamati)
            continue;
        ++s.dentro;
        const FaiParte parte = s.parte;
        const void* lavoro = s.lavoro;
        const std::size_t parti = s.parti;
        chiave.unlock();
        faiLeParti(s, parte, lavoro, parti);
        chiave.lock();
        if (--s.dentro == 0)
            s.uscito.notify_one();
    }
}

// Up to `quanti` helpers in all; fewer where no more threads can be had.
// Signals are left to the program's own thread.
void assumi(Squadra& s, unsigned quanti)
{
#ifndef _WIN32
    sigset_t tutti, prima;
    sigfillset(&tutti);
    pthread_sigmask(SIG_BLOCK, &tutti, &prima);
#endif
    try {
        for (; s.aiutanti < quanti; ++s.aiutanti)
            std::thread(aiuta, s.aiutanti + 1).detach();
    } catch (const std::system_error&) {
        // No more threads to be had: those there are do it all.
    }
#ifndef _WIN32
    pthread_sigmask(SIG_SETMASK, &prima, nullptr);
#endif
}

} // namespace

namespace {

// Opens a round of `parti` parts for `aiuti` helpers (at least one).
void apriGiro(Squadra& s, unsigned aiuti, std::size_t parti, FaiParte parte, const void* lavoro)
{
    std::unique_lock chiave(s.mutex);
    if (s.aiutanti < aiuti)
        assumi(s, aiuti);
    s.parte = parte;
    s.lavoro = lavoro;
    s.parti = parti;
    s.prossima.store(0, std::memory_order_relaxed);
    s.chiamati = aiuti;
    s.nucleoDelChiamante.store(nucleoAttuale(), std::memory_order_relaxed);
    s.aperto = true;
    ++s.giro;
    chiave.unlock();
    s.sveglia.notify_all();
}

// Closes it, once the caller has done its own share, and waits for the
// helpers in it.
void chiudiGiro(Squadra& s)
{
    std::unique_lock chiave(s.mutex);
    s.aperto = false;
    s.uscito.wait(chiave, [&] { return s.dentro == 0; });
}

} // namespace

namespace {

// The one way through a round: opened for `aiuti` helpers, this thread's
// own share, then closed.
template <typename Proprio>
void conUnGiro(unsigned aiuti, std::size_t parti, FaiParte parte, const void* lavoro, const Proprio& proprio)
{
    Squadra& s = squadra();
    apriGiro(s, aiuti, parti, parte, lavoro);
    inUnGiro = true;
    proprio();
    inUnGiro = false;
    chiudiGiro(s);
}

} // namespace

void eseguiInParallelo(unsigned fili, std::size_t parti, FaiParte parte, const void* lavoro)
{
    const auto aiuti = static_cast<unsigned>(std::min<std::size_t>(std::max(fili, 1u), parti)) - (parti > 0);
    if (aiuti == 0 || inUnGiro) {
        for (std::size_t k = 0; k < parti; ++k)
            parte(lavoro, k);
        return;
    }
    conUnGiro(aiuti, parti, parte, lavoro, [&] { faiLeParti(squadra(), parte, lavoro, parti); });
}

void eseguiConAiuto(unsigned fili, std::size_t parti, FaiParte parte, const void* lavoro, Proprio proprio)
{
    const auto aiuti = static_cast<unsigned>(std::min<std::size_t>(std::max(fili, 1u) - 1, parti));
    if (aiuti == 0 || inUnGiro) {
        proprio(lavoro);
        return;
    }
    conUnGiro(aiuti, parti, parte, lavoro, [&] { proprio(lavoro); });
}
