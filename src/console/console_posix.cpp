// The console on a POSIX terminal.
//
// The escape sequences it writes are listed, with what they do, in
// sequenze.h; none is written unless standard output is a terminal and TERM
// is not "dumb".
//
// Key waits need standard input to be a terminal; through a pipe there is
// no keyboard, and they do not wait. With standard output a terminal too,
// typed lines are read through a line editor (riga_posix.cpp). The terminal
// changes mode only through impostaModo (modo_posix.cpp), and every way out
// of the program (exit, a signal that ends it, Ctrl-Z) gives it back as it
// was found.
#include "console.h"
#include "invito_pausa.h"
#include "modo.h"
#include "riga.h"
#include "sequenze.h"
#include "tastiera.h"
#include "terminfo.h"

#include "../io/dialogo.h"
#include "../schermo/schermata.h"
#include "../schermo/schermo.h"
#include "../sistema/sistema.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

struct Capacita {
    bool sequenze; // escape sequences reach a terminal that understands them
    bool colori;
    bool coloriPredefiniti; // given as the terminal's default colours (sequenzaColoriPredefiniti)
    bool tastiera; // standard input is a terminal: key waits wait
    bool editor;   // and so is standard output: lines are edited
    bool stessoSchermo; // standard output and standard error are both terminals: taken for one screen
    bool avanzamento; // standard error is a terminal that can show a line rewritten in place
};

// Decided once, by preparaConsole, before any signal handler is installed;
// only read after.
Capacita decise{};

// Read by the signal handlers.
volatile std::sig_atomic_t coloriImpostati = 0;
// The terminal's answers about its default colours, which set them back.
char coloriDiPrima[160];
std::size_t lunghezzaColoriDiPrima = 0;
volatile std::sig_atomic_t inPausa = 0; // its line is shown again after a stop
volatile std::sig_atomic_t segniSpenti = 0; // no more lines are read: pastes come unmarked

// Only async-signal-safe calls: it runs in the signal handlers too.
void ripristinaTerminale()
{
    cancellaAvanzamento();
    modoOriginaleSubito();
    if (decise.editor && rigaAvviata())
        scriviSubito(sequenzaIncollaNo);
    if (coloriImpostati)
        scriviSubito(decise.coloriPredefiniti ? std::string_view(coloriDiPrima, lunghezzaColoriDiPrima)
                                              : std::string_view(sequenzaNormale));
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
    if (coloriImpostati)
        scriviSubito(decise.coloriPredefiniti ? sequenzaColoriPredefiniti : sequenzaColori);
    if (decise.editor && rigaAvviata() && !segniSpenti)
        scriviSubito(sequenzaIncollaSi);
    riprendiModoSospeso();
    // The shell has written its own lines meanwhile: what is awaited is
    // said again below them.
    if (inPausa)
        scriviSubito(invitoPausa);
    if (decise.editor)
        riprendiRiga();
    errno = errnoSalvato;
}

void alRidimensionamento(int)
{
    ridisegnaRiga();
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
    Capacita capacita{};
    // No TERM (cron, env -i, some ssh setups) is a terminal of no known
    // description, as a TERM that terminfo does not know: only "dumb" says
    // the terminal is none.
    const bool terminale = !(term && std::strcmp(term, "dumb") == 0);
    capacita.sequenze = ::isatty(1) && terminale;
    capacita.colori = capacita.sequenze && !dallAmbiente("NO_COLOR") && coloriDelTerminale(term) >= 8;
    capacita.tastiera = ::isatty(0) && ::tcgetattr(0, &modo) == 0;
    capacita.editor = capacita.tastiera && capacita.sequenze;
    capacita.stessoSchermo = ::isatty(1) && ::isatty(2);
    capacita.avanzamento = ::isatty(2) && terminale;
    return capacita;
}

// The terminal's answers about its two default colours, asked together
// with where the cursor is, which it answers last; empty where it does not
// answer both.
std::string risposteSuiColori()
{
    scriviSubito(sequenzaChiediColori);
    int riga = 0, colonna = 0;
    if (!posizioneCursore(riga, colonna))
        return {};
    const std::string testo = rispostaColore(10), sfondo = rispostaColore(11);
    return testo.empty() || sfondo.empty() ? std::string() : testo + sfondo;
}

// Whether the terminal takes default colours: it answers about both of
// them, and after they are set its answers have changed (Konsole answers,
// and keeps its own). Its first answers are kept, to give them back. Keys
// typed meanwhile stay for the reads. Asked before the program handles any
// signal: one that ends or stops it waits until the terminal has its mode
// back.
bool chiediColoriPredefiniti()
{
    sigset_t trattenuti, prima;
    sigemptyset(&trattenuti);
    for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP})
        sigaddset(&trattenuti, segnale);
    ::sigprocmask(SIG_BLOCK, &trattenuti, &prima);
    impostaModo(Modo::tasto);
    const std::string risposte = risposteSuiColori();
    bool presi = false;
    if (!risposte.empty() && risposte.size() <= sizeof coloriDiPrima) {
        scriviSubito(sequenzaColoriPredefiniti);
        const std::string dopo = risposteSuiColori();
        presi = !dopo.empty() && dopo != risposte;
        if (!presi)
            scriviSubito(risposte); // the terminal's own, should it have taken either
    }
    impostaModo(Modo::originale);
    ::sigprocmask(SIG_SETMASK, &prima, nullptr);
    if (!presi)
        return false;
    std::memcpy(coloriDiPrima, risposte.data(), risposte.size());
    lunghezzaColoriDiPrima = risposte.size();
    return true;
}

