// Random sessions of the program at pseudo-terminals, many at a time, a
// fifth of them on a machine kept busy on every core. Each failure is
// printed with its seed; the seed alone plays it again:
//
//   soak [--sessioni N] [--seme S] [--lavoratori K] [--attese A]
//
// runs the sessions of seeds S to S+N-1 (default: 300 from 1) on K
// processes (default: twice the cores, as sessions mostly wait), every wait
// A times as long (default 1; under an emulator, more); exit status 1 if
// any failed.
#include "sessione.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint32_t perGruppo = 10; // sessions in a batch, loaded or not

// A process that keeps one core busy until it is killed, or its parent
// ends.
pid_t occupaUnNucleo(int uscita)
{
    const pid_t figlio = fork();
    if (figlio == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(uscita);
        volatile unsigned long giri = 0;
        for (;;)
            giri = static_cast<unsigned long>(giri) + 1;
    }
    return figlio;
}

// Runs the seeds of its share, batch by batch; a line for each session on
// `uscita`: seed, outcome, what went wrong.
[[noreturn]] void lavoratore(std::uint32_t primo, std::uint32_t quante, unsigned indice, unsigned lavoratori,
                             int attese, int uscita)
{
    for (std::uint32_t gruppo = indice; gruppo * perGruppo < quante; gruppo += lavoratori) {
        const std::uint32_t da = primo + gruppo * perGruppo;
        const bool carico = (da / perGruppo) % 5 == 4;
        std::vector<pid_t> occupati;
        if (carico)
            for (unsigned k = 0; k < std::thread::hardware_concurrency(); ++k)
                occupati.push_back(occupaUnNucleo(uscita));
        for (std::uint32_t seme = da; seme < std::min(da + perGruppo, primo + quante); ++seme) {
            const Resoconto r = eseguiSessione(seme, carico ? 3 * attese : attese);
            const std::string riga = std::to_string(seme) + "\t" + nomeEsito(r.esito) + "\t" +
                                     (carico ? "loaded: " : "") + r.dettaglio + "\n";
            (void)!write(uscita, riga.data(), riga.size());
        }
        for (const pid_t p : occupati) {
            kill(p, SIGKILL);
            waitpid(p, nullptr, 0);
        }
    }
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    std::uint32_t quante = 300, primo = 1;
    unsigned lavoratori = 2 * std::max(1u, std::thread::hardware_concurrency());
    int attese = 1;
    for (int k = 1; k + 1 < argc; k += 2) {
        const unsigned long valore = std::strtoul(argv[k + 1], nullptr, 10);
        if (std::strcmp(argv[k], "--sessioni") == 0)
            quante = static_cast<std::uint32_t>(valore);
        else if (std::strcmp(argv[k], "--seme") == 0)
            primo = static_cast<std::uint32_t>(valore);
        else if (std::strcmp(argv[k], "--lavoratori") == 0)
            lavoratori = static_cast<unsigned>(std::max(1ul, valore));
        else if (std::strcmp(argv[k], "--attese") == 0)
            attese = static_cast<int>(std::max(1ul, valore));
    }
    // Not inherited by the program the sessions start.
    int condotto[2];
    if (pipe2(condotto, O_CLOEXEC) != 0)
        return 2;
    for (unsigned k = 0; k < lavoratori; ++k)
        if (fork() == 0) {
            close(condotto[0]);
            lavoratore(primo, quante, k, lavoratori, attese, condotto[1]);
        }
    close(condotto[1]);
    std::map<std::string, int> conti;
    std::string letto;
    std::array<char, 4096> blocco{};
    for (ssize_t n; (n = read(condotto[0], blocco.data(), blocco.size())) > 0;)
        letto.append(blocco.data(), static_cast<std::size_t>(n));
    while (wait(nullptr) > 0) {
    }
    int sessioni = 0, fallite = 0;
    for (std::size_t k = 0, fine; (fine = letto.find('\n', k)) != std::string::npos; k = fine + 1) {
        const std::string riga = letto.substr(k, fine - k);
        const std::size_t tab = riga.find('\t');
        const std::string esito = riga.substr(tab + 1, riga.find('\t', tab + 1) - tab - 1);
        ++sessioni;
        ++conti[esito];
        if (esito != nomeEsito(Esito::riuscita)) {
            ++fallite;
            std::printf("seed %s\n", riga.c_str());
        }
    }
    std::printf("%d sessions:", sessioni);
    for (const Esito e : {Esito::persa, Esito::bloccata, Esito::caduta, Esito::sbagliata, Esito::cambiato})
        std::printf(" %d %s,", conti[nomeEsito(e)], nomeEsito(e));
    std::printf(" %d ok\n", conti[nomeEsito(Esito::riuscita)]);
    return fallite == 0 && sessioni == static_cast<int>(quante) ? 0 : 1;
}
