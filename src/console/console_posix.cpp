// The console on a POSIX terminal.
//
// Escape sequences this file may write, only when standard output is a
// terminal and TERM names one (set, and not "dumb"):
//   ESC [ H  ESC [ 2 J   cursor to the top-left corner, clear the screen
//   ESC [ 9 4 ; 4 7 m    light blue text on white, unless NO_COLOR is set
//   ESC [ 0 m            the terminal's default colours, on every way out
//
// Key waits need standard input to be a terminal; through a pipe there is
// no keyboard, and they do not wait. With standard output a terminal too,
// typed lines are read through a line editor (riga_posix.cpp). The terminal
// changes mode only through impostaModo, and every way out of the program
// (exit, a signal that ends it, Ctrl-Z) gives it back as it was found.
#include "console.h"
#include "terminale.h"

#include "../io/io.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char sequenzaPulisci[] = "\033[H\033[2J";
constexpr char sequenzaColori[] = "\033[94;47m";
constexpr char sequenzaNormale[] = "\033[0m";

constexpr char invitoPausa[] = "Premi un tasto per continuare . . . ";

// The bytes of one key (an arrow, an accented letter) arrive together;
// a byte that takes longer to come belongs to another key.
constexpr int attesaSeguito = 100; // milliseconds

struct Capacita {
    bool sequenze; // escape sequences reach a terminal that understands them
    bool colori;
    bool tastiera; // standard input is a terminal: key waits wait
    bool editor;   // and so is standard output: lines are edited
};

// Read by the signal handlers.
volatile std::sig_atomic_t coloriImpostati = 0;
volatile std::sig_atomic_t modoCambiato = 0; // the terminal may not be in modoOriginale
termios modoOriginale;
termios modoTasto;
termios modoSospeso; // the mode a stop interrupted, given back when it goes on

void scriviSubito(const char* sequenza)
{
    (void)!::write(1, sequenza, std::strlen(sequenza));
}

// Only async-signal-safe calls: it runs in the signal handlers too.
void ripristinaTerminale()
{
    if (modoCambiato)
        ::tcsetattr(0, TCSANOW, &modoOriginale);
    if (coloriImpostati)
        scriviSubito(sequenzaNormale);
}

