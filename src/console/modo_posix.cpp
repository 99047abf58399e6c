// The terminal's modes: the one the program found, the key wait's and the
// line editor's between two lines; the one place the program changes them,
// and, for the signal handlers, the way back on every way out and after a
// stop.
#include "modo.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

// Read by the signal handlers.
volatile std::sig_atomic_t modoCambiato = 0; // the terminal may not be in modoOriginale
termios modoOriginale;
termios modoTasto;
termios modoRiga;
termios modoSospeso; // the mode a stop interrupted, given back when it goes on

} // namespace

void preparaModi(const termios& originale)
{
    modoOriginale = originale;
    modoTasto = modoOriginale;
    modoTasto.c_lflag &= ~ICANON; // the key arrives without Enter
    modoTasto.c_lflag &= ~ECHO;   // and is not shown
    // ISIG stays on: Ctrl-C and Ctrl-Z still work during the wait.
    modoTasto.c_cc[VMIN] = 1; // a read returns as soon as one byte is there
    modoTasto.c_cc[VTIME] = 0;
    // Between two lines of the editor: keys wait, unseen, for the editor to
    // show them; none of them is the terminal's to act on (Ctrl-V, Ctrl-O)
    // but Ctrl-C and Ctrl-Z. Line ends go out as the screens need, as in the
    // original mode.
    modoRiga = modoTasto;
    modoRiga.c_lflag &= ~(ECHONL | IEXTEN);
}

// The terminal's mode and the flag that tells the signal handlers about it
// change together, with no handler in between.
void impostaModo(Modo modo)
{
    sigset_t tutti, prima;
    sigfillset(&tutti);
    ::sigprocmask(SIG_BLOCK, &tutti, &prima);
    // TCSANOW, never TCSAFLUSH: keys typed ahead must not be thrown away.
    // The editor's own mode is its to set.
    const termios* nuovo = modo == Modo::tasto        ? &modoTasto
                           : modo == Modo::originale  ? &modoOriginale
                           : modo == Modo::traLeRighe ? &modoRiga
                                                      : nullptr;
    if (nuovo)
        ::tcsetattr(0, TCSANOW, nuovo);
    modoCambiato = modo != Modo::originale;
    ::sigprocmask(SIG_SETMASK, &prima, nullptr);
}

void modoOriginaleSubito()
{
    if (modoCambiato)
        ::tcsetattr(0, TCSANOW, &modoOriginale);
}

void ricordaModoSospeso()
{
    if (modoCambiato)
        ::tcgetattr(0, &modoSospeso); // the key wait's or the editor's
}

void riprendiModoSospeso()
{
    if (modoCambiato)
        ::tcsetattr(0, TCSANOW, &modoSospeso);
}
