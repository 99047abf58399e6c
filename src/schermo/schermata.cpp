#include "schermata.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t tenuti = std::size_t{1} << 18;

bool tenuta = false;
std::string schermata;

// How a terminal lays out `testo` on rows of `colonne` columns, from the
// start of a row: the row each line (after a line end) starts on, and the
// row the text ends on. Tabs stop every 8 columns, a UTF-8 character takes
// one, an escape sequence none (CSI ... final byte, OSC ... ST or BEL), but
// CSI n A, which goes up n rows.
struct Righe {
    std::vector<std::pair<std::size_t, long>> inizi; // offset of a line's start, its row
    long ultima = 0;
};

Righe disponi(std::string_view testo, std::size_t colonne)
{
    Righe righe;
    righe.inizi.emplace_back(0, 0);
    long riga = 0;
    std::size_t colonna = 0; // colonne: at the margin, the next character wraps
    for (std::size_t k = 0; k < testo.size(); ++k) {
        const auto c = static_cast<unsigned char>(testo[k]);
        if (c == '\n') {
            ++riga;
            colonna = 0;
            righe.inizi.emplace_back(k + 1, riga);
        } else if (c == '\r') {
            colonna = 0;
        } else if (c == '\t') {
            colonna = std::min(colonne - 1, colonna / 8 * 8 + 8);
        } else if (c == 0x1B) {
            std::size_t fine = k + 1;
            if (fine < testo.size() && testo[fine] == '[') {
                std::size_t n = 0;
                for (++fine; fine < testo.size() && testo[fine] >= '0' && testo[fine] <= '9'; ++fine)
                    n = n * 10 + static_cast<std::size_t>(testo[fine] - '0');
                while (fine < testo.size() && !(testo[fine] >= 0x40 && testo[fine] <= 0x7E))
                    ++fine;
                if (fine < testo.size() && testo[fine] == 'A')
                    riga -= static_cast<long>(n ? n : 1);
            } else if (fine < testo.size() && testo[fine] == ']') {
                while (fine < testo.size() && testo[fine] != '\a' && !(testo[fine] == '\\' && testo[fine - 1] == 0x1B))
                    ++fine;
            }
            k = fine;
        } else if (c >= 0x20 && (c & 0xC0) != 0x80) {
            if (colonna == colonne) {
                ++riga;
                colonna = 0;
            }
            ++colonna;
        }
    }
    righe.ultima = riga;
    return righe;
}

} // namespace

void tieniSchermata()
{
    tenuta = true;
}

void schermataPulita()
{
    schermata.clear();
}

void aggiungiASchermata(std::string_view testo)
{
    if (!tenuta)
        return;
    schermata += testo;
    if (schermata.size() > 2 * tenuti) {
        // From the start of a line, as the rows above the window are gone.
        const std::size_t taglio = schermata.find('\n', schermata.size() - tenuti);
        schermata.erase(0, taglio == std::string::npos ? schermata.size() - tenuti : taglio + 1);
    }
}

std::string_view schermataDaRidisegnare(std::size_t colonne, std::size_t righe)
{
    const std::string_view tutta = schermata;
    const std::size_t fine = tutta.find_last_of("\r\n") + 1; // 0 where there is none
    const std::string_view prima = tutta.substr(0, fine);
    if (colonne == 0 || righe == 0)
        return prima.substr(prima.size());
    const Righe disposte = disponi(prima, colonne);
    // The row the current line is on, counted from the first: the rows
    // drawn before it are those from the chosen start to it.
    const long ultima = disposte.ultima;
    for (const auto& [inizio, riga] : disposte.inizi)
        if (ultima - riga < static_cast<long>(righe))
            return prima.substr(inizio);
    return prima.substr(prima.size());
}
