// What a person sees at a real (pseudo-)terminal while typing and pasting:
// the program's output rendered by a terminal emulator, row by row.
#include "terminale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const std::vector<std::string> XTERM = XTERM_UTF8;

void rispondi(Terminale& t, const std::string& invito, const std::string& tasti)
{
    ASSERT_TRUE(t.attendi(invito));
    t.digita(tasti);
}

void chiudiConCtrlC(Terminale& t)
{
    t.digita("\x03");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

std::string righeViste(const Terminale& t)
{
    std::string tutte;
    for (const auto& riga : t.video().righe())
        tutte += riga + "\n";
    return tutte;
}

// Keys typed, each once its prompt is there, and the rows a person then
// sees at the bottom of the screen, the cursor on the last of them.
struct Passo {
    std::string invito;
    std::string tasti;
};

struct Vista {
    const char* nome;
    std::vector<std::string> ambiente;
    std::vector<Passo> passi;
    std::vector<std::string> righe;
    bool utf8 = false; // needs a UTF-8 locale
};

std::ostream& operator<<(std::ostream& os, const Vista& v)
{
    return os << v.nome;
}

const Vista viste[] = {
    // The editor draws the line again from the program's own text: a
    // terminal that cannot move to a column edits as well as any.
    {"vt220_una_cifra_inserita_a_sinistra", {"TERM=vt220", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "12\033[D3"}},
     {RIGHE + "132"}},
    {"vt100_lo_stesso", {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "1234\033[D\033[D\033[D\033[D9"}},
     {RIGHE + "91234"}},
    // Home, End, Delete and Ctrl-arrows as most terminals send them, which
    // vt100's description does not list; a key the editor has no use for
    // (Page Up, F5) inserts nothing.
    {"vt100_inizio_e_fine_come_li_mandano_i_terminali", {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "12\033[1~9\033[4~3\033[H4\033[F5\033OH6\033OF7\033[7~8\033[8~0"}},
     {RIGHE + "8649123570"}},
    {"vt100_canc_e_una_parola_indietro", {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "1 23 456\033[1;5D\033[3~\033[1;5D9\033[1;5C\033[1;5C7"}},
     {RIGHE + "1 923 567"}},
    {"vt100_un_tasto_sconosciuto_non_scrive_nulla", {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "1\033[5~2\033[15~3\033[1;2P4"}},
     {RIGHE + "1234"}},
    // A value refused: its message on a line of its own, then what is
    // still asked, where the next line is typed.
    {"decimale_per_una_dimensione", XTERM,
     {{"premi invio...", "p\n"}, {RIGHE, "2.5\n"}},
     {" Inserisci il numero di colonne : =", rigaScartato(".5", INTERO),
      " Inserisci il numero di colonne : ="}},
    // Without the editor (TERM=dumb, as in Emacs' shell buffers) the same:
    // the terminal's own line input, and the question asked again.
    {"dumb_decimale_per_una_dimensione", {"TERM=dumb", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "2.5\n"}},
     {" Inserisci il numero di colonne : =", rigaScartato(".5", INTERO),
      " Inserisci il numero di colonne : ="}},
    {"dumb_due_parole_una_dopo_l_altra", {"TERM=dumb", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "s\n"}, {RIGHE, "abc def\n"}},
     {RIGHE + "abc def", rigaScartato("abc", INTERO),
      " Inserisci il numero di righe : =",
      rigaScartato("def", INTERO), " Inserisci il numero di righe : ="}},
    {"due_parole_una_dopo_l_altra", XTERM,
     {{"premi invio...", "s\n"}, {RIGHE, "abc def\n"}},
     {RIGHE + "abc def", rigaScartato("abc", INTERO),
      rigaScartato("def", INTERO), " Inserisci il numero di righe : ="}},
    {"un_valore_della_matrice", XTERM,
     {{"premi invio...", "t 1 2\n"}, {"Premi un tasto", "k"}, {"spazio.", "1 x\n"}},
     {"         1 x", "matrici: valore scartato \"x\": serve un numero, per esempio 3, -2.5 o 1e-3; il pr",
      "ossimo valore va nella riga 1, colonna 2 della matrice.", ""}},
    // The question asked again is the one on the value's line alone, not
    // the lines written since the last value's carriage return.
    {"un_valore_della_seconda_matrice", XTERM,
     {{"premi invio...", "s 1 1\n"}, {"Premi un tasto", "k"}, {"spazio.", "1\n"}, {"matrice B", "x\n"}},
     {"         x", "matrici: valore scartato \"x\": serve un numero, per esempio 3, -2.5 o 1e-3; il pr",
      "ossimo valore va nella riga 1, colonna 1 della matrice B.", ""}},
    // Ctrl-D ends the input: the message at the start of its own line.
    {"ctrl_d_in_un_operazione", XTERM,
     {{"premi invio...", "s\n"}, {RIGHE, "\x04"}},
     {RIGHE + "^D", FINITO, ""}},
    // In the C locale an accented letter is still one key, one choice.
    {"lettera_accentata_nel_locale_c", {"TERM=xterm", "HOME=/nonexistent"},
     {{"premi invio...", "\xc3\xa8\n"}},
     {"", " Scelta non consentita.", "", "Premi un tasto per continuare . . ."}, true},
};

