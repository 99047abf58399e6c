// Standard input, or the source handed down, read ahead in one buffer: a
// pipe raised to 1 MiB where the system lets it, and a large regular file
// read on every core at once, each thread its own piece (pread). At the
// end, a file on standard input is given back its offset.
#include "ingresso.h"
#include "caratteri.h"
#include "dialogo.h"

#include "../lavoro/lavoro.h"
#include "../sistema/pagine.h"
#include "../sistema/sistema.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// In a huge page: the first read of a large input fills all of it, and
// small pages fault every 4 KiB. Never given back: it is read until the
// program ends.
char* const buffer = grande<char>(capienzaIngresso).release();

// The buffer's indices, moved here alone.
struct Ingresso {
    std::size_t inizio;   // first byte not yet taken
    std::size_t occupati; // end of what has been read
    bool esaurito;        // standard input has ended
};
Ingresso ingresso{0, 0, false};

bool giaArrivato()
{
#ifdef _WIN32
    return false;
#else
    pollfd attesa{0, POLLIN, 0};
    return ::poll(&attesa, 1, 0) > 0;
#endif
}

// Standard input itself.
long leggiStandard(char* dove, std::size_t posto)
{
    return senzaInterruzioni(0, false, [&] { return ::read(0, dove, static_cast<unsigned>(posto)); });
}

Sorgente sorgente = leggiStandard;

// What is still buffered, moved to the start of the buffer.
void compatta()
{
    std::memmove(buffer, buffer + ingresso.inizio, ingresso.occupati - ingresso.inizio);
    ingresso.occupati -= ingresso.inizio;
    ingresso.inizio = 0;
}

// Where standard input is a regular file, its offset goes back to right
// after the last byte used, whatever was read ahead: whoever reads it next
// (`{ matrici; cat; } < file`) has the rest. On every way out but a signal.
void lasciaIngresso()
{
#ifndef _WIN32
    // (On Windows standard input is read in text mode, whose line ends do
    // not count the bytes of the file.)
    struct stat file {};
    if (sorgente == leggiStandard && ingresso.occupati > ingresso.inizio && ::fstat(0, &file) == 0 &&
        S_ISREG(file.st_mode))
        ::lseek(0, -static_cast<off_t>(ingresso.occupati - ingresso.inizio), SEEK_CUR);
#endif
}

[[maybe_unused]] const bool lasciatoAllaFine = std::atexit(lasciaIngresso) == 0;

} // namespace

void leggiDa(Sorgente nuova)
{
    sorgente = nuova;
}

std::string_view davanti()
{
    return {buffer + ingresso.inizio, ingresso.occupati - ingresso.inizio};
}

bool esaurito()
{
    return ingresso.esaurito;
}

void prendi(std::size_t quanti)
{
    ingresso.inizio += std::min(quanti, ingresso.occupati - ingresso.inizio);
}

void prendiFino(const char* fine)
{
    prendi(static_cast<std::size_t>(fine - (buffer + ingresso.inizio)));
}

bool riempi()
{
    if (ingresso.esaurito)
        return false;
    // Whatever is on the screen so far must be seen before the program
    // waits: here, for every source.
    if (sorgente != leggiStandard || !giaArrivato())
        svuotaUscita();
    compatta();
    const long letti = sorgente(buffer + ingresso.occupati, capienzaIngresso - ingresso.occupati);
    if (letti < 0) {
        segnala(componi(messaggio::nonSiLegge, {{"motivo", motivo(errno)}}));
        std::exit(1);
    }
    if (letti == 0) {
        ingresso.esaurito = true;
        return false;
    }
    ingresso.occupati += static_cast<std::size_t>(letti);
    return true;
}

bool saltaSpazi()
{
    for (;;) {
        while (ingresso.inizio < ingresso.occupati && spazio(buffer[ingresso.inizio]))
            ++ingresso.inizio;
        if (ingresso.inizio < ingresso.occupati)
            return true;
        if (!riempi())
            return false;
    }
}

std::string_view tokenDavanti(std::size_t quanti)
{
    for (std::size_t visti = 0;;) {
        const std::string_view resto = davanti();
        while (visti < resto.size() && visti < quanti && !spazio(resto[visti]))
            ++visti;
        if (visti < resto.size() || visti >= quanti || !riempi())
            return davanti().substr(0, visti);
    }
}

