#include "capacita.h"
#include "terminfo.h"

#include "../sistema/sistema.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

Capacita decidiCapacita(termios& modo)
{
    const char* term = std::getenv("TERM");
    // No TERM (cron, env -i, some ssh setups) is a terminal of no known
    // description, as a TERM that terminfo does not know: only "dumb" says
    // the terminal is none.
    const bool terminale = !(term && std::strcmp(term, "dumb") == 0);
    const bool uscita = ::isatty(1), errori = ::isatty(2);
    Capacita capacita{};
    capacita.sequenze = uscita && terminale;
    capacita.colori = capacita.sequenze && !dallAmbiente("NO_COLOR") && coloriDelTerminale(term) >= 8;
    capacita.tastiera = ::isatty(0) && ::tcgetattr(0, &modo) == 0;
    capacita.editor = capacita.tastiera && capacita.sequenze;
    capacita.stessoSchermo = uscita && errori;
    capacita.errori = errori;
    capacita.avanzamento = errori && terminale;
    return capacita;
}