class Viste : public testing::TestWithParam<Vista> {};

TEST_P(Viste, SulloSchermoComeDetto)
{
    const Vista& v = GetParam();
    if (v.utf8 && !localeUtf8())
        GTEST_SKIP() << SENZA_UTF8;
    Terminale t(v.ambiente);
    for (const Passo& passo : v.passi)
        rispondi(t, passo.invito, passo.tasti);
    EXPECT_TRUE(t.attendiRighe(v.righe)) << righeViste(t);
    t.digita("\x03");
    t.attendiFine();
}

INSTANTIATE_TEST_SUITE_P(Tabella, Viste, testing::ValuesIn(viste),
                         [](const auto& info) { return std::string(info.param.nome); });

// Values from a file, at a terminal: nothing echoes a line end after a
// question, and a message still starts a line of its own.
TEST(Schermo, UnMessaggioSuUnaRigaSuaConIValoriDaUnFile)
{
    const std::string ingresso = "/tmp/matrici-schermo-" + std::to_string(getpid());
    std::ofstream(ingresso) << "s x";
    Terminale t(XTERM, "", 24, 80, ingresso);
    EXPECT_TRUE(t.attendiRighe({" Inserisci il numero di righe : =",
                                rigaScartato("x", INTERO), FINITO, ""}))
        << righeViste(t);
    const int stato = t.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    std::remove(ingresso.c_str());
}

// A block of rows pasted at once, far more than the terminal's input queue
// holds: each row shows once, in its place, and no piece of one twice. Rows
// ended by CR LF, as a spreadsheet copies them, show as rows ended by LF: a
// terminal takes CR LF for two line ends, and the empty line between leaves
// no gap and no row out of its column.
TEST(Schermo, UnBloccoIncollatoSiVedeUnaVolta)
{
    constexpr int righe = 300, colonne = 20;
    std::string blocco, bloccoCrLf;
    std::vector<std::string> attese;
    for (int r = 0; r < righe; ++r) {
        std::string riga;
        for (int c = 0; c < colonne; ++c)
            riga.append(c ? " " : "").append(std::to_string(r * colonne + c));
        blocco += riga + "\n";
        bloccoCrLf += riga + "\r\n";
        attese.push_back("         " + riga);
    }
    ASSERT_GT(blocco.size(), 20000u);
    // (Without the marks around a paste, its CR LF cannot be told from a
    // typed Enter and Ctrl-J.)
    const std::pair<bool, const std::string*> incollature[] = {{false, &blocco}, {true, &blocco}, {true, &bloccoCrLf}};
    for (const auto& [conSegni, testo] : incollature) {
        Terminale t(XTERM, "", 24, 200);
        rispondi(t, "premi invio...", "t 300 20\n");
        ASSERT_TRUE(t.attendi("Premi un tasto"));
        ASSERT_TRUE(t.attendiModoTasto(true));
        t.digita("k");
        ASSERT_TRUE(t.attendi("valori separati da spazio."));
        t.digita(conSegni ? "\033[200~" + *testo + "\033[201~" : *testo);
        ASSERT_TRUE(t.attendi("La matrice trasposta della matrice inserita e' :", 30000));
        ASSERT_TRUE(t.attendiModoTasto(true));
        const auto viste = t.video().righe();
        std::size_t k = 0;
        while (k < viste.size() && viste[k].find("valori separati da spazio.") == std::string::npos)
            ++k;
        ASSERT_LT(k + 2 + righe, viste.size());
        const std::vector<std::string> incollate(viste.begin() + static_cast<long>(k) + 2,
                                                 viste.begin() + static_cast<long>(k) + 2 + righe);
        EXPECT_EQ(incollate, attese) << (conSegni ? "with" : "without") << " the paste marks"
                                     << (testo == &bloccoCrLf ? ", CR LF" : "");
        EXPECT_EQ(viste[k + 2 + righe], "") << viste[k + 2 + righe];
        chiudiConCtrlC(t);
    }
}

