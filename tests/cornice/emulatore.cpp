/*
 * Feeds a program's bytes to libvterm and reads the result back as rows of UTF-8 text. libvterm
 * calls back salvaRiga for a row that leaves the top and comando for an OSC it does not handle
 * itself, each finding its object through the pointer registered with it. righe puts the rows
 * saved in passate_ before the present ones, and risposte empties what it returns. With
 * storiaAlPulire_ on, the bytes pass through scriviAllaStoria first, which may hold back an
 * unfinished sequence until the next scrivi.
 */
#include "emulatore.h"

#include <vterm.h>

#include <algorithm>

namespace {

// The first byte carries the length mark and the high bits, each later one six bits more: U+00E8
// becomes 0xC3 0xA8.
void aggiungiCarattere(std::string& testo, uint32_t c)
{
    if (c < 0x80) {
        testo += static_cast<char>(c);
    } else if (c < 0x800) {
        testo += static_cast<char>(0xC0 | c >> 6);
        testo += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        testo += static_cast<char>(0xE0 | c >> 12);
        testo += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        testo += static_cast<char>(0xF0 | c >> 18);
        testo += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        testo += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A row of cells as text: an empty cell is a blank.
std::string testoDi(const VTermScreenCell* celle, int quante)
{
    std::string testo;
    // A wide character takes two cells, so the step is its width: its second cell must not add a
    // character of its own.
    for (int k = 0; k<quante; k += celle[k].width> 1 ? celle[k].width : 1)
        aggiungiCarattere(testo, celle[k].chars[0] ? celle[k].chars[0] : ' ');
    return testo;
}

std::string senzaBlanchiFinali(std::string testo)
{
    // For a row of blanks only, find_last_not_of gives npos, and npos + 1 is 0: the whole text
    // goes.
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo;
}

} // namespace

Emulatore::Emulatore(int righe, int colonne) : righe_(righe), colonne_(colonne)
{
    vt_ = vterm_new(righe, colonne);
    vterm_set_utf8(vt_, 1);
    schermo_ = vterm_obtain_screen(vt_);
    // Static, because libvterm keeps the pointer to the table and not a copy of it.
    static const VTermScreenCallbacks richiami = [] {
        VTermScreenCallbacks r{};
        r.sb_pushline = [](int colonne, const VTermScreenCell* celle, void* questo) {
            return salvaRiga(colonne, celle, questo);
        };
        return r;
    }();
    vterm_screen_set_callbacks(schermo_, &richiami, this);
    static const VTermParserCallbacks altri = [] {
        VTermParserCallbacks a{};
        a.osc = [](const char* testo, std::size_t lunghezza, void* questo) {
            return comando(testo, lunghezza, questo);
        };
        return a;
    }();
    vterm_screen_set_unrecognised_fallbacks(schermo_, &altri, this);
    vterm_screen_reset(schermo_, 1);
}

Emulatore::~Emulatore()
{
    vterm_free(vt_);
}

int Emulatore::salvaRiga(int colonne, const void* celle, void* questo)
{
    auto* emulatore = static_cast<Emulatore*>(questo);
    emulatore->passate_.push_back(testoDi(static_cast<const VTermScreenCell*>(celle), colonne));
    return 1;
}

// OSC 10 and 11: the default colours asked for ("?") or set.
int Emulatore::comando(const char* testo, std::size_t lunghezza, void* questo)
{
    auto* emulatore = static_cast<Emulatore*>(questo);
    const std::string_view comando(testo, lunghezza);
    const auto puntoEVirgola = comando.find(';');
    const std::string_view numero = comando.substr(0, puntoEVirgola);
    // 0 tells libvterm that the sequence was not handled, as on a terminal without default
    // colours.
    if (!emulatore->coloriPredefiniti_ || puntoEVirgola == std::string_view::npos || (numero != "10" && numero != "11"))
        return 0;
    std::string& colore = numero == "10" ? emulatore->testo_ : emulatore->sfondo_;
    const std::string_view valore = comando.substr(puntoEVirgola + 1);
    if (valore == "?")
        emulatore->risposteProprie_ += "\033]" + std::string(numero) + ";" + colore + "\033\\";
    else if (emulatore->cambiabili_)
        colore = valore;
    return 1;
}

void Emulatore::scrivi(std::string_view byte)
{
    if (storiaAlPulire_)
        scriviAllaStoria(byte);
    else
        vterm_input_write(vt_, byte.data(), byte.size());
}

void Emulatore::scriviAllaStoria(std::string_view byte)
{
    // What the last write left unfinished goes before the new bytes, so a sequence cut anywhere is
    // seen whole.
    std::string testo = std::move(sequenzaInteressata_) + std::string(byte);
    sequenzaInteressata_.clear();
    std::size_t scritti = 0;
    for (std::size_t k = testo.find('\033'); k != std::string::npos; k = testo.find('\033', k + 1)) {
        std::size_t q = k + 1;
        if (q < testo.size() && testo[q] != '[')
            continue;
        ++q;
        while (q < testo.size() && ((testo[q] >= '0' && testo[q] <= '9') || testo[q] == ';' || testo[q] == '?'))
            ++q;
        // An ESC that is the very last byte ends up here too, since q is then past the end.
        if (q >= testo.size()) { // cut short: the rest waits for the next write
            sequenzaInteressata_ = testo.substr(k);
            testo.resize(k);
            break;
        }
        const std::string parametri = testo.substr(k + 2, q - k - 2);
        if (testo[q] != 'J' || (parametri != "" && parametri != "0" && parametri != "2"))
            continue;
        // The bytes before the erase go in first, so that the cursor and the rows are those the
        // erase will find; the erase itself stays for the next write to libvterm.
        vterm_input_write(vt_, testo.data() + scritti, k - scritti);
        scritti = k;
        if (rigaCursore() == 0 && colonnaCursore() == 0) {
            const auto righe = schermo();
            // Searched from the bottom, so ultima.base() is one past the last row with text: with
            // text on rows 0 and 2, rows 0 to 2 are saved, the blank one between included. A blank
            // screen saves nothing.
            const auto ultima = std::find_if(righe.rbegin(), righe.rend(),
                                             [](const std::string& r) { return !senzaBlanchiFinali(r).empty(); });
            passate_.insert(passate_.end(), righe.begin(), ultima.base());
        }
    }
    vterm_input_write(vt_, testo.data() + scritti, testo.size() - scritti);
}

void Emulatore::ridimensiona(int righe, int colonne)
{
    righe_ = righe;
    colonne_ = colonne;
    vterm_set_size(vt_, righe, colonne);
    if (rimescola_) {
        // Insert a row at the cursor, go down one, wipe that row: the text the cursor stood on is
        // lost.
        static constexpr char guasto[] = "\033[L\033[B\033[2K";
        vterm_input_write(vt_, guasto, sizeof guasto - 1);
    }
}

std::string Emulatore::risposte()
{
    std::string testo = std::move(risposteProprie_);
    risposteProprie_.clear();
    char blocco[256];
    for (std::size_t n; (n = vterm_output_read(vt_, blocco, sizeof blocco)) > 0;)
        testo.append(blocco, n);
    return testo;
}

std::string Emulatore::riga(int r) const
{
    std::vector<VTermScreenCell> celle(static_cast<std::size_t>(colonne_));
    for (int k = 0; k < colonne_; ++k)
        vterm_screen_get_cell(schermo_, VTermPos{r, k}, &celle[static_cast<std::size_t>(k)]);
    return testoDi(celle.data(), colonne_);
}

std::vector<std::string> Emulatore::schermo() const
{
    std::vector<std::string> tutte;
    for (int r = 0; r < righe_; ++r)
        tutte.push_back(riga(r));
    return tutte;
}

std::vector<std::string> Emulatore::righe() const
{
    std::vector<std::string> tutte;
    for (const auto& passata : passate_)
        tutte.push_back(senzaBlanchiFinali(passata));
    for (const auto& r : schermo())
        tutte.push_back(senzaBlanchiFinali(r));
    // Blank rows are dropped from the end, but not the cursor's or those above it: with 3 rows in
    // passate_ and the cursor on row 5, at least 9 rows stay.
    while (!tutte.empty() && tutte.back().empty() &&
           static_cast<int>(tutte.size()) > rigaCursore() + 1 + static_cast<int>(passate_.size()))
        tutte.pop_back();
    return tutte;
}

int Emulatore::rigaCursore() const
{
    VTermPos posizione{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &posizione);
    return posizione.row;
}

int Emulatore::colonnaCursore() const
{
    VTermPos posizione{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &posizione);
    return posizione.col;
}