void installa(int segnale, void (*gestore)(int))
{
    struct sigaction azione {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    ::sigaction(segnale, &azione, nullptr);
}

// Ends by the same signal once the terminal is back, so that the shell sees
// the usual status.
void allaTerminazione(int segnale)
{
    ripristinaTerminale();
    std::signal(segnale, SIG_DFL);
    std::raise(segnale); // delivered as soon as this handler returns
}

// Ctrl-Z: the terminal is the shell's while the program is stopped, and
// comes back to the program's colours and mode when it goes on.
void allaSospensione(int)
{
    const int errnoSalvato = errno;
    if (modoCambiato)
        ::tcgetattr(0, &modoSospeso); // the key wait's or the editor's
    ripristinaTerminale();
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    sigset_t sospensione;
    sigemptyset(&sospensione);
    sigaddset(&sospensione, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &sospensione, nullptr); // stops here until SIGCONT
    installa(SIGTSTP, allaSospensione);
    if (coloriImpostati)
        scriviSubito(sequenzaColori);
    if (modoCambiato)
        ::tcsetattr(0, TCSANOW, &modoSospeso);
    errno = errnoSalvato;
}

void allUscita()
{
    svuotaUscita();
    ripristinaTerminale();
}

// A signal that was ignored when the program started stays ignored.
void seNonIgnorato(int segnale, void (*gestore)(int))
{
    struct sigaction prima {};
    ::sigaction(segnale, nullptr, &prima);
    if (prima.sa_handler != SIG_IGN)
        installa(segnale, gestore);
}

// What the terminal can do, from the environment and the standard streams
// alone; `modo` gets the terminal's mode where standard input is one.
Capacita decidi(termios& modo)
{
    const char* term = std::getenv("TERM");
    const char* noColor = std::getenv("NO_COLOR");
    Capacita capacita{};
    capacita.sequenze = ::isatty(1) && term && *term && std::strcmp(term, "dumb") != 0;
    capacita.colori = capacita.sequenze && !(noColor && *noColor);
    capacita.tastiera = ::isatty(0) && ::tcgetattr(0, &modo) == 0;
    capacita.editor = capacita.tastiera && capacita.sequenze;
    return capacita;
}

// Decided once, at start.
Capacita decise{};

// One byte from the terminal, waiting at most `millisecondi` (-1: no limit).
// False when none came: time ran out, or the terminal is gone.
bool leggiByte(unsigned char& byte, int millisecondi)
{
    for (;;) {
        if (millisecondi >= 0) {
            pollfd attesa{0, POLLIN, 0};
            const int pronti = ::poll(&attesa, 1, millisecondi);
            if (pronti < 0 && errno == EINTR)
                continue;
            if (pronti <= 0)
                return false;
        }
        const auto letti = ::read(0, &byte, 1);
        if (letti < 0 && errno == EINTR)
            continue;
        return letti == 1;
    }
}

// Takes the rest of a key that sends several bytes, so that none of them is
// left for a later read.
void restoDelTasto(unsigned char primo)
{
    unsigned char byte = 0;
    if (primo == 0x1B) {
        // Escape alone, if nothing follows at once.
        std::string sequenza(1, '\033');
        while (!sequenzaCompleta(sequenza) && leggiByte(byte, attesaSeguito))
            sequenza += static_cast<char>(byte);
        return;
    }
    for (int seguiti = byteUtf8(primo) - 1; seguiti > 0 && leggiByte(byte, attesaSeguito); --seguiti) {
    }
}

void leggiTasto()
{
    if (!decise.tastiera)
        return;
    impostaModo(Modo::tasto);
    unsigned char primo = 0;
    if (leggiByte(primo, -1))
        restoDelTasto(primo);
    impostaModo(Modo::originale);
}

} // namespace

// The terminal's mode and the flag that tells the signal handlers about it
// change together, with no handler in between.
void impostaModo(Modo modo)
{
    sigset_t tutti, prima;
    sigfillset(&tutti);
    ::sigprocmask(SIG_BLOCK, &tutti, &prima);
    // TCSANOW, never TCSAFLUSH: keys typed ahead must not be thrown away.
    // Back from the editor, the mode it leaves behind is not quite the one
    // it found: the original is set again.
    if (modo != Modo::riga)
        ::tcsetattr(0, TCSANOW, modo == Modo::tasto ? &modoTasto : &modoOriginale);
    modoCambiato = modo != Modo::originale;
    ::sigprocmask(SIG_SETMASK, &prima, nullptr);
}

void preparaConsole()
{
    decise = decidi(modoOriginale);
    if (decise.tastiera) {
        modoTasto = modoOriginale;
        modoTasto.c_lflag &= ~ICANON; // the key arrives without Enter
        modoTasto.c_lflag &= ~ECHO;   // and is not shown
        // ISIG stays on: Ctrl-C and Ctrl-Z still work during the wait.
        modoTasto.c_cc[VMIN] = 1; // a read returns as soon as one byte is there
        modoTasto.c_cc[VTIME] = 0;
    }
    if (decise.editor) {
        preparaRiga();
        leggiDa(leggiRiga);
    }
    if (decise.sequenze || decise.tastiera) {
        std::atexit(allUscita);
        for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            seNonIgnorato(segnale, allaTerminazione);
        seNonIgnorato(SIGTSTP, allaSospensione);
    }
}

void impostaColori()
{
    if (decise.colori) {
        coloriImpostati = 1;
        scrivi(sequenzaColori);
    }
    svuotaUscita();
}

void pulisciSchermo()
{
    if (decise.sequenze)
        scrivi(sequenzaPulisci);
    svuotaUscita();
}

void pausa()
{
    scrivi(invitoPausa);
    svuotaUscita();
    leggiTasto();
    scrivi("\n");
}

void attendiTasto()
{
    svuotaUscita();
    leggiTasto();
}
