#include "dialogo.h"

#include <cerrno>
#include <string>

// The program never adopts the user's locale, so strerror would speak
// English: the reasons a user can meet are worded here, with the errno name
// for whoever looks further.
std::string motivo(int errore)
{
    switch (errore) {
    case ENOSPC:
        return "spazio esaurito sul dispositivo (ENOSPC)";
    case EIO:
        return "errore di input/output del dispositivo (EIO)";
    case EBADF:
        return "il canale e' chiuso (EBADF)";
    case EISDIR:
        return "e' una cartella (EISDIR)";
    case EFBIG:
        return "il file ha raggiunto la dimensione massima (EFBIG)";
#ifdef EDQUOT
    case EDQUOT:
        return "quota del disco superata (EDQUOT)";
#endif
    case EACCES:
        return "permesso negato (EACCES)";
    case EINVAL:
        return "il canale non permette questa operazione (EINVAL)";
    case ENXIO:
        return "il dispositivo non esiste piu' (ENXIO)";
    default:
        return "errore di sistema numero " + std::to_string(errore);
    }
}
