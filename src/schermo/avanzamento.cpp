// The line that says how far long work is: on standard error, rewritten in
// place with a carriage return and blanks over the rest of the line before
// it (no escape sequence: the Windows console shows it as well).
#include "avanzamento.h"
#include "canali.h"
#include "schermo.h"

#include "../sistema/sistema.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>

namespace {

using Orologio = std::chrono::steady_clock;

auto primaDiDirlo = std::chrono::milliseconds(1000);
constexpr auto traDueAvanzamenti = std::chrono::milliseconds(250);

bool mostraCalcolo = false;
bool mostraLettura = false;

// The work under way; `attivo` while there is one to show.
std::atomic<bool> attivo{false};
const char* descrizione = "";
const char* unitaDiMisura = "";
std::uint64_t passi = 0;
Orologio::time_point inizio;
std::atomic<std::uint64_t> fatti{0};
std::atomic<Orologio::rep> prossima{0};
std::atomic_flag scrivendo = ATOMIC_FLAG_INIT;

// How long the line on the screen is: read by signal handlers.
std::atomic<int> mostrata{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr char bianchi[] = "\r                                                                                "
                           "                                        \r";

void scriviErrori(const char* testo, std::size_t quanti)
{
    (void)scriviTutto(2, std::string_view(testo, quanti));
}

void disegna(Orologio::time_point adesso)
{
    const std::uint64_t quanti = std::min(fatti.load(std::memory_order_relaxed), passi);
    const auto trascorsi = std::chrono::duration<double>(adesso - inizio).count();
    std::string resto;
    if (quanti > 0) {
        const double mancano = trascorsi * static_cast<double>(passi - quanti) / static_cast<double>(quanti);
        const auto secondi = static_cast<long long>(mancano + 0.5);
        resto = secondi > 0 ? componi(messaggio::mancanoSecondi, {{"secondi", std::to_string(secondi)}})
                            : messaggio::mancaPoco;
    }
    const auto percento = static_cast<int>(100.0 * static_cast<double>(quanti) / static_cast<double>(passi));
    const std::string testo = "\r" + std::string(prefissoDelProgramma) +
                              componi(messaggio::avanzamento, {{"lavoro", descrizione},
                                                               {"percento", std::to_string(percento)},
                                                               {"fatti", std::to_string(quanti)},
                                                               {"unita", unitaDiMisura},
                                                               {"totale", std::to_string(passi)},
                                                               {"resto", resto}});
    char riga[160];
    if (testo.size() >= sizeof riga)
        return;
    int lunghezza = static_cast<int>(testo.size());
    std::memcpy(riga, testo.data(), testo.size());
    // Never wider than the window: a line that wrapped could not be
    // rewritten in place.
    lunghezza = std::min(lunghezza, larghezzaFinestra());
    // Blanks over what is left of a longer line before.
    const int prima = mostrata.load();
    while (lunghezza - 1 < prima && lunghezza < static_cast<int>(sizeof riga) - 1)
        riga[lunghezza++] = ' ';
    scriviErrori(riga, static_cast<std::size_t>(lunghezza));
    mostrata.store(lunghezza - 1);
}

} // namespace

void preparaAvanzamento(bool calcolo, bool lettura)
{
    mostraCalcolo = calcolo;
    mostraLettura = lettura;
    primaDiDirlo = std::chrono::milliseconds(numeroDallAmbiente("MATRICI_AVANZAMENTO", 0, 60000, 1000));
}

void iniziaAvanzamento(Attivita attivita, const char* cosa, const char* unita, std::uint64_t totale)
{
    if (!(attivita == Attivita::calcolo ? mostraCalcolo : mostraLettura) || totale == 0)
        return;
    descrizione = cosa;
    unitaDiMisura = unita;
    passi = totale;
    inizio = Orologio::now();
    fatti.store(0);
    prossima.store((inizio + primaDiDirlo).time_since_epoch().count());
    attivo.store(true);
}

void avanza(std::uint64_t quanti)
{
    if (!attivo.load(std::memory_order_relaxed))
        return;
    fatti.fetch_add(quanti, std::memory_order_relaxed);
    const auto adesso = Orologio::now();
    if (adesso.time_since_epoch().count() < prossima.load(std::memory_order_relaxed))
        return;
    // One thread writes; the others go on with their work.
    if (scrivendo.test_and_set(std::memory_order_acquire))
        return;
    prossima.store((adesso + traDueAvanzamenti).time_since_epoch().count(), std::memory_order_relaxed);
    disegna(adesso);
    scrivendo.clear(std::memory_order_release);
}

void fineAvanzamento()
{
    attivo.store(false);
    while (scrivendo.test_and_set(std::memory_order_acquire)) {
    }
    cancellaAvanzamento();
    scrivendo.clear(std::memory_order_release);
}

void cancellaAvanzamento()
{
    const int lunghezza = mostrata.exchange(0);
    if (lunghezza <= 0)
        return;
    // A carriage return, as many blanks as the line had, another return.
    const int bianchiNelTesto = static_cast<int>(sizeof bianchi) - 3;
    scriviErrori(bianchi, 1);
    for (int resto = lunghezza; resto > 0; resto -= bianchiNelTesto)
        scriviErrori(bianchi + 1, static_cast<std::size_t>(std::min(resto, bianchiNelTesto)));
    scriviErrori(bianchi + sizeof bianchi - 2, 1);
}
