#include "dialogo.h"
#include "caratteri.h"

#include "decimale_comune.h"
#include "decimali_insieme.h"
#include "grammatica.h"

#include "../lavoro/lavoro.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Room for many values read ahead, parsed together where they can be.
constexpr std::size_t capienza = 1 << 20;
// The longest number accepted: a longer token is rejected as too long.
constexpr std::size_t lunghezzaMassima = 1 << 16;
char ingresso[capienza];
std::size_t inizio = 0;   // first byte not yet taken
std::size_t occupati = 0; // end of what has been read
bool esaurito = false;    // standard input has ended

// Standard input itself. Whatever is on the screen so far must be seen
// before the program waits.
long leggiStandard(char* dove, std::size_t posto)
{
#ifdef _WIN32
    svuotaUscita();
#else
    pollfd attesa{0, POLLIN, 0};
    if (::poll(&attesa, 1, 0) <= 0)
        svuotaUscita();
#endif
    for (;;) {
        const auto letti = ::read(0, dove, static_cast<unsigned>(posto));
        if (letti < 0 && errno == EINTR)
            continue;
#ifndef _WIN32
        if (letti < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Someone else made the channel non-blocking: wait for input.
            ::poll(&attesa, 1, -1);
            continue;
        }
#endif
        return letti;
    }
}

Sorgente sorgente = leggiStandard;

// What is still buffered, moved to the start of the buffer.
void compatta()
{
    std::memmove(ingresso, ingresso + inizio, occupati - inizio);
    occupati -= inizio;
    inizio = 0;
}

// Reads more input behind what is still buffered; false once input has ended.
bool riempi()
{
    if (esaurito)
        return false;
    compatta();
    const long letti = sorgente(ingresso + occupati, capienza - occupati);
    if (letti < 0) {
        segnala(messaggio::nonSiLegge + motivo(errno) + ".");
        termina(1);
    }
    if (letti == 0) {
        esaurito = true;
        return false;
    }
    occupati += static_cast<std::size_t>(letti);
    return true;
}

// Skips white space; false when input ends first.
bool saltaSpazi()
{
    for (;;) {
        while (inizio < occupati && spazio(ingresso[inizio]))
            ++inizio;
        if (inizio < occupati)
            return true;
        if (!riempi())
            return false;
    }
}

enum class Esito { numero, nessuno, malformato, troppoLungo };

// Takes nothing yet: finds the number at the start of the buffered input,
// reading more until the number is known to end.
template <typename Scansione>
Esito trova(Scansione scansione, Prefisso& trovato)
{
    for (;;) {
        const std::size_t finestra = std::min(occupati - inizio, lunghezzaMassima);
        trovato = scansione(ingresso + inizio, ingresso + inizio + finestra);
        // (A number as long as the window is too long, however much input
        // has been read.)
        if (trovato.aperto && finestra == lunghezzaMassima)
            return Esito::troppoLungo;
        if (!trovato.aperto || esaurito)
            return trovato.malformato         ? Esito::malformato
                   : trovato.lunghezza > 0    ? Esito::numero
                                              : Esito::nessuno;
        riempi();
    }
}

[[noreturn]] void inputFinito()
{
    segnala(messaggio::inputFinito);
    termina(1);
}

// Adds byte `c` of a token to its quotation in `riga`: 40 characters at
// most, control characters written as \x1b and the like.
void cita(std::string& riga, unsigned char c, std::size_t& citati, bool& tagliato)
{
    const bool seguito = seguitoUtf8(c);
    if (citati >= 40 && !seguito)
        tagliato = true;
    if (tagliato)
        return;
    ++citati;
    if (c < 0x20 || c == 0x7F) {
        static constexpr char esadecimali[] = "0123456789abcdef";
        riga += "\\x";
        riga += esadecimali[c >> 4];
        riga += esadecimali[c & 0xF];
    } else {
        riga += static_cast<char>(c);
    }
}

// Skips the token at the start of the input, up to the next white space, and
// says on standard error why it was not taken.
void rifiuta(const char* motivo)
{
    std::string riga = messaggio::scartato;
    const bool conVirgola = ingresso[inizio] == ',';
    std::size_t citati = 0;
    bool tagliato = false;
    for (;;) {
        while (inizio < occupati && !spazio(ingresso[inizio]))
            cita(riga, static_cast<unsigned char>(ingresso[inizio++]), citati, tagliato);
        if (inizio < occupati || !riempi())
            break;
    }
    riga += tagliato ? "..." : "";
    riga += messaggio::scartatoPerche;
    riga += motivo;
    if (conVirgola)
        riga += messaggio::conVirgola;
    riga += '.';
    segnala(riga);
}

