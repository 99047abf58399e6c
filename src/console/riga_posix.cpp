// Typed lines through the line editor: no length limit, editing keys, and
// recall of the lines typed in this run (never kept in a file).
//
// The program writes its prompts itself, as everywhere else. The editor gets
// a prompt of blanks as wide as what the current line already shows, so
// that it starts, and redraws after an edit or on a wrapped line, right
// after the program's text without writing over it.
#include "terminale.h"

#include "../io/io.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <editline/readline.h>

namespace {

std::string riga;      // the last line typed, with its line end
std::size_t dati = 0;  // how much of it the reader has taken

// Columns the text takes on a line: tabs stop every 8 columns, a UTF-8
// character takes one, an escape sequence none.
std::size_t colonne(std::string_view testo)
{
    std::size_t colonna = 0;
    for (std::size_t k = 0; k < testo.size(); ++k) {
        const auto c = static_cast<unsigned char>(testo[k]);
        if (c == '\t') {
            colonna = colonna / 8 * 8 + 8;
        } else if (c == 0x1B) {
            std::size_t fine = k + 1;
            while (fine < testo.size() && !sequenzaCompleta(testo.substr(k, fine - k)))
                ++fine;
            k = fine - 1;
        } else if (c >= 0x20 && c != 0x7F && (c & 0xC0) != 0x80) {
            ++colonna;
        }
    }
    return colonna;
}

bool vuota(std::string_view testo)
{
    return testo.find_first_not_of(" \t\v\f\r") == std::string_view::npos;
}

} // namespace

void preparaRiga()
{
    // The character type alone, so that an accented letter edits as one;
    // numbers keep "." whatever the user's locale.
    std::setlocale(LC_CTYPE, "");
    rl_readline_name = "matrici"; // the name its lines in ~/.editrc may start with
    rl_catch_signals = 0;         // the program's own handlers restore the terminal
    rl_catch_sigwinch = 0;
    rl_inhibit_completion = 1;    // Tab is white space between values
    rl_initialize();
    // Ctrl-W deletes the word before the cursor, as in most line editors;
    // the user's own file, read again after it, has the last word.
    rl_parse_and_bind("bind ^W ed-delete-prev-word");
    rl_read_init_file(nullptr);
    using_history();
}

long leggiRiga(char* dove, std::size_t spazio)
{
    if (dati == riga.size()) {
        svuotaUscita();
        const std::string invito(colonne(rigaInCorso()), ' ');
        rl_already_prompted = 1;
        impostaModo(Modo::riga);
        char* letta = readline(invito.c_str());
        impostaModo(Modo::originale);
        if (!letta)
            return 0; // Ctrl-D on an empty line
        riga.assign(letta);
        std::free(letta);
        if (!vuota(riga))
            add_history(riga.c_str());
        riga += '\n';
        dati = 0;
        nuovaRiga(); // the Enter that ended it took the cursor to a new line
    }
    const std::size_t quanti = std::min(spazio, riga.size() - dati);
    std::memcpy(dove, riga.data() + dati, quanti);
    dati += quanti;
    return static_cast<long>(quanti);
}
