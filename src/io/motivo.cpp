#include "dialogo.h"

#include <cerrno>
#include <string>

// The program takes from the user's locale only its character type (for the
// line editor), never its messages, so strerror would speak English: the
// reasons a user can meet are worded in the messages' table, with the errno
// name for whoever looks further.
std::string motivo(int errore)
{
    switch (errore) {
    case ENOSPC:
        return messaggio::spazioEsaurito;
    case EIO:
        return messaggio::erroreDelDispositivo;
    case EBADF:
        return messaggio::canaleChiuso;
    case EISDIR:
        return messaggio::unaCartella;
    case EFBIG:
        return messaggio::fileAlMassimo;
#ifdef EDQUOT
    case EDQUOT:
        return messaggio::quotaSuperata;
#endif
    case EACCES:
        return messaggio::permessoNegato;
    case EINVAL:
        return messaggio::nonPermesso;
    case ENXIO:
        return messaggio::dispositivoSparito;
    default:
        return componi(messaggio::erroreNumero, {{"numero", std::to_string(errore)}});
    }
}
