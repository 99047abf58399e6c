// The waits for a key, and what they make of a paste. A resize while one
// waits draws the window again (ridisegno.h).
#include "attese.h"
#include "modo.h"
#include "ridisegno.h"
#include "riga.h"
#include "segnali.h"
#include "sequenze.h"
#include "tastiera.h"

#include "../numeri/caratteri.h"
#include "../schermo/schermo.h"

namespace {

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

// A wait woken: where the window changed size, it is drawn again.
void alRisveglio()
{
    if (ridisegnoChiesto() == Ridisegno::finestra) {
        ridisegnoFatto();
        ridisegnaFinestra();
    }
}

// The next byte, not taken.
Lettura prossimoByte(unsigned char& byte)
{
    Lettura esito;
    while ((esito = guardaByte(byte, -1, Attesa::svegliabile)) == Lettura::sveglia)
        alRisveglio();
    return esito;
}

void fineAttesa()
{
    impostaModo(rigaAvviata() ? Modo::traLeRighe : Modo::originale);
}

} // namespace

void attendiUnTasto()
{
    impostaModo(Modo::tasto);
    bool giaArrivati = tastiLetti();
    unsigned char primo = 0;
    while (prossimoByte(primo) == Lettura::byte) {
        const Avanzo avanzo = avanzoDiIncolla(primo, giaArrivati, piuDiUnTasto);
        if (avanzo == Avanzo::segno || avanzo == Avanzo::preso)
            continue;
        if (avanzo == Avanzo::nessuno)
            prendiIlTasto(primo);
        break;
    }
    fineAttesa();
}

// A paste from now on comes unmarked, as the shell wants it; more than one
// byte at once (a paste, keys typed ahead, a key such as an arrow) is none
// of this wait's: the shell gets it whole.
void attendiLUltimoTasto()
{
    impostaModo(Modo::tasto);
    if (rigaAvviata()) {
        segniDiIncollaSpenti();
        scriviSubito(sequenzaIncollaNo);
    }
    lasciaIlResto();
    bool giaArrivati = tastiLetti();
    unsigned char primo = 0;
    for (;;) {
        if (!tastiLetti()) {
            std::size_t quanti = 0;
            while (tastiInCoda(quanti) == Lettura::sveglia)
                alRisveglio();
            if (quanti > 1)
                break;
        }
        if (guardaByte(primo, -1) != Lettura::byte)
            break;
        const Avanzo avanzo = avanzoDiIncolla(primo, giaArrivati, [] { return false; });
        if (avanzo == Avanzo::preso || (avanzo == Avanzo::segno && !inIncolla()))
            continue;
        if (avanzo == Avanzo::nessuno)
            prendiIlTasto(primo);
        break; // (after a paste's start: the paste is the shell's, none of it read here)
    }
    fineAttesa();
}
