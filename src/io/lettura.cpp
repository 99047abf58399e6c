// The reader's values: each read as the grammar has it, refused and read
// again, or taken in large blocks.
#include "dialogo.h"
#include "../numeri/caratteri.h"
#include "../numeri/utf8.h"

#include "../numeri/decimale_comune.h"
#include "decimali_insieme.h"
#include "../numeri/grammatica.h"
#include "ingresso.h"
#include "rifiuti.h"
#include "../numeri/valore_esatto.h"

#include "../lavoro/lavoro.h"
#include "../schermo/schermo.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The longest number accepted: a longer token is rejected as too long.
constexpr std::size_t numeroPiuLungo = 1 << 16;

enum class Esito { numero, nessuno, malformato, troppoLungo };

// Takes nothing yet: finds the number at the start of the buffered input,
// reading more until the number is known to end.
template <typename Scansione>
Esito trova(Scansione scansione, Prefisso& trovato)
{
    for (;;) {
        const std::string_view testo = davanti();
        const std::size_t finestra = std::min(testo.size(), numeroPiuLungo);
        trovato = scansione(testo.data(), testo.data() + finestra);
        // (A number as long as the window is too long, however much input
        // has been read.)
        if (trovato.aperto && finestra == numeroPiuLungo)
            return Esito::troppoLungo;
        if (!trovato.aperto || esaurito())
            return trovato.malformato ? Esito::malformato : trovato.lunghezza > 0 ? Esito::numero : Esito::nessuno;
        riempi();
    }
}

[[noreturn]] void inputFinito()
{
    segnala(messaggio::inputFinito);
    termina(1);
}

// Reads one value: the longest prefix of `scansione`'s grammar, which
// `converti` turns into the value, or refuses with the reason it gives.
// Returns the text taken (in the buffer, until more is read).
template <typename Valore, typename Scansione, typename Converti>
std::string_view leggiValore(Valore& valore, Scansione scansione, const char* atteso, Converti converti,
                             const Elemento* elemento = nullptr)
{
    for (;;) {
        if (!saltaSpazi())
            inputFinito();
        Prefisso trovato{0, false};
        const Esito esito = trova(scansione, trovato);
        const char* perche = esito == Esito::troppoLungo  ? messaggio::troppoLungo
                             : esito == Esito::nessuno    ? atteso
                             : esito == Esito::malformato ? messaggio::esponenteVuoto
                                                          : converti(trovato, davanti().data(), valore);
        if (!perche) {
            const std::string_view testoPreso = davanti().substr(0, trovato.lunghezza);
            prendi(trovato.lunghezza);
            return testoPreso;
        }
        rifiuta(perche, elemento);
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

const char* convertiDecimale(const Prefisso& trovato, const char* p, float& numero)
{
    if (trovato.esatto && valoreEsatto(trovato.mantissa, trovato.scala, *p == '-', numero))
        return nullptr;
    if (!valoreDellaLibreria(p, p + trovato.lunghezza, numero))
        return messaggio::fuoriIntervallo;
    return nullptr;
}

} // namespace

std::size_t leggiDecimaliInsieme(float* dove, std::size_t quanti)
{
    // Whether the last block was taken whole, and its matrix goes on: the
    // next block is most likely more of the same clean values, and is shared
    // among the threads from its first value on. (A token the quick way
    // leaves in it then costs at most the rest of that block parsed in
    // vain: the block after it starts on the calling thread alone again.)
    static bool diFila = false;
    if (!aBlocchi())
        return 0;
    prendiArrivato();
    const std::string_view testo = davanti();
    std::size_t taglio = testo.size();
    while (taglio > 0 && !spazio(testo[taglio - 1]))
        --taglio;
    const char* ripresa = testo.data();
    Ripartizione ripartizione;
    if (diFila)
        ripartizione.daSolo = 0;
    const std::size_t presi = decimaliInsieme(testo.data(), testo.data() + taglio, testo.data() + testo.size(), dove,
                                              quanti, filiDaUsare(), ripresa, ripartizione);
    prendiFino(ripresa);
    const auto letti = static_cast<std::size_t>(ripresa - testo.data());
    diFila = presi < quanti && soloSpazi(testo.substr(letti, taglio - letti));
    return presi;
}

bool leggiScelta(char& scelta)
{
    if (!saltaSpazi())
        return false;
    const auto primo = static_cast<unsigned char>(davanti().front());
    prendi(1);
    scelta = static_cast<char>(primo);
    // The rest of a UTF-8 character belongs to the same choice.
    int seguiti = byteUtf8(primo) - 1;
    while (seguiti-- > 0 && (!davanti().empty() || riempi()) &&
           seguitoUtf8(static_cast<unsigned char>(davanti().front())))
        prendi(1);
    return true;
}

void leggiDimensione(int& dimensione)
{
    // Lambdas, not function pointers, so that the scan and the conversion
    // are inlined into the loop of the read.
    const std::string_view testoPreso = leggiValore(
        dimensione, [](const char* p, const char* q) { return prefissoIntero(p, q); }, messaggio::serveIntero,
        [](const Prefisso& trovato, const char* p, int& valore) { return convertiDimensione(trovato, p, valore); });
    avvisaPreso(testoPreso, true);
}

void leggiDecimale(float& numero, const Elemento* elemento)
{
    const std::string_view testo = davanti();
    if (const char* fine = decimaleComune(testo.data(), testo.data() + testo.size(), numero)) [[likely]] {
        prendiFino(fine);
        return;
    }
    const std::string_view testoPreso = leggiValore(
        numero, [](const char* p, const char* q) { return prefissoDecimale(p, q); }, messaggio::serveNumero,
        [](const Prefisso& trovato, const char* p, float& valore) { return convertiDecimale(trovato, p, valore); },
        elemento);
    avvisaPreso(testoPreso, false);
}