std::string prendiToken(std::size_t quanti)
{
    std::string token;
    for (;;) {
        const std::string_view resto = davanti();
        std::size_t k = 0;
        while (k < resto.size() && !spazio(resto[k]))
            ++k;
        token.append(resto.substr(0, std::min(k, quanti - std::min(quanti, token.size()))));
        prendi(k);
        if (k < resto.size() || !riempi())
            return token;
    }
}

bool aBlocchi()
{
#ifdef _WIN32
    return false;
#else
    static const bool possibile = [] {
        struct stat file {};
        if (::fstat(0, &file) != 0)
            return false;
#ifdef F_SETPIPE_SZ
        // (Raised, never lowered: a pipe already larger is left as it is.)
        const int capienza = static_cast<int>(capienzaIngresso);
        if (S_ISFIFO(file.st_mode))
            return ::fcntl(0, F_GETPIPE_SZ) >= capienza || ::fcntl(0, F_SETPIPE_SZ, capienza) >= capienza;
#endif
        return S_ISREG(file.st_mode);
    }();
    return possibile && sorgente == leggiStandard;
#endif
}

#ifndef _WIN32
namespace {

// Below this much room a file is read the plain way.
constexpr std::size_t lettiInParti = capienzaIngresso / 4;

// The next `posto` bytes of a regular file on standard input, into the
// buffer after what it holds, read on every core at once, each thread its
// own piece (one thread alone would copy them while the others wait). The
// file's offset is moved past the bytes read, as one read would move it.
// Returns how many: none where the file has less than that left, or is not
// a file (the plain read takes the rest, and says any error).
std::size_t leggiInParti(std::size_t posto)
{
    const unsigned fili = filiDaUsare();
    struct stat file {};
    if (fili < 2 || posto < lettiInParti || sorgente != leggiStandard || ::fstat(0, &file) != 0 ||
        !S_ISREG(file.st_mode))
        return 0;
    const off_t da = ::lseek(0, 0, SEEK_CUR);
    if (da < 0 || file.st_size - da < static_cast<off_t>(posto))
        return 0;
    char* const dove = buffer + ingresso.occupati;
    const std::size_t perParte = posto / fili;
    auto quanti = [&](std::size_t k) { return k + 1 == fili ? posto - k * perParte : perParte; };
    std::vector<std::size_t> letti(fili, 0);
    inParallelo(fili, fili, [&](std::size_t k) {
        const std::size_t inizio = k * perParte;
        while (letti[k] < quanti(k)) {
            const auto fatti = senzaInterruzioni([&] {
                return ::pread(0, dove + inizio + letti[k], quanti(k) - letti[k],
                               da + static_cast<off_t>(inizio + letti[k]));
            });
            if (fatti <= 0)
                return;
            letti[k] += static_cast<std::size_t>(fatti);
        }
    });
    // (The file may have been cut short meanwhile: what follows a piece
    // read short is read again.)
    std::size_t tutti = 0;
    for (std::size_t k = 0; k < fili && (k == 0 || letti[k - 1] == quanti(k - 1)); ++k)
        tutti += letti[k];
    ::lseek(0, da + static_cast<off_t>(tutti), SEEK_SET);
    return tutti;
}

} // namespace
#endif

void prendiArrivato()
{
#ifndef _WIN32
    if (ingresso.esaurito)
        return;
    // Once half of the buffer has been taken, the rest first goes to its
    // start: the bytes are moved at most once for every half a buffer read,
    // however few values each call takes (a token refused after every few).
    if (ingresso.inizio >= capienzaIngresso / 2)
        compatta();
    ingresso.occupati += leggiInParti(capienzaIngresso - ingresso.occupati);
    pollfd pronto{0, POLLIN, 0};
    while (!ingresso.esaurito && ingresso.occupati < capienzaIngresso && ::poll(&pronto, 1, 0) > 0) {
        const auto letti = senzaInterruzioni(
            [&] { return ::read(0, buffer + ingresso.occupati, capienzaIngresso - ingresso.occupati); });
        if (letti <= 0) {
            ingresso.esaurito = letti == 0;
            break; // an error is the plain reader's to say
        }
        ingresso.occupati += static_cast<std::size_t>(letti);
    }
#endif
}
