// Typed lines through the line editor (libedit): no length limit, editing
// keys, and recall of the lines typed in this run (never kept in a file).
//
// The program writes its prompts itself, as everywhere else. The editor's
// prompt is the text that the screen's current line already holds, so that
// whenever the editor draws the line again it draws the program's text too,
// and needs nothing of the terminal beyond moving left and right. It draws
// it from the start of the line, over the same text.
//
// The escape sequences it writes, and the keys it knows whatever the
// terminal's description says, are listed in sequenze.h.
#include "disposizione.h"
#include "modo.h"
#include "riga.h"
#include "ridisegno.h"
#include "sequenze.h"
#include "tastiera.h"

#include "../numeri/caratteri.h"
#include "../numeri/utf8.h"
#include "../schermo/schermata.h"
#include "../schermo/schermo.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <string_view>
#include <unistd.h>

#include <histedit.h>

namespace {

constexpr char segnoInvisibile = '\1'; // around what the prompt holds but does not show

EditLine* editor = nullptr;
History* storia = nullptr;

std::string invito; // the editor's prompt
std::size_t colonneInvito = 0;
std::string riga;                       // the last line typed, with its line end
std::size_t dati = 0;                   // how much of it the reader has taken
volatile std::sig_atomic_t avviata = 0; // read by the signal handlers too
bool utf8 = false;                      // the character type: typed bytes are decoded as UTF-8
constexpr unsigned char ctrlL = 0x0C;   // the editor's clear of the screen
std::string restoDelTasto;              // the rest of a key's escape sequence, for the editor
// A stop and a resize are held back from before the editor's prompt is
// placed until the editor has drawn it and asks for its first key.
sigset_t maschera;
bool trattenuti = false;

void lasciaISegnali()
{
    if (trattenuti) {
        trattenuti = false;
        ::sigprocmask(SIG_SETMASK, &maschera, nullptr);
    }
}

// The line's text as the editor's prompt: its tabs as the blanks they
// stand for (the editor gives a tab in a prompt no room), its escape
// sequences marked as taking none.
void preparaInvito(std::string_view testo)
{
    invito.clear();
    for (std::size_t k = 0; k < testo.size(); ++k) {
        if (testo[k] == '\t') {
            invito.append(8 - colonneOccupate(invito, 0, true) % 8, ' ');
            continue;
        }
        if (testo[k] != static_cast<char>(esc)) {
            invito += testo[k];
            continue;
        }
        const std::size_t fine = fineSequenza(testo, k);
        invito += segnoInvisibile;
        invito += testo.substr(k, fine - k);
        invito += segnoInvisibile;
        k = fine - 1;
    }
    colonneInvito = colonneOccupate(testo, 0, true);
}

char* dammiInvito(EditLine*)
{
    return invito.data();
}

// The line drawn again: after a resize, under the window drawn again at
// its new size (ridisegno.h); after a stop, the line alone, where the
// cursor stands, at the start of a row of its own below what the shell
// wrote.
void ridisegna(Ridisegno come)
{
    std::fflush(stdout);
    if (come == Ridisegno::riga) {
        scriviSubito("\r" + std::string(sequenzaCancellaSotto));
    } else {
        const auto finestra = static_cast<std::size_t>(larghezzaFinestra());
        const LineInfo* linea = el_line(editor);
        const std::string_view scritta(linea->buffer, static_cast<std::size_t>(linea->lastchar - linea->buffer));
        const std::size_t occupate = colonneInvito + colonneOccupate(scritta, colonneInvito, false);
        ridisegnaSopraLaRiga(occupate / finestra + 1);
    }
    el_resize(editor);
    el_set(editor, EL_REFRESH);
}

// The character whose first byte is `primo`, with the rest of it read
// where it is not ASCII (an ESC here is one the editor has its sequence
// for); U+FFFD for bytes that are none.
wchar_t carattereUtf8(unsigned char primo)
{
    return primo < 0x80 ? primo : static_cast<wchar_t>(codiceUtf8(tastoIntero(primo), 0xFFFD));
}

// A key's escape sequence, its ESC taken: what the editor knows goes to it,
// a byte at a time; any other sequence of a key (a function key, Page Up)
// is dropped, so that none of it is inserted. Alt with a key (ESC and a
// byte) goes to the editor too.
bool tastoDaDare()
{
    std::string sequenza = tastoIntero(esc);
    for (const Sinonimo& sinonimo : sinonimi)
        if (sequenza == sinonimo.sequenza)
            sequenza = sinonimo.come;
    // (An answer of a terminal's, ESC ] ..., is no key either.)
    const bool diTasto = sequenza.size() > 2 && !leggiSequenza(sequenza).alt();
    if (diTasto &&
        std::none_of(std::begin(tasti), std::end(tasti), [&](const Tasto& t) { return sequenza == t.sequenza; }))
        return false;
    restoDelTasto = sequenza.substr(1);
    return true;
}

// The editor's source of characters: the keys, without the marks around a
// paste; and where the screen is to be drawn again, it is drawn here.
int leggiCarattere(EditLine*, wchar_t* carattere)
{
    lasciaISegnali();
    if (!restoDelTasto.empty()) {
        const auto byte = static_cast<unsigned char>(restoDelTasto.front());
        restoDelTasto.erase(0, 1);
        *carattere = utf8 ? carattereUtf8(byte) : static_cast<wchar_t>(byte);
        return 1;
    }
    for (;;) {
        unsigned char byte = 0;
        const Lettura esito = guardaByte(byte, -1, Attesa::svegliabile);
        if (esito == Lettura::sveglia) {
            // (Taken before drawing: a signal meanwhile asks again.)
            if (const Ridisegno come = ridisegnoChiesto(); come != Ridisegno::nessuno) {
                ridisegnoFatto();
                ridisegna(come);
            }
            continue;
        }
        if (esito == Lettura::fine)
            return 0;
        if (esito != Lettura::byte)
            return -1;
        if (byte == esc && marcaDiIncolla())
            continue;
        prendiByte();
        if (byte == esc && !tastoDaDare())
            continue;
        if (byte == ctrlL)
            schermataPulita(); // the editor clears the screen: nothing of it is to be drawn again
        *carattere = utf8 ? carattereUtf8(byte) : static_cast<wchar_t>(byte);
        return 1;
    }
}

// A new line from the editor, typed after the screen's current line:
// 1, or 0 at the end of input, or -1 on an error.
int nuovaRigaDallEditor()
{
    preparaInvito(rigaInCorso());
    if (!avviata)
        scriviSubito(sequenzaIncollaSi);
    // The editor draws its prompt from the first row the text took (a text
    // wider than the window has wrapped), or, after a message or a stop,
    // anew on the cursor's row. A stop or a resize waits until the editor
    // has drawn the line and asks for a key: earlier, either would move the
    // cursor from where the text starts, or have the prompt drawn twice.
    sigset_t daTrattenere;
    sigemptyset(&daTrattenere);
    sigaddset(&daTrattenere, SIGTSTP);
    sigaddset(&daTrattenere, SIGWINCH);
    ::sigprocmask(SIG_BLOCK, &daTrattenere, &maschera);
    trattenuti = true;
    const bool sulloSchermo = rigaSulloSchermo() && ridisegnoChiesto() != Ridisegno::riga;
    const auto finestra = static_cast<std::size_t>(larghezzaFinestra());
    const std::size_t sopra = sulloSchermo && colonneInvito > 0 ? (colonneInvito - 1) / finestra : 0;
    scriviSubito(sequenzaSu(sopra) + "\r");
    rigaMostrata();
    ridisegnoFatto();
    el_resize(editor);
    // The first time the editor finds the terminal as the program found
    // it, and takes its modes from that.
    impostaModo(avviata ? Modo::traLeRighe : Modo::editor);
    avviata = 1;
    int quanti = 0;
    const char* letta = el_gets(editor, &quanti);
    lasciaISegnali(); // where the editor asked for no key
    impostaModo(Modo::traLeRighe);
    if (!letta || quanti <= 0) {
        if (quanti < 0)
            return -1;
        rigaMostrata("^D"); // what the editor shows of the Ctrl-D that ended the input
        return 0;
    }
    riga.assign(letta, static_cast<std::size_t>(quanti));
    if (!soloSpazi(riga)) {
        HistEvent evento;
        const std::string voce = riga.substr(0, riga.find_last_not_of('\n') + 1);
        history(storia, &evento, H_ENTER, voce.c_str());
    }
    dati = 0;
    // A blank line in a paste (where the terminal takes a spreadsheet's
    // CR LF for two line ends, or the text has one) takes the cursor
    // back up to the row it ended, as if no Enter had come: the next
    // line is drawn there after the same text, in its column, and the
    // paste shows as the lines pasted.
    if (inIncolla() && soloSpazi(riga)) {
        scriviSubito(sequenzaSu(1));
        aggiungiASchermata("\r");
    } else {
        aggiungiASchermata(riga); // as the editor showed it, with its Enter
        nuovaRiga();              // the Enter that ended it took the cursor to a new line
    }
    return 1;
}

} // namespace

