#include "dialogo.h"

#include "formato.h"

#include "../lavoro/lavoro.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// Large enough that a big result goes out in few writes, small enough to
// count for nothing next to the matrices.
constexpr std::size_t capienza = 1 << 18;
char uscita[capienza];
std::size_t usati = 0;

// What stands on the screen's current line: the text written since the last
// line end or carriage return, up to a prompt's length. `visibile` while it
// is on the screen: after a message it is only the text that a line editor
// shows again; `eco` while the editor has left more of its own after it.
constexpr std::size_t rigaMassima = 256;
char rigaSchermo[rigaMassima];
std::size_t lunghezzaRiga = 0;
std::size_t lunghezzaPrima = 0; // of the line before the last Enter
bool visibile = true;
bool eco = false;
bool condiviso = false; // standard error shows on the same screen
bool invitoRipetuto = false; // ripetiInvito writes the question again

void ricordaRiga(const char* dati, std::size_t quanti)
{
    std::size_t inizio = quanti;
    while (inizio > 0 && dati[inizio - 1] != '\n' && dati[inizio - 1] != '\r')
        --inizio;
    if (inizio > 0)
        lunghezzaRiga = lunghezzaPrima = 0;
    const std::size_t nuovi = std::min(quanti - inizio, rigaMassima - lunghezzaRiga);
    std::memcpy(rigaSchermo + lunghezzaRiga, dati + inizio, nuovi);
    lunghezzaRiga += nuovi;
    visibile = true;
    eco = false;
}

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
    segnala(messaggio::nonSiScrive + motivo(errore) + ".");
    std::exit(1);
}

void scriviTutto(const char* dati, std::size_t quanti)
{
    if (quanti == 0)
        return;
    ricordaRiga(dati, quanti);
    primaDiScrivere();
    while (quanti > 0) {
        const auto scritti = ::write(1, dati, static_cast<unsigned>(quanti));
        if (scritti < 0 && errno == EINTR)
            continue;
#ifndef _WIN32
        if (scritti < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Someone else made the channel non-blocking: wait for room.
            pollfd attesa{1, POLLOUT, 0};
            ::poll(&attesa, 1, -1);
            continue;
        }
#endif
        if (scritti <= 0)
            uscitaPersa(scritti < 0 ? errno : EIO);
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
    const std::size_t quanti = usati;
    usati = 0;
    scriviTutto(uscita, quanti);
}

std::string_view rigaInCorso()
{
    return {rigaSchermo, lunghezzaRiga};
}

void rigaMostrata(std::string_view ecoDellEditor)
{
    visibile = true;
    eco = !ecoDellEditor.empty();
}

void nuovaRiga()
{
    if (lunghezzaRiga > 0)
        lunghezzaPrima = lunghezzaRiga;
    lunghezzaRiga = 0;
    visibile = true;
    eco = false;
}

void ripetiInvito()
{
    lunghezzaRiga = lunghezzaPrima;
    visibile = invitoRipetuto;
    if (invitoRipetuto)
        (void)!::write(2, rigaSchermo, static_cast<unsigned>(lunghezzaRiga));
}

void erroriSulloSchermo(bool sullo)
{
    condiviso = sullo;
}

void invitoRipetutoDalProgramma(bool ripetuto)
{
    invitoRipetuto = ripetuto;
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

// A standard error that cannot be written is let be: there is nowhere left
// to say so.
void segnala(std::string_view riga)
{
    svuotaUscita();
    // On a shared screen the message starts a line of its own: after the
    // text on the cursor's line, or at the start of a line of blanks.
    const bool testoSullaRiga =
        eco || std::string_view(rigaSchermo, lunghezzaRiga).find_first_not_of(" \t") != std::string_view::npos;
    std::string testo = !condiviso || !visibile ? "" : testoSullaRiga ? "\n" : lunghezzaRiga > 0 ? "\r" : "";
    testo += prefissoDelProgramma;
    testo += riga;
    testo += '\n';
    cancellaAvanzamento();
    (void)!::write(2, testo.data(), static_cast<unsigned>(testo.size()));
    nuovaRiga();
}

void termina(int stato)
{
    svuotaUscita();
    lasciaIngresso();
    std::exit(stato);
}
