// On every way out (exit, a signal that ends the program, a fault) the
// terminal gets back its mode, its colours and its paste marks as the
// program found them, and the line that says how far long work is goes.
// Ctrl-Z gives them back for as long as the program is stopped. A
// program that the shell has taken the terminal from (stopped, then killed)
// leaves it alone: it gave it back when it stopped, and changing the mode
// from the background would only stop it again.
#include "segnali.h"
#include "invito_pausa.h"
#include "modo.h"
#include "ridisegno.h"
#include "riga.h"
#include "sequenze.h"

#include "../io/dialogo.h"
#include "../schermo/schermo.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

bool conEditor = false;
// Read by the signal handlers.
volatile std::sig_atomic_t colori = 0;
volatile std::sig_atomic_t inPausa = 0;
volatile std::sig_atomic_t segniSpenti = 0; // no more lines are read: pastes come unmarked

// Where a handler runs when the stack itself is what failed.
alignas(16) char pilaDeiGestori[1 << 16];

bool terminaleNostro()
{
    const int fd = ::isatty(0) ? 0 : 1;
    const pid_t gruppo = ::tcgetpgrp(fd);
    return gruppo < 0 || gruppo == ::getpgrp();
}

// Only async-signal-safe calls: it runs in the signal handlers too.
void ripristinaTerminale()
{
    if (!terminaleNostro())
        return;
    cancellaAvanzamento();
    modoOriginaleSubito();
    if (rigaAvviata())
        scriviSubito(sequenzaIncollaNo);
    if (colori)
        scriviSubito(sequenzaNormale);
}

void installa(int segnale, void (*gestore)(int), int opzioni = SA_RESTART)
{
    struct sigaction azione {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = opzioni;
    ::sigaction(segnale, &azione, nullptr);
}

// Ends by the same signal once the terminal is back, so that the shell sees
// the usual status. (After a fault the instruction runs again, and the
// signal comes again, with its default action.)
void allaTerminazione(int segnale)
{
    ripristinaTerminale();
    std::signal(segnale, SIG_DFL);
    std::raise(segnale); // delivered as soon as this handler returns
}

// Ctrl-Z: the terminal is the shell's while the program is stopped, and
// comes back to the program's colours and mode when it goes on; a line
// being edited is drawn again.
void allaSospensione(int)
{
    const int errnoSalvato = errno;
    ricordaModoSospeso();
    ripristinaTerminale();
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    sigset_t sospensione;
    sigemptyset(&sospensione);
    sigaddset(&sospensione, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &sospensione, nullptr); // stops here until SIGCONT
    installa(SIGTSTP, allaSospensione);
    if (colori)
        scriviSubito(sequenzaColori);
    if (rigaAvviata() && !segniSpenti)
        scriviSubito(sequenzaIncollaSi);
    riprendiModoSospeso();
    // The shell has written its own lines meanwhile: what is awaited is
    // said again below them.
    if (inPausa)
        scriviSubito(invitoPausa);
    if (conEditor)
        chiediRidisegno(Ridisegno::riga);
    errno = errnoSalvato;
}

void alRidimensionamento(int)
{
    chiediRidisegno(Ridisegno::finestra);
}

void allUscita()
{
    svuotaUscita();
    ripristinaTerminale();
}

void seNonIgnorato(int segnale, void (*gestore)(int))
{
    struct sigaction prima {};
    ::sigaction(segnale, nullptr, &prima);
    if (prima.sa_handler != SIG_IGN)
        installa(segnale, gestore);
}

} // namespace

void installaGestori(bool editor)
{
    conEditor = editor;
    std::atexit(allUscita);
    for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        seNonIgnorato(segnale, allaTerminazione);
    seNonIgnorato(SIGTSTP, allaSospensione);
    stack_t pila{};
    pila.ss_sp = pilaDeiGestori;
    pila.ss_size = sizeof pilaDeiGestori;
    const bool pilaPropria = ::sigaltstack(&pila, nullptr) == 0;
    for (int segnale : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        installa(segnale, allaTerminazione, pilaPropria ? SA_ONSTACK : 0);
    if (editor)
        installa(SIGWINCH, alRidimensionamento);
}

void coloriImpostati()
{
    colori = 1;
}

void pausaInCorso(bool inCorso)
{
    inPausa = inCorso;
}

void segniDiIncollaSpenti()
{
    segniSpenti = 1;
}
