/*
 * Runs the program as a child process, feeds its input and collects what it writes and how it
 * ends. avvia makes the channels, spawns the child and returns the parent's ends in Tubi; its
 * caller must close them and wait for the pid. esegui does a whole run at once, interleaving
 * writes and reads. Interlocutore keeps the child between calls for a dialogue: rispondi writes,
 * attendi reads until the expected text stands last, and fine closes the input and gathers the
 * rest.
 */
#include "processo.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MATRICI_SU_WINE
namespace {

// What belongs to the platform, and only that: the Windows runtime writes
// line ends as "\r\n".
void comeSuLinux(std::string& testo)
{
    std::string senzaCr;
    // Only a "\r" right before "\n" goes: "\r\r\n" becomes "\r\n", and a lone "\r" stays.
    for (std::size_t k = 0; k < testo.size(); ++k)
        if (!(testo[k] == '\r' && k + 1 < testo.size() && testo[k + 1] == '\n'))
            senzaCr += testo[k];
    testo = std::move(senzaCr);
}

} // namespace
#endif

namespace {

// The parent's ends of the program's standard streams.
struct Tubi {
    pid_t pid = -1;
    int entrata = -1;
    int uscita = -1;
    int errori = -1; // -1: standard error is the test's own
};

// Starts the program with its standard input and output (and, with
// `conErrori`, its standard error) on pipes.
Tubi avvia(std::vector<std::string> ambiente, bool conErrori, long limiteKiB = 0, Canali canali = {})
{
    using Uscita = Canali::Uscita;
    int entrata[2], uscita[2], errori[2] = {-1, -1};
    const bool entrataFatta =
        canali.entrataPresa ? socketpair(AF_UNIX, SOCK_STREAM, 0, entrata) == 0 : pipe(entrata) == 0;
    if (!entrataFatta || pipe(uscita) || (conErrori && pipe(errori)))
        throw std::runtime_error("pipe");
    if (!canali.giaScritto.empty()) {
        // Nobody reads yet, so the pipe must hold the whole text or this write would block for
        // good. fcntl returns the size granted, and -1 on a socket, so giaScritto does not go with
        // entrataPresa.
        if (fcntl(entrata[1], F_SETPIPE_SZ, 1 << 20) < static_cast<int>(canali.giaScritto.size()) ||
            write(entrata[1], canali.giaScritto.data(), canali.giaScritto.size()) !=
                static_cast<ssize_t>(canali.giaScritto.size()))
            throw std::runtime_error("input written beforehand");
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    if (canali.entrataDa)
        posix_spawn_file_actions_addopen(&azioni, 0, canali.entrataDa, O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&azioni, entrata[0], 0);
    // A socket never connected: it is a valid descriptor, but writes to it fail.
    const int presa = canali.uscita == Uscita::presaSenzaCapo ? socket(AF_UNIX, SOCK_STREAM, 0) : -1;
    if (canali.uscita == Uscita::devFull)
        posix_spawn_file_actions_addopen(&azioni, 1, "/dev/full", O_WRONLY, 0);
    else if (presa >= 0)
        posix_spawn_file_actions_adddup2(&azioni, presa, 1);
    else if (canali.uscita != Uscita::chiusa)
        posix_spawn_file_actions_adddup2(&azioni, uscita[1], 1);
    if (conErrori)
        posix_spawn_file_actions_adddup2(&azioni, errori[1], 2);
    // The child must not keep these copies: holding the write end of its own input, it would never
    // see that input end.
    for (int fd : {entrata[0], entrata[1], uscita[0], uscita[1], errori[0], errori[1]})
        if (fd >= 0)
            posix_spawn_file_actions_addclose(&azioni, fd);
    if (canali.uscita == Uscita::chiusa)
        posix_spawn_file_actions_addclose(&azioni, 1);

    bool conTerm = false;
    for (const auto& voce : ambiente)
        conTerm = conTerm || voce.rfind("TERM=", 0) == 0;
    if (!conTerm)
        ambiente.push_back("TERM=xterm");
    // The sanitizers' settings come along, so that a report fails the test.
    for (const char* nome : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* valore = getenv(nome))
            ambiente.push_back(std::string(nome) + "=" + valore);
    // These point into the strings of ambiente, so nothing may be added to it from here on.
    std::vector<char*> env;
    for (auto& voce : ambiente)
        env.push_back(voce.data());
    env.push_back(nullptr);
    char programma[] = MATRICI_BIN;
    char shell[] = "/bin/sh";
    char opzione[] = "-c";
    // A limit, or a memory cgroup, is set by a shell that then becomes the
    // program, or runs it before another command.
    std::string prima;
    if (limiteKiB)
        prima += "ulimit -v " + std::to_string(limiteKiB) + " && ";
    // $$ is the shell's own pid, which exec leaves unchanged, so the program starts already inside
    // the group.
    if (!canali.gruppo.empty())
        prima += "echo $$ > '" + canali.gruppo + "/cgroup.procs' && ";
    // A command after the program: its status is still the program's.
    std::string comando =
        prima + (canali.poi ? "\"$0\"; s=$?; " + std::string(canali.poi) + "; exit $s" : "exec \"$0\"");
    const bool conShell = !prima.empty() || canali.poi;
    char* argv[] = {programma, nullptr};
    // After -c and its command, the next word becomes $0: the program's path needs no quoting in
    // the command.
    char* argvConShell[] = {shell, opzione, comando.data(), programma, nullptr};

    Tubi tubi;
    if (posix_spawn(&tubi.pid, conShell ? shell : programma, &azioni, nullptr, conShell ? argvConShell : argv,
                    env.data()) != 0)
        throw std::runtime_error("posix_spawn");
    posix_spawn_file_actions_destroy(&azioni);
    if (presa >= 0)
        close(presa);
    // While the parent held uscita[1] open, reading uscita[0] would never come to an end.
    close(entrata[0]);
    close(uscita[1]);
    if (canali.uscita == Uscita::lettoreAndato) {
        close(uscita[0]);
        uscita[0] = open("/dev/null", O_RDONLY); // reads as already ended
    }
    if (conErrori)
        close(errori[1]);
    // Writing to a program that is already over then fails with EPIPE, and does not kill the test.
    signal(SIGPIPE, SIG_IGN);
    tubi.entrata = entrata[1];
    tubi.uscita = uscita[0];
    tubi.errori = errori[0];
    return tubi;
}

} // namespace

Esito esegui(const std::string& ingresso, std::vector<std::string> ambiente, long limiteKiB, Canali canali)
{
    const Tubi tubi = avvia(std::move(ambiente), true, limiteKiB, canali);
    Esito esito;
    std::size_t scritti = 0;
    int daScrivere = tubi.entrata;
    // A blocking write of more than the pipe holds would wait for the
    // program, while the program waits for its output to be read.
    fcntl(daScrivere, F_SETFL, fcntl(daScrivere, F_GETFL) | O_NONBLOCK);
    if (ingresso.empty()) {
        close(daScrivere);
        daScrivere = -1;
    }
    // The seed is fixed, so the sizes of the random pieces are the same in each run.
    std::mt19937 caso(20261217);
    bool apertoOut = true, apertoErr = true;
    int daLeggere = tubi.uscita;
    while (apertoOut || apertoErr) {
        // A slow writer writes its next piece once the pipe is empty.
        int nelTubo = 0;
        const bool pronto =
            daScrivere >= 0 && (!canali.pezzi || (ioctl(daScrivere, FIONREAD, &nelTubo) == 0 && nelTubo == 0));
        pollfd attese[3] = {{daLeggere, POLLIN, 0}, {tubi.errori, POLLIN, 0}, {daScrivere, POLLOUT, 0}};
        // No event says that a pipe has become empty, so while the next piece waits for that, poll
        // gives up after 1 ms and FIONREAD is asked again.
        poll(attese, pronto ? 3 : 2, daScrivere >= 0 && !pronto ? 1 : -1);
        char blocco[65536];
        for (int k = 0; k < 2; ++k) {
            // POLLHUP may come without POLLIN; the read then returns 0, which is how the end of
            // the stream is noticed.
            if (!(attese[k].revents & (POLLIN | POLLHUP)))
                continue;
            const auto letti = read(attese[k].fd, blocco, sizeof blocco);
            if (letti > 0)
                (k == 0 ? esito.uscita : esito.errori).append(blocco, static_cast<std::size_t>(letti));
            else if (letti == 0 || errno != EINTR)
                (k == 0 ? apertoOut : apertoErr) = false;
        }
        // Tested after a whole block is read, so the output kept may be longer than
        // lettiPrimaDiAndare. poll skips the -1 left in daLeggere.
        if (daLeggere >= 0 && canali.lettiPrimaDiAndare && esito.uscita.size() >= canali.lettiPrimaDiAndare) {
            close(daLeggere);
            daLeggere = -1;
            apertoOut = false;
        }
        if (pronto && (attese[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            std::size_t pezzo = ingresso.size() - scritti;
            // With pezzi 7, a random piece is 1 to 7 bytes: never 0, which would make no progress.
            if (canali.pezzi)
                pezzo = std::min(pezzo, canali.pezziACaso ? 1 + caso() % canali.pezzi : canali.pezzi);
            const auto n = write(daScrivere, ingresso.data() + scritti, pezzo);
            if (n > 0)
                scritti += static_cast<std::size_t>(n);
            // EAGAIN and EINTR leave the rest for another turn. Any other error ends the writing
            // only: the output is still read to its end. After the last byte, closing gives the
            // program its end of input.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || scritti == ingresso.size()) {
                close(daScrivere);
                daScrivere = -1;
            }
        }
    }
    if (daLeggere >= 0)
        close(daLeggere);
    close(tubi.errori);
    if (daScrivere >= 0)
        close(daScrivere);
    int stato = 0;
    waitpid(tubi.pid, &stato, 0);
#ifdef MATRICI_SU_WINE
    comeSuLinux(esito.uscita);
    comeSuLinux(esito.errori);
#endif
    if (WIFEXITED(stato))
        esito.stato = WEXITSTATUS(stato);
    else if (WIFSIGNALED(stato))
        esito.segnale = WTERMSIG(stato);
    return esito;
}

Interlocutore::Interlocutore(std::vector<std::string> ambiente, Canali canali)
{
    const Tubi tubi = avvia(std::move(ambiente), false, 0, std::move(canali));
    pid_ = tubi.pid;
    entrata_ = tubi.entrata;
    uscita_ = tubi.uscita;
}

Interlocutore::~Interlocutore()
{
    if (entrata_ >= 0)
        close(entrata_);
    if (uscita_ >= 0)
        close(uscita_);
    // Still positive only if fine has not waited for the child already.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// The output must end with `testo`, not just contain it: "A: 1" does not satisfy a wait for "A:".
// Each of the 500 turns waits at most 10 ms, so a silent program is given up after about 5
// seconds.
bool Interlocutore::attendi(const std::string& testo)
{
    for (int giri = 0; giri < 500; ++giri) {
        if (letto_.size() >= testo.size() && letto_.compare(letto_.size() - testo.size(), testo.size(), testo) == 0)
            return true;
        pollfd attesa{uscita_, POLLIN, 0};
        if (poll(&attesa, 1, 10) <= 0)
            continue;
        char blocco[4096];
        const auto letti = read(uscita_, blocco, sizeof blocco);
        if (letti <= 0)
            return false;
        letto_.append(blocco, static_cast<std::size_t>(letti));
    }
    return false;
}

void Interlocutore::rispondi(const std::string& testo)
{
    (void)!write(entrata_, testo.data(), testo.size());
}

// /proc lists one folder per thread under task. If the process is gone, errore takes the failure,
// the loop does not run and the result is 0.
int Interlocutore::fili() const
{
    std::error_code errore;
    int quanti = 0;
    for (const auto& voce : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", errore)) {
        (void)voce;
        ++quanti;
    }
    return quanti;
}

Esito Interlocutore::fine()
{
    // Closed before reading: a program waiting for more input would otherwise not finish, and the
    // loop below would not either.
    close(entrata_);
    entrata_ = -1;
    char blocco[4096];
    for (;;) {
        const auto letti = read(uscita_, blocco, sizeof blocco);
        if (letti <= 0)
            break;
        letto_.append(blocco, static_cast<std::size_t>(letti));
    }
    Esito esito;
    esito.uscita = letto_;
    int stato = 0;
    waitpid(pid_, &stato, 0);
    // Keeps the destructor from signalling a pid that the system may have given to another
    // process.
    pid_ = -1;
    esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return esito;
}