// "100 101 102 ...", `quanti` values.
std::string daCento(int quanti)
{
    std::string valori;
    for (int k = 0; k < quanti; ++k)
        valori += (k ? " " : "") + std::to_string(100 + k);
    return valori;
}

// `testo` as a terminal shows it in rows of `larghezza` columns, the
// blanks that end each left out.
std::vector<std::string> aCapoOgni(const std::string& testo, std::size_t larghezza)
{
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < testo.size(); k += larghezza) {
        righe.push_back(testo.substr(k, larghezza));
        righe.back().erase(righe.back().find_last_not_of(' ') + 1);
    }
    return righe;
}

// The values of a transposed 1 x `colonne` matrix typed on one line, Enter
// not yet pressed.
void scriviUnaRiga(Terminale& t, int colonne, const std::string& valori)
{
    rispondi(t, "premi invio...", "t 1 " + std::to_string(colonne) + "\n");
    ASSERT_TRUE(t.attendi("Premi un tasto"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    rispondi(t, "valori separati da spazio.", valori);
}

// A line that wraps, a narrower window, Home and a digit: the line drawn
// again for the new width, the digit at its start, nothing of the old
// wrapping left.
TEST(Schermo, UnaRigaLungaDopoUnRidimensionamento)
{
    const std::string valori = daCento(60);
    Terminale t(XTERM, "", 24, 100);
    scriviUnaRiga(t, 60, valori);
    ASSERT_TRUE(t.attendi("158 159"));
    t.ridimensiona(24, 60);
    t.digita("\033[H9");
    const std::string riga = "         9" + valori;
    std::vector<std::string> attese;
    for (std::size_t k = 0; k < riga.size(); k += 60)
        attese.push_back(riga.substr(k, 60));
    attese.back().erase(attese.back().find_last_not_of(' ') + 1);
    std::vector<std::string> prima = {" per ogni riga inserire 60 valori separati da spazio.", ""};
    prima.insert(prima.end(), attese.begin(), attese.end());
    EXPECT_TRUE(t.attendiRighe(prima)) << righeViste(t);
    EXPECT_EQ(t.video().colonnaCursore(), 10);
    t.digita("\n");
    ASSERT_TRUE(t.attendi("La matrice trasposta della matrice inserita e' :\r\n\r\n\t 9100\r\n\t 101\r\n"));
    chiudiConCtrlC(t);
}

// Narrower twice, at a terminal that does not wrap lines again (as this
// emulator, and xterm): the screen is drawn again at each new width, the
// rows above the line wrapped as the program's text is at that width; the
// line stands once, wrapped at the new width.
TEST(Schermo, DueVoltePiuStrettaSenzaRiflusso)
{
    std::string cifre;
    for (int k = 0; k < 142; ++k)
        cifre += static_cast<char>('0' + k % 10);
    Terminale t(XTERM, "", 24, 100);
    scriviUnaRiga(t, 37, cifre);
    const std::string riga = "         " + cifre; // 151 columns
    ASSERT_TRUE(t.attendiRighe({riga.substr(0, 100), riga.substr(100)})) << righeViste(t);
    for (const std::size_t larghezza : {75, 50}) {
        t.ridimensiona(24, static_cast<int>(larghezza));
        std::vector<std::string> attese = aCapoOgni(" per ogni riga inserire 37 valori separati da spazio.", larghezza);
        attese.push_back("");
        for (const std::string& parte : aCapoOgni(riga, larghezza))
            attese.push_back(parte);
        EXPECT_TRUE(t.attendiRighe(attese)) << larghezza << " columns:\n" << righeViste(t);
    }
    chiudiConCtrlC(t);
}

// A line of 116 columns below a value typed just before, through chains of
// resizes down to 20 columns, at a terminal that leaves its rows as they
// are, at one that mangles them (as those that wrap their lines again do),
// and at one that answers no question: after every resize the screen is
// the program's, drawn at the new width: the rows above the line, the row
// of the value among them, each once, and the line once, which then edits
// as shown.
enum class Modello { fermo, rimescola, muto };
struct Catena {
    const char* nome;
    Modello modello;
    std::vector<std::size_t> larghezze;
};

std::ostream& operator<<(std::ostream& os, const Catena& c)
{
    return os << c.nome;
}

const Catena catene[] = {
    {"fermo_80_50_100", Modello::fermo, {50, 100}},
    {"fermo_80_40_80", Modello::fermo, {40, 80}},
    {"fermo_30_20_30_20_100", Modello::fermo, {30, 20, 30, 20, 100}},
    {"rimescola_80_50_100", Modello::rimescola, {50, 100}},
    {"rimescola_80_40_80", Modello::rimescola, {40, 80}},
    {"rimescola_30_20_30_20_100", Modello::rimescola, {30, 20, 30, 20, 100}},
    {"muto_80_50_100", Modello::muto, {50, 100}},
    {"muto_30_20_30_20_100", Modello::muto, {30, 20, 30, 20, 100}},
};

class Ridimensionamenti : public testing::TestWithParam<Catena> {};

TEST_P(Ridimensionamenti, LoSchermoDelProgrammaAOgniLarghezza)
{
    const Catena& c = GetParam();
    Terminale t(XTERM, "", 24, 80);
    if (c.modello == Modello::rimescola)
        t.rimescolaAlRidimensionamento();
    rispondi(t, "premi invio...", "t 1 28\n");
    ASSERT_TRUE(t.attendi("Premi un tasto"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    rispondi(t, "valori separati da spazio.", "7\n");
    const std::string valori = daCento(28).substr(4); // 101 to 127
    t.digita(valori);
    ASSERT_TRUE(t.attendi("126 127"));
    if (c.modello == Modello::muto)
        t.senzaRisposte();
    const std::string riga = "         " + valori;
    for (const std::size_t larghezza : c.larghezze) {
        t.ridimensiona(24, static_cast<int>(larghezza));
        std::vector<std::string> attese;
        for (const char* testo : {"        Caricamento dei valori nella matrice 1 X 28 :", "", "",
                                  " per ogni riga inserire 28 valori separati da spazio.", "", "         7"})
            for (const std::string& parte : *testo ? aCapoOgni(testo, larghezza) : std::vector<std::string>{""})
                attese.push_back(parte);
        for (const std::string& parte : aCapoOgni(riga, larghezza))
            attese.push_back(parte);
        EXPECT_TRUE(t.attendiRighe(attese)) << larghezza << " columns:\n" << righeViste(t);
        // Nothing of it twice.
        const auto viste = t.video().schermo();
        EXPECT_EQ(std::count_if(viste.begin(), viste.end(),
                                [](const std::string& r) { return r.find("Caricamento") != std::string::npos; }),
                  1)
            << larghezza << " columns:\n" << righeViste(t);
    }
    // Backspace and a digit edit the line as it stands: 127 becomes 129.
    t.digita("\x7f" "9\n");
    ASSERT_TRUE(t.attendi("\t 126\r\n\t 129\r\n"));
    chiudiConCtrlC(t);
}

INSTANTIATE_TEST_SUITE_P(Catene, Ridimensionamenti, testing::ValuesIn(catene),
                         [](const auto& info) { return std::string(info.param.nome); });

// A resize at a terminal that answers no question, while keys keep coming,
// one every 100 ms, as from a program that drives it: the editor waits for
// no answer, and takes them all.
TEST(Schermo, TastiCheContinuanoDopoUnRidimensionamentoSenzaRisposta)
{
    const std::string valori = daCento(60);
    Terminale t(XTERM, "", 24, 100);
    scriviUnaRiga(t, 60, valori);
    ASSERT_TRUE(t.attendi("158 159"));
    t.senzaRisposte();
    t.ridimensiona(24, 60);
    for (int k = 0; k < 15; ++k) {
        t.digita("1");
        (void)t.attendi("(nothing: only time passes)", 100);
    }
    EXPECT_TRUE(t.attendi("1111111111", 100)) << righeViste(t);
    chiudiConCtrlC(t);
}

// Pasted at a pause where the terminal marks no paste (or a multiplexer
// passes it on unmarked): more than one key at once is a paste, which the
// pause takes nothing of, so the values are all there.
TEST(Schermo, UnaIncollaturaSenzaSegniAllaPausa)
{
    Terminale t(XTERM);
    rispondi(t, "premi invio...", "y 1 2 2\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("1 2\n");
    ASSERT_TRUE(t.attendi("Prodotto della matrice con il numero scalare 2 : \r\n\r\n\t 2\t 4\r\n"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    chiudiConCtrlC(t);
}

// A whole session pasted at the menu: the pause it meets is no key, and
// takes none of it; the wait after the result, once the paste is over,
// waits for a real key.
TEST(Schermo, UnaSessioneIncollataNonPerdeTasti)
{
    Terminale t(XTERM);
    rispondi(t, "premi invio...", "\033[200~s 2 2\n1 2\n3 4\n5 6\n7 8\n\033[201~");
    ASSERT_TRUE(t.attendi("Risultato della somma delle matrici :\r\n\r\n\t 6\t 8\r\n\t 10\t 12\r\n"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    EXPECT_FALSE(t.attendi("premi invio...", 300)); // still waiting for its key
    t.digita("k");
    const int stato = t.chiudiConE();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    // The marks are off again once the program has ended.
    EXPECT_NE(t.schermo().rfind("\033[?2004l"), std::string::npos);
    EXPECT_GT(t.schermo().rfind("\033[?2004l"), t.schermo().rfind("\033[?2004h"));
}

// A matrix pasted whole, as spreadsheets and web pages copy it: what the
// reads leave of the paste (line ends, a blank line, its end mark, even one
// that comes late) is no key, so the result stays on the screen until one
// is pressed; and the first key pressed then, Space or Enter too, is one.
struct Avanzo {
    const char* nome;
    std::string incolla;
    std::string dopo; // 50 ms later
};

std::ostream& operator<<(std::ostream& os, const Avanzo& a)
{
    return os << a.nome;
}

const Avanzo avanzi[] = {
    {"cr_lf_come_da_un_foglio_di_calcolo", "\033[200~1\t2\r\n3\t4\r\n\033[201~", ""},
    {"una_riga_vuota_in_fondo", "\033[200~1\t2\n3\t4\n\n\033[201~", ""},
    {"il_segno_della_fine_in_ritardo", "\033[200~1\t2\n3\t4\n", "\033[201~"},
    {"senza_segni_e_una_riga_vuota", "1\t2\n3\t4\n\n", ""},
};

class Avanzi : public testing::TestWithParam<Avanzo> {};

TEST_P(Avanzi, NonCancellanoIlRisultato)
{
    const Avanzo& a = GetParam();
    struct Tasto {
        const char* nome;
        const char* byte;
    };
    for (const Tasto tasto : {Tasto{"k", "k"}, Tasto{"Space", " "}, Tasto{"Enter", "\r"}}) {
        Terminale t(XTERM);
        rispondi(t, INVITO_MENU, "t 2 2\n");
        ASSERT_TRUE(t.attendi(INVITO_PAUSA));
        ASSERT_TRUE(t.attendiModoTasto(true));
        t.digita("k");
        ASSERT_TRUE(t.attendi("per ogni riga inserire 2 valori separati da spazio."));
        ASSERT_TRUE(t.attendiModoRiga());
        t.digita(a.incolla);
        if (!a.dopo.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            t.digita(a.dopo);
        }
        ASSERT_TRUE(t.attendi("La matrice trasposta della matrice inserita e' :\r\n\r\n\t 1\t 3\r\n\t 2\t 4\r\n"));
        EXPECT_FALSE(t.attendi(INVITO_MENU, 400)) << "the menu came back with no key pressed";
        ASSERT_TRUE(t.attendiModoTasto(true));
        t.digita(tasto.byte);
        EXPECT_TRUE(t.attendi(INVITO_MENU)) << tasto.nome << " was not taken";
        chiudiConCtrlC(t);
    }
}

INSTANTIATE_TEST_SUITE_P(Incollature, Avanzi, testing::ValuesIn(avanzi),
                         [](const auto& info) { return std::string(info.param.nome); });

// At the closing pause one key ends the program, and the pause reads no byte
// beyond it. What comes at once, a paste or keys typed ahead, is no key: the
// pause ends and leaves all of it on the terminal, for the shell to read.
struct UltimoTasto {
    const char* nome;
    std::string tasti;
    std::string allaShell; // as the screen shows it
};

std::ostream& operator<<(std::ostream& os, const UltimoTasto& u)
{
    return os << u.nome;
}

const UltimoTasto ultimiTasti[] = {
    {"un_comando_incollato", "echo ok\n", "echo ok\r\n"},
    {"un_tasto_e_un_comando_insieme", "qls\n", "qls\r\n"},
    {"una_riga_incollata_con_cr_lf", "ls -l\r\n", "ls -l\r\n\r\n"},
};

class UltimiTasti : public testing::TestWithParam<UltimoTasto> {};

TEST_P(UltimiTasti, RestanoAllaShell)
{
    const UltimoTasto& u = GetParam();
    Terminale t(XTERM);
    rispondi(t, INVITO_MENU, "e\n");
    ASSERT_TRUE(t.attendi("Fine del programma"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    // A paste comes unmarked now: the program reads no more lines.
    ASSERT_TRUE(t.attendi("\033[?2004l"));
    t.digita(u.tasti);
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    std::string atteso; // the terminal's output turns each line feed into CR LF
    for (const char c : RESTO_ALLA_SHELL + u.allaShell + "]\n") {
        if (c == '\n' && (atteso.empty() || atteso.back() != '\r'))
            atteso += '\r';
        atteso += c;
    }
    EXPECT_NE(t.schermo().find(atteso), std::string::npos) << t.schermo();
}

INSTANTIATE_TEST_SUITE_P(Fine, UltimiTasti, testing::ValuesIn(ultimiTasti),
                         [](const auto& info) { return std::string(info.param.nome); });

// A prompt wider than the window is drawn once, over the rows it wraps on,
// wherever the editor draws it: at first, after a refused value, after a
// stop.
struct Stretta {
    const char* nome;
    int colonne;
    std::vector<Passo> passi;
    bool sospendi; // Ctrl-Z and the shell's fg after the steps
    std::vector<std::string> righe;
};

std::ostream& operator<<(std::ostream& os, const Stretta& s)
{
    return os << s.nome;
}

const std::string SCALARE = " Inserisci il valore del numero scalare : = ";

const Stretta strette[] = {
    {"menu_a_40_colonne", 40, {}, false,
     {"", "         Digita la lettera corrispondent", "e alla scelta e premi invio..."}},
    {"menu_a_20_colonne", 20, {}, false,
     {"", "         Digita la l", "ettera corrispondent", "e alla scelta e prem", "i invio..."}},
    {"scalare_a_40_colonne", 40, {{INVITO_MENU, "y 1 1\n"}}, false,
     {"", " Inserisci il valore del numero scalare", ": ="}},
    {"scalare_a_20_colonne", 20, {{INVITO_MENU, "y 1 1\n"}}, false,
     {"", " Inserisci il valore", " del numero scalare", ": ="}},
    {"dopo_un_valore_scartato", 40, {{INVITO_MENU, "y 1 1\n"}, {SCALARE, "xyz\n"}}, false,
     {"matrici: valore scartato \"xyz\": serve un", " numero, per esempio 3, -2.5 o 1e-3.",
      " Inserisci il valore del numero scalare", ": ="}},
    {"dopo_ctrl_z", 40, {{INVITO_MENU, "y 1 1\n"}, {SCALARE, ""}}, true,
     {"matrici", " Inserisci il valore del numero scalare", ": ="}},
};

class Strette : public testing::TestWithParam<Stretta> {};

TEST_P(Strette, OgniInvitoUnaVolta)
{
    const Stretta& s = GetParam();
    Terminale t(XTERM, "", 24, s.colonne);
    if (s.passi.empty()) {
        ASSERT_TRUE(t.attendi(INVITO_MENU));
    }
    for (const Passo& passo : s.passi)
        rispondi(t, passo.invito, passo.tasti);
    ASSERT_TRUE(t.attendiModoRiga());
    if (s.sospendi) {
        t.digita("\x1a");
        ASSERT_TRUE(t.attendiSospensione());
        ASSERT_TRUE(t.attendi(NORMALE));
        t.continua();
        ASSERT_TRUE(t.attendi(COLORI));
        ASSERT_TRUE(t.attendiModoRiga());
    }
    EXPECT_TRUE(t.attendiRighe(s.righe)) << righeViste(t);
    chiudiConCtrlC(t);
}

INSTANTIATE_TEST_SUITE_P(Finestre, Strette, testing::ValuesIn(strette),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
