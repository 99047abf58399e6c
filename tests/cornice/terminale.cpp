#include "terminale.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Orologio = std::chrono::steady_clock;

int rimasti(Orologio::time_point scadenza)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

// The session leader on the terminal: starts the program in a process group
// of its own in the foreground, reports when it stops or ends, and lets it go
// on when told.
[[noreturn]] void shell(std::vector<std::string>& ambiente, const std::string& uscitaVerso,
                        const std::string& entrataDa, int eventi, int comandi)
{
    const pid_t job = fork();
    if (job == 0) {
        // As a shell does: the job takes the terminal itself too, so that it
        // never runs in the background whichever of the two goes first.
        signal(SIGTTOU, SIG_IGN);
        setpgid(0, 0);
        tcsetpgrp(0, getpid());
        signal(SIGTTOU, SIG_DFL);
        if (!uscitaVerso.empty()) {
            const int file = open(uscitaVerso.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(file, 1);
            close(file);
        }
        if (!entrataDa.empty()) {
            const int file = open(entrataDa.c_str(), O_RDONLY);
            dup2(file, 0);
            close(file);
        }
        std::vector<char*> env;
        for (auto& voce : ambiente)
            env.push_back(voce.data());
        env.push_back(nullptr);
        char programma[] = MATRICI_BIN;
        char* argv[] = {programma, nullptr};
        execve(programma, argv, env.data());
        _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(0, job);
    for (;;) {
        int stato = 0;
        if (waitpid(job, &stato, WUNTRACED) < 0)
            _exit(1);
        if (WIFSTOPPED(stato)) {
            // As a shell does: the terminal its own again, the stop said on
            // a line of its own.
            signal(SIGTTOU, SIG_IGN);
            tcsetpgrp(0, getpgrp());
            (void)!write(1, "\n", 1);
            (void)!write(eventi, "S", 1);
            char comando = 0;
            if (read(comandi, &comando, 1) != 1)
                _exit(1);
            if (comando == 'T') {
                // kill %1: the job told to end, and woken to do so; the
                // terminal stays the shell's.
                kill(-job, SIGTERM);
                kill(-job, SIGCONT);
                continue;
            }
            // As a shell's fg does: the job's name on a line of its own,
            // the terminal the job's.
            (void)!write(1, "matrici\n", 8);
            tcsetpgrp(0, job);
            kill(-job, SIGCONT);
            continue;
        }
        // As the shell's next read would, with the terminal its own again:
        // what the program left unread there, said on the screen where
        // there is any.
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(0, getpgrp());
        termios lasciato{};
        tcgetattr(0, &lasciato); // what the tests look at, given back after
        termios modo = lasciato;
        modo.c_lflag &= ~(ICANON | ECHO);
        modo.c_cc[VMIN] = 0;
        modo.c_cc[VTIME] = 0;
        tcsetattr(0, TCSANOW, &modo);
        std::string resto;
        char blocco[256];
        for (ssize_t letti; (letti = read(0, blocco, sizeof blocco)) > 0;)
            resto.append(blocco, static_cast<std::size_t>(letti));
        tcsetattr(0, TCSANOW, &lasciato);
        if (!resto.empty()) {
            resto = RESTO_ALLA_SHELL + resto + "]\n";
            (void)!write(1, resto.data(), resto.size());
        }
        char riga[32];
        const int n = std::snprintf(riga, sizeof riga, "X%d", stato);
        (void)!write(eventi, riga, static_cast<std::size_t>(n));
        _exit(0);
    }
}

} // namespace

Terminale::Terminale(std::vector<std::string> ambiente, const std::string& uscitaVerso, int righe, int colonne,
                     const std::string& entrataDa)
    : video_(std::make_unique<Emulatore>(righe, colonne))
{
    for (const char* nome : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* valore = getenv(nome))
            ambiente.push_back(std::string(nome) + "=" + valore);
    int versoTest[2], versoShell[2];
    if (pipe(versoTest) || pipe(versoShell))
        throw std::runtime_error("pipe");
    winsize dimensioni{static_cast<unsigned short>(righe), static_cast<unsigned short>(colonne), 0, 0};
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &dimensioni) != 0)
        throw std::runtime_error("openpty");
    tcgetattr(slave, &iniziale_); // before the program can change it
    shell_ = fork();
    if (shell_ < 0)
        throw std::runtime_error("fork");
    if (shell_ == 0) {
        close(master_);
        if (login_tty(slave) != 0)
            _exit(1);
        close(versoTest[0]);
        close(versoShell[1]);
        shell(ambiente, uscitaVerso, entrataDa, versoTest[1], versoShell[0]);
    }
    close(slave);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    close(versoTest[1]);
    close(versoShell[0]);
    eventi_ = versoTest[0];
    comandi_ = versoShell[1];
}

Terminale::~Terminale()
{
    if (shell_ > 0) {
        kill(shell_, SIGKILL);
        waitpid(shell_, nullptr, 0);
    }
    for (int fd : {master_, eventi_, comandi_})
        if (fd >= 0)
            close(fd);
}

