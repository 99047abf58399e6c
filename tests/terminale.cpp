/*
 * Runs a program on a pseudo-terminal and lets a test type to it, read its screen and follow its
 * stops and its end. The constructor forks a small shell as session leader, which forks the
 * program in turn and watches it. Keys and output go through master_; a pair of pipes carries "S"
 * (stopped) or "X" with the wait status to the test, and the order to go on back to the shell. The
 * waiting methods work in short slices up to a deadline, and each slice also moves pending output
 * into schermo_.
 */
#include "terminale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Orologio = std::chrono::steady_clock;

// Never negative, because poll() takes a negative timeout as no limit. Less than a whole
// millisecond left counts as 0.
int rimasti(Orologio::time_point scadenza)
{
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

// The session leader on the terminal: starts the program in a process group
// of its own in the foreground, reports when it stops or ends, and lets it go
// on when told.
[[noreturn]] void shell(std::vector<std::string>& ambiente, bool uscitaAltrove, int eventi,
                        int comandi)
{
    const pid_t job = fork();
    if (job == 0) {
        // As a shell does: the job takes the terminal itself too, so that it
        // never runs in the background whichever of the two goes first.
        signal(SIGTTOU, SIG_IGN);
        setpgid(0, 0);
        tcsetpgrp(0, getpid());
        // An ignored signal stays ignored across execve, so the program would otherwise start with
        // SIGTTOU ignored.
        signal(SIGTTOU, SIG_DFL);
        if (uscitaAltrove) {
            const int nulla = open("/dev/null", O_WRONLY);
            dup2(nulla, 1);
            close(nulla);
        }
        std::vector<char*> env;
        for (auto& voce : ambiente)
            env.push_back(voce.data());
        env.push_back(nullptr);
        char programma[] = MATRICI_BIN;
        char* argv[] = {programma, nullptr};
        execve(programma, argv, env.data());
        // _exit leaves out the exit handlers and stdio buffers that fork copied from the test
        // process.
        _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(0, job);
    for (;;) {
        int stato = 0;
        // WUNTRACED makes waitpid return for a stop too, not just for the end.
        if (waitpid(job, &stato, WUNTRACED) < 0)
            _exit(1);
        if (WIFSTOPPED(stato)) {
            (void)!write(eventi, "S", 1);
            char comando = 0;
            if (read(comandi, &comando, 1) != 1)
                _exit(1);
            // The negative pid reaches the whole process group of the job.
            kill(-job, SIGCONT);
            continue;
        }
        char riga[32];
        // The raw wait status, not the exit code: an exit with 1 is sent as "X256", a death by
        // SIGINT as "X2".
        const int n = std::snprintf(riga, sizeof riga, "X%d", stato);
        (void)!write(eventi, riga, static_cast<std::size_t>(n));
        _exit(0);
    }
}

} // namespace

Terminale::Terminale(std::vector<std::string> ambiente, bool uscitaAltrove)
{
    // execve hands over the listed variables and no others, so the sanitizers' options have to be
    // added by hand.
    for (const char* nome : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* valore = getenv(nome))
            ambiente.push_back(std::string(nome) + "=" + valore);
    int versoTest[2], versoShell[2];
    if (pipe(versoTest) || pipe(versoShell))
        throw std::runtime_error("pipe");
    winsize dimensioni{24, 80, 0, 0};
    shell_ = forkpty(&master_, nullptr, nullptr, &dimensioni);
    if (shell_ < 0)
        throw std::runtime_error("forkpty");
    if (shell_ == 0) {
        close(versoTest[0]);
        close(versoShell[1]);
        // Does not return, so the child never reaches the code below.
        shell(ambiente, uscitaAltrove, versoTest[1], versoShell[0]);
    }
    close(versoTest[1]);
    close(versoShell[0]);
    eventi_ = versoTest[0];
    comandi_ = versoShell[1];
}

Terminale::~Terminale()
{
    // After attendiFine shell_ is -1: the pid has been reaped and must not be signalled again.
    if (shell_ > 0) {
        kill(shell_, SIGKILL);
        waitpid(shell_, nullptr, 0);
    }
    for (int fd : {master_, eventi_, comandi_})
        if (fd >= 0)
            close(fd);
}

void Terminale::digita(std::string_view tasti)
{
    (void)!write(master_, tasti.data(), tasti.size());
}

void Terminale::leggi(int millisecondi)
{
    pollfd attesa{master_, POLLIN, 0};
    if (poll(&attesa, 1, millisecondi) <= 0)
        return;
    char blocco[4096];
    const auto letti = read(master_, blocco, sizeof blocco);
    if (letti > 0)
        schermo_.append(blocco, static_cast<std::size_t>(letti));
}

bool Terminale::attendi(std::string_view testo, int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        // Searching all the text from visto_ finds a match split between two reads. A match moves
        // visto_ past itself, so waiting twice for the same text needs it to appear twice.
        const auto trovato = schermo_.find(testo, visto_);
        if (trovato != std::string::npos) {
            visto_ = trovato + testo.size();
            return true;
        }
        if (rimasti(scadenza) == 0)
            return false;
        leggi(std::min(rimasti(scadenza), 50));
    }
}

termios Terminale::modo() const
{
    termios attuale{};
    tcgetattr(master_, &attuale); // on Linux the master reports the slave's mode
    return attuale;
}

bool Terminale::attendiModoTasto(bool tasto, int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        // Key mode means both flags off; with either one on it still counts as line mode.
        const bool attivo = (modo().c_lflag & (ICANON | ECHO)) == 0;
        if (attivo == tasto)
            return true;
        if (rimasti(scadenza) == 0)
            return false;
        leggi(10);
    }
}

std::string Terminale::evento(int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        leggi(0); // keep the terminal drained, or the program blocks on output
        pollfd attesa{eventi_, POLLIN, 0};
        if (poll(&attesa, 1, std::min(rimasti(scadenza), 20)) > 0) {
            char riga[32];
            const auto n = read(eventi_, riga, sizeof riga);
            return n > 0 ? std::string(riga, static_cast<std::size_t>(n)) : std::string();
        }
        if (rimasti(scadenza) == 0)
            return {};
    }
}

bool Terminale::attendiSospensione(int millisecondi)
{
    // The event is used up whatever it is: after an "X" read here, attendiFine would find no
    // other.
    return evento(millisecondi) == "S";
}

void Terminale::continua()
{
    (void)!write(comandi_, "C", 1);
}

int Terminale::attendiFine(int millisecondi)
{
    const std::string fine = evento(millisecondi);
    // A timeout or a stop gives -1, and shell_ is left for the destructor to end.
    if (fine.empty() || fine[0] != 'X')
        return -1;
    // Whatever the program wrote last is still on its way.
    for (int k = 0; k < 5; ++k)
        leggi(20);
    waitpid(shell_, nullptr, 0);
    shell_ = -1;
    return std::atoi(fine.c_str() + 1);
}