// "2.5" as a dimension, "1.5.5" or "1,5" as a value: the number is the
// longest prefix, and the rest is left for the next read, as the classic
// conventions have it; but whoever wrote it meant one number, and is told
// so at once, before the value is used. `preso` is the text just taken.
void avvisaPreso(std::string_view preso, bool dimensione)
{
    if (inizio < occupati && spazio(ingresso[inizio])) [[likely]]
        return;
    std::string testo(preso); // (a read may move the buffer)
    if (inizio == occupati && !riempi())
        return;
    if (spazio(ingresso[inizio]))
        return;
    const std::size_t resto = inizio;
    for (std::size_t k = inizio; k < occupati && !spazio(ingresso[k]); ++k)
        testo += ingresso[k];
    // A decimal comma: digits alone, with their sign, a comma and a digit.
    const bool soloCifre = preso.find_first_not_of("+-0123456789") == std::string_view::npos;
    const bool virgola = ingresso[resto] == ',' && testo.size() > preso.size() + 1 && cifra(testo[preso.size() + 1]);
    std::string perche;
    if (dimensione) {
        perche = messaggio::dimensioneIntera;
    } else if (virgola && soloCifre) {
        std::string proposta = testo.substr(0, preso.size()) + "." + testo.substr(preso.size() + 1);
        perche = messaggio::usaIlPunto + proposta.substr(0, proposta.find(','));
    } else if (ingresso[resto] == '.') {
        perche = messaggio::unPuntoSolo;
    } else {
        perche = messaggio::altroValore;
    }
    std::string riga = messaggio::in;
    std::size_t citati = 0;
    bool tagliato = false;
    for (const char c : testo)
        cita(riga, static_cast<unsigned char>(c), citati, tagliato);
    riga += tagliato ? "..." : "";
    riga += messaggio::preso + std::string(preso) + ": " + perche + ".";
    segnala(riga);
}

// Reads one value: the longest prefix of `scansione`'s grammar, which
// `converti` turns into the value, or refuses with the reason it gives.
// Returns the length of the text taken, which ends at `inizio`.
template <typename Valore, typename Scansione, typename Converti>
std::size_t leggiValore(Valore& valore, Scansione scansione, const char* atteso, Converti converti)
{
    for (;;) {
        if (!saltaSpazi())
            inputFinito();
        Prefisso trovato{0, false};
        const Esito esito = trova(scansione, trovato);
        const char* perche = esito == Esito::troppoLungo  ? messaggio::troppoLungo
                             : esito == Esito::nessuno    ? atteso
                             : esito == Esito::malformato ? messaggio::esponenteVuoto
                                                          : converti(trovato, ingresso + inizio, valore);
        if (!perche) {
            inizio += trovato.lunghezza;
            return trovato.lunghezza;
        }
        rifiuta(perche);
        ripetiInvito();
    }
}

const char* convertiDimensione(const Prefisso& trovato, const char* p, int& dimensione)
{
    const char* q = p + trovato.lunghezza;
    std::int64_t valore = 0;
    for (const char* s = segno(*p) ? p + 1 : p; s < q && valore <= INT32_MAX; ++s)
        valore = valore * 10 + (*s - '0');
    if (*p == '-' && valore != 0)
        return messaggio::dimensioneNegativa;
    if (valore > INT32_MAX)
        return messaggio::dimensioneTroppoGrande;
    dimensione = static_cast<int>(valore);
    return nullptr;
}

const std::string fuoriIntervallo = std::string(messaggio::fuoriIntervallo) + messaggio::intervalloDeiFloat;

const char* convertiDecimale(const Prefisso& trovato, const char* p, float& numero)
{
    if (trovato.esatto && valoreEsatto(trovato.mantissa, trovato.scala, *p == '-', numero))
        return nullptr;
    if (!valoreGenerale(p, p + trovato.lunghezza, numero))
        return fuoriIntervallo.c_str();
    return nullptr;
}

} // namespace

