// Text pasted at a real (pseudo-)terminal: at a line, at a pause, at the
// wait after a result and at the closing pause.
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
    const int stato = t.chiudiConE(); // which finds the menu only once that key is taken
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

} // namespace