// What a wait makes of the byte at the front, `primo`, not yet taken: a
// paste's mark (Avanzo::segno), or what a paste left (Avanzo::preso), is
// taken and the wait goes on; any other byte of a paste, or of more than one
// key come at once (`piuDiUno`, asked only where it matters), ends the wait
// and is left for the reads (Avanzo::fine); anything else is the key
// (Avanzo::nessuno). `giaArrivati`: the bytes read ahead came with the last
// line, never pressed at this wait: a key typed ahead still counts, but
// white space among them is what a paste left.
enum class Avanzo { nessuno, segno, preso, fine };
Avanzo avanzoDiIncolla(unsigned char primo, bool& giaArrivati, bool (*piuDiUno)())
{
    if (primo == esc && marcaDiIncolla()) {
        // What follows the paste's end is what came with it, if it was
        // read with it; else it is pressed here.
        giaArrivati = tastiLetti();
        return Avanzo::segno;
    }
    // Pasted text is no key. What the reads left of it, line ends and
    // blanks that no read could use, is taken, and the wait goes on (for
    // the paste's end mark too).
    const bool bianco = spazio(static_cast<char>(primo));
    if (!inIncolla() && !(giaArrivati && bianco) && !piuDiUno())
        return Avanzo::nessuno;
    if (!bianco)
        return Avanzo::fine;
    prendiByte();
    giaArrivati = tastiLetti();
    return Avanzo::preso;
}

// The key, taken whole: the rest of a key that sends several bytes, so that
// none of them is left for a later read; Escape alone if nothing follows at
// once.
void prendiIlTasto(unsigned char primo)
{
    prendiByte();
    (void)tastoIntero(primo);
}

// A pause's wait, and the wait after a result: one key, which no read ever
// sees; a paste is no key.
void attendiUnTasto()
{
    if (!decise.tastiera)
        return;
    impostaModo(Modo::tasto);
    bool giaArrivati = tastiLetti();
    unsigned char primo = 0;
    while (guardaByte(primo, -1) == Lettura::byte) {
        const Avanzo avanzo = avanzoDiIncolla(primo, giaArrivati, piuDiUnTasto);
        if (avanzo == Avanzo::segno || avanzo == Avanzo::preso)
            continue;
        if (avanzo == Avanzo::nessuno)
            prendiIlTasto(primo);
        break;
    }
    impostaModo(rigaAvviata() ? Modo::traLeRighe : Modo::originale);
}

// The pause before the program ends: one key, and no byte beyond it, so
// that what comes after it is left for whoever reads the terminal next (the
// shell). A paste from now on comes unmarked, as the shell wants it; more
// than one byte at once (a paste, keys typed ahead, a key such as an arrow)
// is none of this wait's: the shell gets it whole.
void attendiLUltimoTasto()
{
    if (!decise.tastiera)
        return;
    impostaModo(Modo::tasto);
    if (decise.editor && rigaAvviata()) {
        segniSpenti = 1;
        scriviSubito(sequenzaIncollaNo);
    }
    lasciaIlResto();
    bool giaArrivati = tastiLetti();
    unsigned char primo = 0;
    while ((tastiLetti() || tastiInCoda() <= 1) && guardaByte(primo, -1) == Lettura::byte) {
        const Avanzo avanzo = avanzoDiIncolla(primo, giaArrivati, [] { return false; });
        if (avanzo == Avanzo::preso || (avanzo == Avanzo::segno && !inIncolla()))
            continue;
        if (avanzo == Avanzo::nessuno)
            prendiIlTasto(primo);
        break; // (after a paste's start: the paste is the shell's, none of it read here)
    }
    impostaModo(rigaAvviata() ? Modo::traLeRighe : Modo::originale);
}

} // namespace

void preparaConsole()
{
    termios originale{};
    decise = decidi(originale);
    if (decise.tastiera) {
        preparaModi(originale);
        preparaTastiera(decise.editor);
    }
    // (Before the editor takes the terminal's mode as it finds it.)
    decise.coloriPredefiniti = decise.colori && decise.editor && chiediColoriPredefiniti();
    if (decise.editor) {
        tieniSchermata();
        preparaRiga();
        leggiDa(leggiRiga);
    } else if (decise.tastiera) {
        leggiDa(leggiTerminale);
    }
    preparaSchermo({.stessoSchermo = decise.stessoSchermo,
                    .calcolo = decise.avanzamento,
                    .lettura = decise.avanzamento && !decise.tastiera,
                    .invitoRipetuto = decise.tastiera && !decise.editor && ::isatty(2)});
    if (decise.sequenze || decise.tastiera || decise.avanzamento) {
        std::atexit(allUscita);
        for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            seNonIgnorato(segnale, allaTerminazione);
        seNonIgnorato(SIGTSTP, allaSospensione);
    }
    if (decise.editor)
        installa(SIGWINCH, alRidimensionamento);
}

void impostaColori()
{
    if (decise.colori) {
        coloriImpostati = 1;
        scrivi(decise.coloriPredefiniti ? sequenzaColoriPredefiniti : sequenzaColori);
    }
    svuotaUscita();
}

void pulisciSchermo()
{
    if (decise.sequenze)
        scrivi(sequenzaPulisci);
    svuotaUscita();
    schermataPulita();
}

namespace {

void pausaCon(void (*attesa)())
{
    scrivi(invitoPausa);
    svuotaUscita();
    inPausa = decise.tastiera && decise.sequenze;
    attesa();
    inPausa = 0;
    scrivi("\n");
}

} // namespace

void pausa()
{
    pausaCon(attendiUnTasto);
}

void ultimaPausa()
{
    pausaCon(attendiLUltimoTasto);
}

void attendiTasto()
{
    svuotaUscita();
    attendiUnTasto();
}
