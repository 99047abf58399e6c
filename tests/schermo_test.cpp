// What a person sees at a real (pseudo-)terminal while typing: the
// program's output rendered by a terminal emulator, row by row; the
// messages and the prompts wider than the window.
#include "vista.h"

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
    {"vt220_una_cifra_inserita_a_sinistra",
     {"TERM=vt220", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "12\033[D3"}},
     {RIGHE + "132"}},
    {"vt100_lo_stesso",
     {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "1234\033[D\033[D\033[D\033[D9"}},
     {RIGHE + "91234"}},
    // Home, End, Delete and Ctrl-arrows as most terminals send them, which
    // vt100's description does not list; a key the editor has no use for
    // (Page Up, F5) inserts nothing.
    {"vt100_inizio_e_fine_come_li_mandano_i_terminali",
     {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "12\033[1~9\033[4~3\033[H4\033[F5\033OH6\033OF7\033[7~8\033[8~0"}},
     {RIGHE + "8649123570"}},
    {"vt100_canc_e_una_parola_indietro",
     {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "1 23 456\033[1;5D\033[3~\033[1;5D9\033[1;5C\033[1;5C7"}},
     {RIGHE + "1 923 567"}},
    {"vt100_un_tasto_sconosciuto_non_scrive_nulla",
     {"TERM=vt100", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "1\033[5~2\033[15~3\033[1;2P4"}},
     {RIGHE + "1234"}},
    // A value refused: its message on a line of its own, then what is
    // still asked, where the next line is typed.
    {"decimale_per_una_dimensione",
     XTERM,
     {{"premi invio...", "p\n"}, {RIGHE, "2.5\n"}},
     {" Inserisci il numero di colonne : =", rigaScartato(".5", INTERO), " Inserisci il numero di colonne : ="}},
    // Without the editor (TERM=dumb, as in Emacs' shell buffers) the same:
    // the terminal's own line input, and the question asked again.
    {"dumb_decimale_per_una_dimensione",
     {"TERM=dumb", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "p\n"}, {RIGHE, "2.5\n"}},
     {" Inserisci il numero di colonne : =", rigaScartato(".5", INTERO), " Inserisci il numero di colonne : ="}},
    {"dumb_due_parole_una_dopo_l_altra",
     {"TERM=dumb", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
     {{"premi invio...", "s\n"}, {RIGHE, "abc def\n"}},
     {RIGHE + "abc def", rigaScartato("abc", INTERO), " Inserisci il numero di righe : =", rigaScartato("def", INTERO),
      " Inserisci il numero di righe : ="}},
    {"due_parole_una_dopo_l_altra",
     XTERM,
     {{"premi invio...", "s\n"}, {RIGHE, "abc def\n"}},
     {RIGHE + "abc def", rigaScartato("abc", INTERO), rigaScartato("def", INTERO),
      " Inserisci il numero di righe : ="}},
    {"un_valore_della_matrice",
     XTERM,
     {{"premi invio...", "t 1 2\n"}, {"Premi un tasto", "k"}, {"spazio.", "1 x\n"}},
     {"         1 x", "matrici: valore scartato \"x\": serve un numero, per esempio 3, -2.5 o 1e-3; il pr",
      "ossimo valore va nella riga 1, colonna 2 della matrice.", ""}},
    // The question asked again is the one on the value's line alone, not
    // the lines written since the last value's carriage return.
    {"un_valore_della_seconda_matrice",
     XTERM,
     {{"premi invio...", "s 1 1\n"}, {"Premi un tasto", "k"}, {"spazio.", "1\n"}, {"matrice B", "x\n"}},
     {"         x", "matrici: valore scartato \"x\": serve un numero, per esempio 3, -2.5 o 1e-3; il pr",
      "ossimo valore va nella riga 1, colonna 1 della matrice B.", ""}},
    // Ctrl-D ends the input: the message at the start of its own line.
    {"ctrl_d_in_un_operazione", XTERM, {{"premi invio...", "s\n"}, {RIGHE, "\x04"}}, {RIGHE + "^D", FINITO, ""}},
    // In the C locale an accented letter is still one key, one choice.
    {"lettera_accentata_nel_locale_c",
     {"TERM=xterm", "HOME=/nonexistent"},
     {{"premi invio...", "\xc3\xa8\n"}},
     {"", " Scelta non consentita.", "", "Premi un tasto per continuare . . ."},
     true},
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
    EXPECT_TRUE(t.attendiRighe({" Inserisci il numero di righe : =", rigaScartato("x", INTERO), FINITO, ""}))
        << righeViste(t);
    const int stato = t.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    std::remove(ingresso.c_str());
}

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
    {"menu_a_40_colonne",
     40,
     {},
     false,
     {"", "         Digita la lettera corrispondent", "e alla scelta e premi invio..."}},
    {"menu_a_20_colonne",
     20,
     {},
     false,
     {"", "         Digita la l", "ettera corrispondent", "e alla scelta e prem", "i invio..."}},
    {"scalare_a_40_colonne",
     40,
     {{INVITO_MENU, "y 1 1\n"}},
     false,
     {"", " Inserisci il valore del numero scalare", ": ="}},
    {"scalare_a_20_colonne",
     20,
     {{INVITO_MENU, "y 1 1\n"}},
     false,
     {"", " Inserisci il valore", " del numero scalare", ": ="}},
    {"dopo_un_valore_scartato",
     40,
     {{INVITO_MENU, "y 1 1\n"}, {SCALARE, "xyz\n"}},
     false,
     {"matrici: valore scartato \"xyz\": serve un", " numero, per esempio 3, -2.5 o 1e-3.",
      " Inserisci il valore del numero scalare", ": ="}},
    {"dopo_ctrl_z",
     40,
     {{INVITO_MENU, "y 1 1\n"}, {SCALARE, ""}},
     true,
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
