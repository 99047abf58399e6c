/*
 * Measures text by walking it one character at a time, for a single endless row or for rows of a
 * given width. Both walks take each character's width and next offset from the same helper, and
 * handle tabs themselves, since a tab's width depends on the column it starts at.
 */
#include "disposizione.h"
#include "sequenze.h"

#include "../numeri/caratteri.h"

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

// The rows CSI n A moves up, for the sequence `sequenza`; 0 for any other.
long righeInSu(std::string_view sequenza)
{
    if (sequenza.size() < 3 || sequenza[1] != '[' || sequenza.back() != 'A')
        return 0;
    long n = 0;
    for (const char c : sequenza.substr(2, sequenza.size() - 3)) {
        if (!cifra(c))
            return 0;
        n = n * 10 + (c - '0');
    }
    // A missing or zero count still moves one row up.
    return n ? n : 1;
}

} // namespace

std::size_t colonne(std::string_view testo, std::size_t da, bool sequenzeInvisibili)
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
    // Also keeps `larghezza - 1` below from wrapping around.
    if (larghezza == 0 || righe == 0)
        return testo.size();
    std::vector<std::pair<std::size_t, long>> inizi = {{0, 0}}; // a line's offset, its row
    long riga = 0;
    std::size_t colonna = 0; // at `larghezza`, the next character wraps
    for (std::size_t k = 0; k < testo.size();) {
        const char c = testo[k];
        if (c == '\n' || c == '\r' || c == '\t') {
            if (c == '\n')
                inizi.emplace_back(k + 1, ++riga);
            // A tab stops at the last column and never wraps: at width 80, column 75 goes to 79.
            colonna = c == '\t' ? std::min(larghezza - 1, dopoIlTab(colonna)) : 0;
            ++k;
            continue;
        }
        const Carattere questo = carattere(testo, k, true);
        if (questo.larghezza == 0) {
            riga -= righeInSu(testo.substr(k, questo.dopo - k));
        } else {
            // A row just filled stays current, so 80 characters and a line end at width 80 advance
            // one row, not two.
            if (colonna + questo.larghezza > larghezza) {
                ++riga;
                colonna = 0;
            }
            colonna += questo.larghezza;
        }
        k = questo.dopo;
    }
    // Earliest start first, to keep the most text: "a\nb\nc" in 2 rows ends on row 2, so offset 2
    // is returned.
    for (const auto& [inizio, suaRiga] : inizi)
        if (riga - suaRiga < static_cast<long>(righe))
            return inizio;
    return testo.size();
}
