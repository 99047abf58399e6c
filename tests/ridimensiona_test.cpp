// The window resized while a line is typed, at a real (pseudo-)terminal:
// what a person sees after each resize, rendered by a terminal emulator.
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
            << larghezza << " columns:\n"
            << righeViste(t);
    }
    // Backspace and a digit edit the line as it stands: 127 becomes 129.
    t.digita("\x7f"
             "9\n");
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

// At a multiplexer that keeps the screen in its history when it is erased
// from the top-left corner (tmux, GNU screen): resizes while a line is typed
// add nothing to the history, and neither does Ctrl-L, after which a resize
// brings nothing of what it cleared back.
TEST(Schermo, IRidimensionamentiNonRiempionoLaStoria)
{
    Terminale t(XTERM, "", 30, 100);
    t.storiaAlPulire();
    scriviUnaRiga(t, 40, daCento(22));
    ASSERT_TRUE(t.attendi("120 121"));
    const auto copie = [&t] {
        const auto righe = t.video().righe();
        return std::count_if(righe.begin(), righe.end(), [](const std::string& r) {
            return r.find("Caricamento dei valori") != std::string::npos;
        });
    };
    for (const int larghezza : {60, 40, 100, 60, 40, 100}) {
        t.ridimensiona(30, larghezza);
        EXPECT_TRUE(t.attendiRighe(aCapoOgni("         " + daCento(22), static_cast<std::size_t>(larghezza))))
            << larghezza << " columns:\n"
            << righeViste(t);
        EXPECT_EQ(copie(), 1) << larghezza << " columns:\n" << righeViste(t);
    }
    t.digita("\x0c");
    ASSERT_TRUE(t.attendi("\033[2J"));
    t.ridimensiona(30, 60);
    EXPECT_TRUE(t.attendiRighe(aCapoOgni("         " + daCento(22), 60))) << righeViste(t);
    const auto viste = t.video().schermo();
    EXPECT_TRUE(std::none_of(viste.begin(), viste.end(), [](const std::string& r) {
        return r.find("valori") != std::string::npos;
    })) << righeViste(t);
    chiudiConCtrlC(t);
}

// A resize at a pause, at the wait after a result and at the closing pause,
// at a terminal that mangles its rows: the window is drawn again at once
// from what the screen showed, each row once, and whole at the width it ends
// at.
TEST(Schermo, UnRidimensionamentoAOgniAttesa)
{
    Terminale t(XTERM, "", 24, 80);
    t.rimescolaAlRidimensionamento();
    const auto ridimensionaEVedi = [&t](const std::vector<std::string>& attese, const std::string& unaVolta) {
        for (const int larghezza : {40, 80}) {
            t.ridimensiona(24, larghezza);
            if (larghezza == 80)
                ASSERT_TRUE(t.attendiRighe(attese)) << righeViste(t);
            else
                (void)t.attendi("(nothing: the window is drawn again meanwhile)", 300);
            const auto viste = t.video().schermo();
            EXPECT_EQ(std::count_if(viste.begin(), viste.end(),
                                    [&](const std::string& r) { return r.find(unaVolta) != std::string::npos; }),
                      1)
                << righeViste(t);
        }
    };
    rispondi(t, "premi invio...", "s 1 7\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    ridimensionaEVedi({" Verranno create due matrici 1 X 7", "", "", "", "Premi un tasto per continuare . . ."},
                      "Verranno create");
    t.digita("k");
    rispondi(t, "valori separati da spazio.", "100 101 102 103 104 105 106\n0 0 0 0 0 0 0\n");
    ASSERT_TRUE(t.attendi("\t 106\r\n"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    // The result's row, its tabs stopping every 8 columns: 60 columns.
    std::string riga;
    for (int k = 0; k < 7; ++k)
        riga += std::string(8 - riga.size() % 8, ' ') + " " + std::to_string(100 + k);
    ridimensionaEVedi({"         Risultato della somma delle matrici :", "", riga, ""}, "Risultato");
    t.digita("k");
    rispondi(t, "premi invio...", "e\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    ridimensionaEVedi({"Premi un tasto per continuare . . ."}, "Grazie per aver usato");
    t.digita("k");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
}

} // namespace
