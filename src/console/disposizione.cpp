#include "disposizione.h"
#include "sequenze.h"

#include "../numeri/caratteri.h"
#include "../numeri/utf8.h"

#include <algorithm>
#include <vector>

namespace {

// The character at testo[k], not a tab: where the next starts, and the
// columns it takes.
struct Carattere {
    std::size_t dopo;
    std::size_t larghezza;
};

Carattere carattere(std::string_view testo, std::size_t k, bool sequenzeInvisibili)
{
    const auto c = static_cast<unsigned char>(testo[k]);
    if (c == esc && sequenzeInvisibili)
        return {fineSequenza(testo, k), 0};
    if (c < 0x20 || c == 0x7F)
        return {k + 1, 2};
    // A UTF-8 continuation byte adds no column, so a character counts once, at its first byte.
    return {k + 1, seguitoUtf8(c) ? std::size_t{0} : std::size_t{1}};
}

std::size_t dopoIlTab(std::size_t colonna)
{
    // From column 6 to 8, and from 8 to 16: a tab moves at least one column.
    return colonna / 8 * 8 + 8;
}

// The rows CSI n A moves up; 0 for any other sequence.
long righeInSu(const Sequenza& sequenza)
{
    if (!sequenza.csi() || sequenza.finale != 'A')
        return 0;
    long n = 0;
    for (const char c : sequenza.parametri) {
        if (!cifra(c))
            return 0;
        n = n * 10 + (c - '0');
    }
    return n ? n : 1;
}

// The cursor as the program's text is written from the start of a row at
// `larghezza` columns (more than 0), a piece at a time: a character, a tab,
// a line end or carriage return, an escape sequence.
struct Cursore {
    std::size_t larghezza;
    long riga = 0;
    std::size_t colonna = 0; // at `larghezza`, the next character wraps
    bool aCapo = false;      // the last piece wrapped onto a new row

    // Past the piece at testo[k]; where the next one starts.
    std::size_t avanza(std::string_view testo, std::size_t k)
    {
        aCapo = false;
        const char c = testo[k];
        if (c == '\n' || c == '\r' || c == '\t') {
            riga += c == '\n';
            colonna = c == '\t' ? std::min(larghezza - 1, dopoIlTab(colonna)) : 0;
            return k + 1;
        }
        if (static_cast<unsigned char>(c) == esc) {
            const Sequenza sequenza = leggiSequenza(testo, k);
            riga -= righeInSu(sequenza);
            return sequenza.fine;
        }
        const Carattere questo = carattere(testo, k, true);
        if (questo.larghezza == 0)
            return questo.dopo;
        if (colonna + questo.larghezza > larghezza) {
            ++riga;
            colonna = 0;
            aCapo = true;
        }
        colonna += questo.larghezza;
        return questo.dopo;
    }
};

} // namespace

std::size_t colonneOccupate(std::string_view testo, std::size_t da, bool sequenzeInvisibili)
{
    std::size_t colonna = da;
    for (std::size_t k = 0; k < testo.size();) {
        if (testo[k] == '\t') {
            colonna = dopoIlTab(colonna);
            ++k;
            continue;
        }
        const Carattere questo = carattere(testo, k, sequenzeInvisibili);
        colonna += questo.larghezza;
        k = questo.dopo;
    }
    return colonna - da;
}

std::size_t inizioCheEntra(std::string_view testo, std::size_t larghezza, std::size_t righe)
{
    if (larghezza == 0 || righe == 0)
        return testo.size();
    std::vector<std::pair<std::size_t, long>> inizi = {{0, 0}}; // a line's offset, its row
    Cursore cursore{larghezza};
    for (std::size_t k = 0; k < testo.size();) {
        const bool fineRiga = testo[k] == '\n';
        k = cursore.avanza(testo, k);
        if (fineRiga)
            inizi.emplace_back(k, cursore.riga);
    }
    for (const auto& [inizio, suaRiga] : inizi)
        if (cursore.riga - suaRiga < static_cast<long>(righe))
            return inizio;
    return testo.size();
}

std::string sopraLaFinestra(std::string_view testo, std::size_t larghezza, std::size_t altezza)
{
    std::string scritto = sequenzaInizioSchermo;
    scritto += sequenzaCancellaRiga;
    Cursore cursore{std::max<std::size_t>(larghezza, 1)};
    for (std::size_t k = 0; k < testo.size();) {
        const std::size_t dopo = cursore.avanza(testo, k);
        scritto.append(testo.substr(k, dopo - k));
        if (testo[k] == '\n' || cursore.aCapo)
            scritto += sequenzaCancellaRiga;
        k = dopo;
    }
    if (cursore.riga > 0 || cursore.colonna > 0)
        scritto += sequenzaCancellaSotto;
    else if (altezza > 1)
        scritto += sequenzaCancellaSottoLaPrima;
    return scritto;
}
