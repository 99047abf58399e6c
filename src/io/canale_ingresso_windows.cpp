// Standard input on Windows: read in text mode, whose line ends do not
// count the bytes of a file, so no offset is given back; and never read in
// large blocks ahead of the plain reads.
#include "canale_ingresso.h"

#include "../sistema/sistema.h"

#include <io.h>

long leggiStandard(char* dove, std::size_t posto)
{
    return senzaInterruzioni(0, false, [&] { return ::read(0, dove, static_cast<unsigned>(posto)); });
}

bool ingressoPronto()
{
    return false;
}

bool ingressoCapiente(std::size_t)
{
    return false;
}

std::size_t leggiArrivato(char*, std::size_t, bool&)
{
    return 0;
}

void restituisciIngresso(std::size_t) {}
