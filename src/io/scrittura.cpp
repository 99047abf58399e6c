#include "io.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Large enough that a big result goes out in few writes, small enough to
// count for nothing next to the matrices.
constexpr std::size_t capienza = 1 << 18;
char uscita[capienza];
std::size_t usati = 0;

void scriviTutto(const char* dati, std::size_t quanti)
{
    while (quanti > 0) {
        const auto scritti = ::write(1, dati, static_cast<unsigned>(quanti));
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti <= 0)
            return; // nobody is reading any more: the rest is lost
        dati += scritti;
        quanti -= static_cast<std::size_t>(scritti);
    }
}

void aggiungi(const char* dati, std::size_t quanti)
{
    if (quanti > capienza - usati) {
        svuotaUscita();
        if (quanti > capienza) {
            scriviTutto(dati, quanti);
            return;
        }
    }
    std::memcpy(uscita + usati, dati, quanti);
    usati += quanti;
}

} // namespace

void svuotaUscita()
{
    scriviTutto(uscita, usati);
    usati = 0;
}

void scrivi(std::string_view testo)
{
    aggiungi(testo.data(), testo.size());
}

void scrivi(int numero)
{
    char cifre[16];
    const auto fatto = std::to_chars(cifre, cifre + sizeof cifre, numero);
    aggiungi(cifre, static_cast<std::size_t>(fatto.ptr - cifre));
}

// The classic default format: general notation with 6 significant digits, as
// printf's %g writes the value widened to double.
void scrivi(float numero)
{
    char cifre[32];
    const auto fatto = std::to_chars(cifre, cifre + sizeof cifre, static_cast<double>(numero),
                                      std::chars_format::general, 6);
    aggiungi(cifre, static_cast<std::size_t>(fatto.ptr - cifre));
}

void segnala(std::string_view riga)
{
    svuotaUscita();
    std::string testo = "matrici: ";
    testo += riga;
    testo += '\n';
    (void)!::write(2, testo.data(), static_cast<unsigned>(testo.size()));
}

void termina(int stato)
{
    svuotaUscita();
    std::exit(stato);
}
