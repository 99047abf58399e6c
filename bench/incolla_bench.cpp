// A line of 100,000 characters pasted at a real (pseudo-)terminal: the time
// from the paste to the moment the program has read every value in it.
#include "terminale.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

// Each iteration starts a fresh session and answers its prompts up to the entry of the values;
// only the paste that follows is timed.
void Incolla100000Caratteri(benchmark::State& stato)
{
    // The last value is 100000 + 14285 = 114285, still six digits, so the line is 14286 * 7 =
    // 100002 characters plus the newline.
    constexpr int valori = 14286; // "100000 " and on: 7 characters each
    std::string riga;
    for (int k = 0; k < valori; ++k)
        riga += std::to_string(100000 + k) + " ";
    riga += "\n";
    const std::vector<std::string> ambiente = {"TERM=xterm", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"};
    for (auto _ : stato) {
        Terminale t(ambiente);
        auto rispondi = [&t](const std::string& invito, const std::string& tasti) {
            if (!t.attendi(invito) || !t.attendiModoRiga())
                throw std::runtime_error("the program did not ask for " + invito);
            t.digita(tasti);
        };
        rispondi("premi invio...", "t\n");
        rispondi("righe : ", "1\n");
        // One row of exactly as many columns as the line has values: were more asked for, the
        // heading awaited below would not come.
        rispondi("colonne : = ", std::to_string(valori) + "\n");
        if (!t.attendiModoTasto(true))
            throw std::runtime_error("no pause");
        t.digita("k");
        if (!t.attendi("valori separati da spazio.") || !t.attendiModoRiga())
            throw std::runtime_error("no entry");
        const auto inizio = std::chrono::steady_clock::now();
        t.digita(riga);
        if (!t.attendi("La matrice trasposta della matrice inserita e' :", 60000))
            throw std::runtime_error("the line did not arrive");
        const auto fine = std::chrono::steady_clock::now();
        // In seconds, as manual timing expects; start-up and prompts stay out of it.
        stato.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        // Ctrl-C, sent once the time is taken, ends the session without answering further prompts.
        t.digita("\x03");
        t.attendiFine();
    }
    stato.counters["caratteri"] = static_cast<double>(riga.size());
}

BENCHMARK(Incolla100000Caratteri)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