void preparaRiga()
{
    // The character type alone, so that an accented letter edits as one;
    // where the locale says nothing of it, UTF-8, or the editor would drop
    // every byte beyond ASCII. Numbers keep "." whatever the locale.
    const char* tipo = std::setlocale(LC_CTYPE, "");
    if (!tipo || std::strcmp(tipo, "C") == 0 || std::strcmp(tipo, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

    // Its complaint (in English) about a terminal it has no description of,
    // whose line it then edits as a plain one's, is not for the user.
    std::FILE* silenzio = std::fopen("/dev/null", "w");
    // The editor may set its own mode from here on (the settings below
    // do): on every way out from now the terminal's mode is given back.
    impostaModo(Modo::editor);
    editor = el_init("matrici", stdin, stdout, silenzio ? silenzio : stderr); // "matrici:" lines in ~/.editrc
    el_set(editor, EL_EDITOR, "emacs");
    el_set(editor, EL_PROMPT_ESC, dammiInvito, segnoInvisibile);
    el_set(editor, EL_GETCFN, leggiCarattere);
    storia = history_init();
    HistEvent evento;
    history(storia, &evento, H_SETSIZE, 1000);
    el_set(editor, EL_HIST, history, storia);
    // Tab is white space between values; Ctrl-W deletes the word before
    // the cursor, as in most line editors.
    el_set(editor, EL_BIND, "^I", "ed-insert", nullptr);
    el_set(editor, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
    for (const Tasto& tasto : tasti)
        el_set(editor, EL_BIND, tasto.sequenza, tasto.comando, nullptr);
    // The mode the editor leaves between two lines, as the one it reads a
    // line in: keys typed meanwhile, or pasted, are not echoed by the
    // terminal, so that only the editor shows them, once, when it reads them.
    el_set(editor, EL_SETTY, "-x", "-icanon", "-echo", "-echonl", "-iexten", nullptr);
    // The user's own file, read last, has the last word; what is wrong in
    // it is said.
    el_set(editor, EL_SETFP, 2, stderr);
    el_source(editor, nullptr);
}

long leggiRiga(char* dove, std::size_t posto)
{
    if (dati == riga.size()) {
        if (const int esito = nuovaRigaDallEditor(); esito <= 0)
            return esito;
    }
    const std::size_t quanti = std::min(posto, riga.size() - dati);
    std::memcpy(dove, riga.data() + dati, quanti);
    dati += quanti;
    return static_cast<long>(quanti);
}

bool rigaAvviata()
{
    return avviata != 0;
}
