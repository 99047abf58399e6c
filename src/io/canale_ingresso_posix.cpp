#include "canale_ingresso.h"

#include "../lavoro/lavoro.h"
#include "../sistema/sistema.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool fileRegolare(struct stat& file)
{
    return ::fstat(0, &file) == 0 && S_ISREG(file.st_mode);
}

// Below this much room a file is read the plain way.
constexpr std::size_t minimoInParti = std::size_t{1} << 18;

// The next `posto` bytes of a regular file on standard input, read on
// every core at once, each thread its own piece (one thread alone would
// copy them while the others wait). The file's offset is moved past the
// bytes read, as one read would move it. How many: none where the file has
// less than that left, or is not a file (the plain read takes the rest, and
// says any error).
std::size_t leggiInParti(char* dove, std::size_t posto)
{
    const unsigned fili = filiDaUsare();
    struct stat file {};
    if (fili < 2 || posto < minimoInParti || !fileRegolare(file))
        return 0;
    const off_t da = ::lseek(0, 0, SEEK_CUR);
    if (da < 0 || file.st_size - da < static_cast<off_t>(posto))
        return 0;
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

long leggiStandard(char* dove, std::size_t posto)
{
    return senzaInterruzioni(0, false, [&] { return ::read(0, dove, posto); });
}

bool ingressoPronto()
{
    pollfd attesa{0, POLLIN, 0};
    return ::poll(&attesa, 1, 0) > 0;
}

bool ingressoCapiente(std::size_t capienza)
{
    static const bool capiente = [capienza] {
        struct stat file {};
        if (::fstat(0, &file) != 0)
            return false;
#ifdef F_SETPIPE_SZ
        const int byte = static_cast<int>(capienza);
        if (S_ISFIFO(file.st_mode))
            return ::fcntl(0, F_GETPIPE_SZ) >= byte || ::fcntl(0, F_SETPIPE_SZ, byte) >= byte;
#else
        (void)capienza;
#endif
        return S_ISREG(file.st_mode);
    }();
    return capiente;
}

std::size_t leggiArrivato(char* dove, std::size_t posto, bool& finito)
{
    std::size_t letti = leggiInParti(dove, posto);
    while (letti < posto && ingressoPronto()) {
        const auto fatti = senzaInterruzioni([&] { return ::read(0, dove + letti, posto - letti); });
        if (fatti <= 0) {
            finito = fatti == 0;
            break;
        }
        letti += static_cast<std::size_t>(fatti);
    }
    return letti;
}

void restituisciIngresso(std::size_t nonUsati)
{
    struct stat file {};
    if (nonUsati > 0 && fileRegolare(file))
        ::lseek(0, -static_cast<off_t>(nonUsati), SEEK_CUR);
}