// A paste longer than the terminal's input queue goes in as the program
// takes it; meanwhile its echo is drained, or both would wait on each other.
void Terminale::digita(std::string_view tasti)
{
    while (!tasti.empty()) {
        pollfd attese[2] = {{master_, POLLOUT, 0}, {master_, POLLIN, 0}};
        if (poll(attese, 2, 5000) <= 0)
            return;
        if (attese[1].revents & POLLIN)
            leggi(0);
        if (attese[0].revents & POLLOUT) {
            const auto scritti = write(master_, tasti.data(), tasti.size());
            if (scritti < 0 && errno != EAGAIN && errno != EINTR)
                return;
            if (scritti > 0)
                tasti.remove_prefix(static_cast<std::size_t>(scritti));
        }
    }
}

void Terminale::leggi(int millisecondi)
{
    rispondiOra();
    pollfd attesa{master_, POLLIN, 0};
    if (!tardive_.empty())
        millisecondi = std::min(millisecondi, std::max(rimasti(tardive_.front().first), 1));
    if (poll(&attesa, 1, millisecondi) <= 0) {
        rispondiOra();
        return;
    }
    char blocco[65536];
    const auto letti = read(master_, blocco, sizeof blocco);
    if (letti > 0) {
        schermo_.append(blocco, static_cast<std::size_t>(letti));
        video_->scrivi(std::string_view(blocco, static_cast<std::size_t>(letti)));
        std::string risposte = video_->risposte();
        if (risponde_ && !risposte.empty())
            tardive_.emplace_back(Orologio::now() + std::chrono::milliseconds(ritardo_), std::move(risposte));
    }
    rispondiOra();
}

// The terminal's answers that are due, in the order they were given.
void Terminale::rispondiOra()
{
    while (!tardive_.empty() && tardive_.front().first <= Orologio::now()) {
        (void)!write(master_, tardive_.front().second.data(), tardive_.front().second.size());
        tardive_.erase(tardive_.begin());
    }
}

pid_t Terminale::job()
{
    // The program's process group holds the terminal once the shell has
    // started it.
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(5000);
    while (job_ <= 0 && rimasti(scadenza) > 0) {
        const pid_t gruppo = tcgetpgrp(master_);
        if (gruppo > 0 && gruppo != shell_)
            job_ = gruppo;
        else
            leggi(1);
    }
    return job_;
}

void Terminale::segnala(int segnale)
{
    if (job() > 0)
        kill(-job_, segnale);
}

void Terminale::terminaSospeso()
{
    (void)!write(comandi_, "T", 1);
}

bool Terminale::attendi(std::string_view testo, int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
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

bool Terminale::attendiRighe(const std::vector<std::string>& attese, int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        const auto righe = video_->righe();
        if (righe.size() >= attese.size() &&
            std::equal(attese.begin(), attese.end(), righe.end() - static_cast<long>(attese.size())))
            return true;
        if (rimasti(scadenza) == 0)
            return false;
        leggi(std::min(rimasti(scadenza), 20));
    }
}

void Terminale::ridimensiona(int righe, int colonne)
{
    video_->ridimensiona(righe, colonne);
    winsize dimensioni{static_cast<unsigned short>(righe), static_cast<unsigned short>(colonne), 0, 0};
    ioctl(master_, TIOCSWINSZ, &dimensioni); // the program's process group is told by SIGWINCH
}

termios Terminale::modo() const
{
    termios attuale{};
    tcgetattr(master_, &attuale); // on Linux the master reports the slave's mode
    return attuale;
}

// Both the key wait and the line editor turn off the line discipline and the
// echo; the editor alone turns off IEXTEN too, which the key wait leaves as
// the terminal had it (on, for a new pseudo-terminal).
bool Terminale::inModoTasto() const
{
    const tcflag_t l = modo().c_lflag;
    return (l & (ICANON | ECHO)) == 0 && (l & IEXTEN);
}

bool Terminale::inModoRiga() const
{
    return (modo().c_lflag & (ICANON | ECHO | IEXTEN)) == 0;
}

bool Terminale::attendiModoRiga(int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        if (inModoRiga())
            return true;
        if (rimasti(scadenza) == 0)
            return false;
        leggi(10);
    }
}

bool Terminale::attendiModoTasto(bool tasto, int millisecondi)
{
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        if (inModoTasto() == tasto)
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
    if (evento(millisecondi) != "S")
        return false;
    // What the program wrote as it stopped is still on its way.
    for (int k = 0; k < 3; ++k)
        leggi(10);
    return true;
}

void Terminale::continua()
{
    (void)!write(comandi_, "C", 1);
}

int Terminale::attendiFine(int millisecondi)
{
    const std::string fine = evento(millisecondi);
    if (fine.empty() || fine[0] != 'X')
        return -1;
    // Whatever the program wrote last is still on its way.
    for (int k = 0; k < 5; ++k)
        leggi(20);
    waitpid(shell_, nullptr, 0);
    shell_ = -1;
    return std::atoi(fine.c_str() + 1);
}

int Terminale::chiudiConE()
{
    if (!attendi(INVITO_MENU))
        return -1;
    digita("e\n");
    if (!attendi("Fine del programma") || !attendiModoTasto(true))
        return -1;
    digita("q");
    return attendiFine();
}

bool localeUtf8()
{
    const std::string prima = std::setlocale(LC_CTYPE, nullptr);
    const bool caricato = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    std::setlocale(LC_CTYPE, prima.c_str());
    return caricato;
}
