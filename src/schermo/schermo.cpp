// The writes to standard output and standard error, and what the screen's
// current line holds after each: the prompt a line editor draws again, and
// the question asked again after a message.
#include "schermo.h"

#include "avanzamento.h"
#include "canali.h"
#include "schermata.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

Vista vista{};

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

// Where the last line end or carriage return in `testo` is, or npos. Every
// write looks for it, and a wide result's row goes on for many kilobytes
// before its line end: the C library's backward search where it has one.
std::size_t ultimaFineRiga(std::string_view testo)
{
#ifdef __GLIBC__
    const auto* aCapo = static_cast<const char*>(memrchr(testo.data(), '\n', testo.size()));
    const std::size_t dopo = aCapo ? static_cast<std::size_t>(aCapo - testo.data()) + 1 : 0;
    if (const auto* ritorno = static_cast<const char*>(memrchr(testo.data() + dopo, '\r', testo.size() - dopo)))
        return static_cast<std::size_t>(ritorno - testo.data());
    return aCapo ? dopo - 1 : std::string_view::npos;
#else
    const auto fine = std::find_if(testo.rbegin(), testo.rend(), [](char c) { return c == '\n' || c == '\r'; });
    return fine == testo.rend() ? std::string_view::npos : static_cast<std::size_t>(testo.rend() - fine) - 1;
#endif
}

void ricordaRiga(std::string_view testo)
{
    const std::size_t fine = ultimaFineRiga(testo);
    if (fine != std::string_view::npos) {
        lunghezzaRiga = lunghezzaPrima = 0;
        testo.remove_prefix(fine + 1);
    }
    const std::size_t nuovi = std::min(testo.size(), rigaMassima - lunghezzaRiga);
    std::memcpy(rigaSchermo + lunghezzaRiga, testo.data(), nuovi);
    lunghezzaRiga += nuovi;
    visibile = true;
    eco = false;
}

} // namespace

void preparaSchermo(const Vista& scelta)
{
    vista = scelta;
    preparaAvanzamento(vista.calcolo, vista.lettura);
}

int scriviUscita(std::string_view testo)
{
    if (testo.empty())
        return 0;
    ricordaRiga(testo);
    aggiungiASchermata(testo);
    if (vista.stessoSchermo)
        cancellaAvanzamento();
    return scriviTutto(1, testo);
}

// A standard error that cannot be written is let be: there is nowhere left
// to say so.
void scriviMessaggio(std::string_view riga)
{
    // On a shared screen the message starts a line of its own: after the
    // text on the cursor's line, or at the start of a line of blanks.
    const bool testoSullaRiga = eco || rigaInCorso().find_first_not_of(" \t") != std::string_view::npos;
    std::string testo = !vista.stessoSchermo || !visibile ? "" : testoSullaRiga ? "\n" : lunghezzaRiga > 0 ? "\r" : "";
    testo += prefissoDelProgramma;
    testo += riga;
    testo += '\n';
    if (vista.stessoSchermo)
        aggiungiASchermata(testo);
    cancellaAvanzamento();
    (void)scriviTutto(2, testo);
    nuovaRiga();
}

std::string_view rigaInCorso()
{
    return {rigaSchermo, lunghezzaRiga};
}

bool rigaSulloSchermo()
{
    return visibile;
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
    visibile = vista.invitoRipetuto;
    if (vista.invitoRipetuto)
        (void)scriviTutto(2, rigaInCorso());
}