void lasciaIngresso()
{
#ifndef _WIN32
    // (On Windows standard input is read in text mode, whose line ends do
    // not count the bytes of the file.)
    struct stat file {};
    if (sorgente == leggiStandard && occupati > inizio && ::fstat(0, &file) == 0 && S_ISREG(file.st_mode))
        ::lseek(0, -static_cast<off_t>(occupati - inizio), SEEK_CUR);
#endif
}

std::size_t leggiDecimaliInsieme(float* dove, std::size_t quanti)
{
#ifdef _WIN32
    (void)dove;
    (void)quanti;
    return 0;
#else
    // From a file, or from a pipe made large enough to hold much at once,
    // never from a person typing.
    static const bool possibile = [] {
        struct stat file {};
        if (::fstat(0, &file) != 0)
            return false;
#ifdef F_SETPIPE_SZ
        // (Raised, never lowered: a pipe already larger is left as it is.)
        const int megabyte = static_cast<int>(capienza);
        if (S_ISFIFO(file.st_mode))
            return ::fcntl(0, F_GETPIPE_SZ) >= megabyte || ::fcntl(0, F_SETPIPE_SZ, megabyte) >= megabyte;
#endif
        return S_ISREG(file.st_mode);
    }();
    if (!possibile || sorgente != leggiStandard)
        return 0;
    // What has come in by now fills the buffer, without waiting for more.
    // Once half of it has been taken, the rest first goes to its start: the
    // bytes are moved at most once for every half a buffer read, however
    // few values each call takes (a token refused after every few).
    if (!esaurito) {
        if (inizio >= capienza / 2)
            compatta();
        pollfd pronto{0, POLLIN, 0};
        while (!esaurito && occupati < capienza && ::poll(&pronto, 1, 0) > 0) {
            const auto letti = ::read(0, ingresso + occupati, capienza - occupati);
            if (letti < 0 && errno == EINTR)
                continue;
            if (letti <= 0) {
                esaurito = letti == 0;
                break; // an error is the plain reader's to say
            }
            occupati += static_cast<std::size_t>(letti);
        }
    }
    std::size_t taglio = occupati;
    while (taglio > inizio && !spazio(ingresso[taglio - 1]))
        --taglio;
    const char* ripresa = ingresso + inizio;
    const std::size_t presi = decimaliInsieme(ingresso + inizio, ingresso + taglio, ingresso + occupati, dove,
                                              quanti, nucleiDisponibili(), ripresa);
    inizio = static_cast<std::size_t>(ripresa - ingresso);
    return presi;
#endif
}

std::size_t memoriaDellaLettura()
{
#ifdef _WIN32
    return 0;
#else
    return nucleiDisponibili() > 1 ? memoriaDiDecimaliInsieme(capienza) : 0;
#endif
}

bool soloSpazi(std::string_view testo)
{
    return std::all_of(testo.begin(), testo.end(), spazio);
}

void leggiDa(Sorgente nuova)
{
    sorgente = nuova;
}

bool leggiScelta(char& scelta)
{
    if (!saltaSpazi())
        return false;
    const auto primo = static_cast<unsigned char>(ingresso[inizio++]);
    scelta = static_cast<char>(primo);
    // The rest of a UTF-8 character belongs to the same choice.
    int seguiti = byteUtf8(primo) - 1;
    while (seguiti-- > 0 && (inizio < occupati || riempi()) &&
           seguitoUtf8(static_cast<unsigned char>(ingresso[inizio])))
        ++inizio;
    return true;
}

void leggiDimensione(int& dimensione)
{
    // Lambdas, not function pointers, so that the scan and the conversion
    // are inlined into the loop of the read.
    const std::size_t preso = leggiValore(
        dimensione, [](const char* p, const char* q) { return prefissoIntero(p, q); },
        messaggio::serveIntero,
        [](const Prefisso& trovato, const char* p, int& valore) { return convertiDimensione(trovato, p, valore); });
    avvisaPreso(std::string_view(ingresso + inizio - preso, preso), true);
}

void leggiDecimale(float& numero)
{
    if (const char* fine = decimaleComune(ingresso + inizio, ingresso + occupati, numero)) [[likely]] {
        inizio = static_cast<std::size_t>(fine - ingresso);
        return;
    }
    const std::size_t preso = leggiValore(
        numero, [](const char* p, const char* q) { return prefissoDecimale(p, q); },
        messaggio::serveNumero,
        [](const Prefisso& trovato, const char* p, float& valore) { return convertiDecimale(trovato, p, valore); });
    avvisaPreso(std::string_view(ingresso + inizio - preso, preso), false);
}
