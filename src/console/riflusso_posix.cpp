// What the terminal does with its lines when the window changes width, read
// from what terminals put in the environment of the programs they run: the
// cursor's column cannot always tell it after a resize.
#include "riflusso.h"

#include "../sistema/sistema.h"

#include <cstdlib>
#include <cstring>

namespace {

bool presente(const char* nome)
{
    return dallAmbiente(nome) != nullptr;
}

bool comincia(const char* testo, const char* prefisso)
{
    return std::strncmp(testo, prefisso, std::strlen(prefisso)) == 0;
}

} // namespace

int rifluisceLeRighe()
{
    // A multiplexer is the terminal the program writes to, whatever it runs in.
    if (presente("TMUX") || presente("STY"))
        return 1;
    if (presente("XTERM_VERSION"))
        return 0;
    if (presente("VTE_VERSION") || presente("KONSOLE_VERSION") || presente("KITTY_WINDOW_ID"))
        return 1;
    const char* term = std::getenv("TERM");
    if (!term)
        return -1;
    if (comincia(term, "st-") || std::strcmp(term, "st") == 0 || comincia(term, "rxvt"))
        return 0;
    if (comincia(term, "screen") || comincia(term, "tmux"))
        return 1;
    return -1;
}
