// The console on a POSIX terminal.
//
// The escape sequences it writes are listed, with what they do, in
// sequenze.h; none is written unless standard output is a terminal and TERM
// is not "dumb". It asks the terminal nothing.
//
// Key waits need standard input to be a terminal; through a pipe there is
// no keyboard, and they do not wait. With standard output a terminal too,
// typed lines are read through a line editor (riga_posix.cpp). The terminal
// changes mode only through impostaModo (modo_posix.cpp), and every way out
// of the program gives it back as it was found (segnali_posix.cpp).
#include "console.h"
#include "attese.h"
#include "capacita.h"
#include "invito_pausa.h"
#include "modo.h"
#include "riga.h"
#include "segnali.h"
#include "sequenze.h"
#include "tastiera.h"

#include "../io/dialogo.h"
#include "../schermo/schermata.h"
#include "../schermo/schermo.h"

namespace {

Capacita decise{};

void pausaCon(void (*attesa)())
{
    scrivi(invitoPausa);
    svuotaUscita();
    pausaInCorso(decise.tastiera && decise.sequenze);
    if (decise.tastiera)
        attesa();
    pausaInCorso(false);
    scrivi("\n");
}

} // namespace

void preparaConsole()
{
    termios originale{};
    decise = decidiCapacita(originale);
    if (decise.tastiera) {
        preparaModi(originale);
        preparaTastiera(decise.editor);
    }
    if (decise.sequenze || decise.tastiera || decise.avanzamento)
        installaGestori(decise.editor);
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
                    .invitoRipetuto = decise.tastiera && !decise.editor && decise.errori});
}

void impostaColori()
{
    if (decise.colori) {
        coloriImpostati();
        scrivi(sequenzaColori);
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
    if (decise.tastiera)
        attendiUnTasto();
}
