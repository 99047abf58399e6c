#include "dialogo.h"

#include "../numeri/formato.h"

#include "../schermo/schermo.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Large enough that a big result goes out in few writes, small enough to
// count for nothing next to the matrices.
constexpr std::size_t capienza = 1 << 18;
char uscita[capienza];
std::size_t usati = 0;

// Output that cannot be written ends the program: nothing it writes later
// could reach the user either. A reader that has gone away ends it as such
// readers are used to, by SIGPIPE.
[[noreturn]] void uscitaPersa(int errore)
{
    // What is still collected is dropped: segnala and the exit handlers
    // write out the buffer, and would fail on it again, without end.
    usati = 0;
    if (errore == EPIPE) {
#ifdef SIGPIPE
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
#endif
        std::exit(1);
    }
    segnala(componi(messaggio::nonSiScrive, {{"motivo", motivo(errore)}}));
    std::exit(1);
}

// All of it to standard output; or the program ends, with its word of why.
void scriviOFinisci(const char* dati, std::size_t quanti)
{
    if (const int errore = scriviUscita(std::string_view(dati, quanti)))
        uscitaPersa(errore);
}

void aggiungi(const char* dati, std::size_t quanti)
{
    if (quanti >= capienza / 2) {
        scriviSenzaCopia(std::string_view(dati, quanti));
        return;
    }
    if (quanti > capienza - usati)
        svuotaUscita();
    std::memcpy(uscita + usati, dati, quanti);
    usati += quanti;
}

} // namespace

void scriviSenzaCopia(std::string_view testo)
{
    svuotaUscita();
    scriviOFinisci(testo.data(), testo.size());
}

void svuotaUscita()
{
    const std::size_t quanti = usati;
    usati = 0;
    scriviOFinisci(uscita, quanti);
}

void scrivi(std::string_view testo)
{
    aggiungi(testo.data(), testo.size());
}

void scriviRipetuto(std::string_view testo, std::size_t volte)
{
    if (testo.empty() || volte == 0)
        return;
    while (volte > 0) {
        if (capienza - usati < testo.size())
            svuotaUscita();
        const std::size_t qui = std::min(volte, (capienza - usati) / testo.size());
        // One copy, then copies of all that is written so far, each twice
        // as long.
        char* const inizio = uscita + usati;
        std::memcpy(inizio, testo.data(), testo.size());
        for (std::size_t fatte = 1; fatte < qui; fatte *= 2)
            std::memcpy(inizio + fatte * testo.size(), inizio, std::min(fatte, qui - fatte) * testo.size());
        usati += qui * testo.size();
        volte -= qui;
    }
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
    char cifre[formatoMassimo];
    aggiungi(cifre, static_cast<std::size_t>(formatoGenerale(numero, cifre) - cifre));
}

void segnala(std::string_view riga)
{
    svuotaUscita();
    scriviMessaggio(riga);
}

void termina(int stato)
{
    svuotaUscita();
    std::exit(stato);
}
