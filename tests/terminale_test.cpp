// The program at a real (pseudo-)terminal: escape sequences, key waits that
// take one key and nothing else, and a terminal left as it was found.
#include "processo.h"
#include "terminale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <chrono>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <sys/wait.h>

namespace {

bool modoNormale(const termios& modo)
{
    return (modo.c_lflag & ICANON) && (modo.c_lflag & ECHO) && (modo.c_lflag & ISIG);
}

// Up to the pause after the dimensions of a 1 x 1 sum.
void finoAllaPausa(Terminale& t)
{
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    t.digita("s 1 1\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
}

// From the key wait after a result to the end by E.
void finoAllaFine(Terminale& t)
{
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("x");
    const int stato = t.chiudiConE();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_TRUE(modoNormale(t.modo()));
}

TEST(Terminale, ColoriPrimaDelPrimoSchermoENormaliAllaFine)
{
    Terminale t(XTERM);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    EXPECT_EQ(t.schermo().rfind(COLORI + PULISCI + "\r\n\t\tOperazioni con le Matrici.", 0), 0u);
    t.digita("e\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("q");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    const std::string& schermo = t.schermo();
    EXPECT_GT(schermo.rfind(NORMALE), schermo.rfind(COLORI));
    EXPECT_EQ(schermo.substr(schermo.size() - NORMALE.size()), NORMALE);
}

// Each key (or key that sends several bytes) at the pause and at the wait
// after the result is taken whole and never read as a value or a letter.
struct TastoDiAttesa {
    const char* nome;
    std::string tastoPausa;
    std::string tastoRisultato;
};

std::ostream& operator<<(std::ostream& os, const TastoDiAttesa& t)
{
    return os << t.nome;
}

class UnSoloTasto : public testing::TestWithParam<TastoDiAttesa> {};

TEST_P(UnSoloTasto, NonArrivaAllaLetturaDopo)
{
    Terminale t(XTERM);
    finoAllaPausa(t);
    t.digita(GetParam().tastoPausa);
    ASSERT_TRUE(t.attendi("Caricamento dei valori nella matrice A"));
    ASSERT_TRUE(t.attendiModoTasto(false));
    t.digita("1.5\n2\n");
    ASSERT_TRUE(t.attendi("Risultato della somma delle matrici :\r\n\r\n\t 3.5\r\n"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita(GetParam().tastoRisultato);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    ASSERT_TRUE(t.attendiModoTasto(false));
    t.digita("e\n");
    ASSERT_TRUE(t.attendi("Fine del programma"));
    EXPECT_EQ(t.schermo().find("Scelta non consentita"), std::string::npos);
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("q");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
}

INSTANTIATE_TEST_SUITE_P(Tasti, UnSoloTasto,
                         testing::Values(TastoDiAttesa{"cifre", "9", "5"},
                                         TastoDiAttesa{"frecce", "\033[A", "\033[1;5D"},
                                         TastoDiAttesa{"tasti_funzione", "\033OP", "\033[15~"},
                                         TastoDiAttesa{"lettere_accentate", "\xc3\xa8", "\xe2\x82\xac"},
                                         TastoDiAttesa{"invio_e_spazio", "\r", " "}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Terminale, IlRestoDellaRigaRestaPerLeLettureDopo)
{
    Terminale t(XTERM);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    t.digita("s 1 1 4 5\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("7");
    ASSERT_TRUE(t.attendi("Risultato della somma delle matrici :\r\n\r\n\t 9\r\n"));
    finoAllaFine(t);
}

TEST(Terminale, TastiDigitatiPrimaNonVannoPersi)
{
    Terminale t(XTERM);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    // The key for the pause comes with the line that leads to it.
    t.digita("t 1 1\nk");
    ASSERT_TRUE(t.attendi("Caricamento dei valori nella matrice 1 X 1"));
    t.digita("6\n");
    ASSERT_TRUE(t.attendi("La matrice trasposta della matrice inserita e' :\r\n\r\n\t 6\r\n"));
    finoAllaFine(t);
}

// Ctrl-C wherever the program waits: the mode as it was, the colours reset,
// and the status of death by SIGINT.
enum class Dove { pausa, attesaRisultato, valore, rigaAlMenu };

class CtrlC : public testing::TestWithParam<Dove> {};

TEST_P(CtrlC, RipristinaIlTerminale)
{
    Terminale t(XTERM);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    const termios prima = t.modoIniziale();
    if (GetParam() == Dove::rigaAlMenu) {
        // A line being edited, the first of the run.
        t.digita("s 1");
        ASSERT_TRUE(t.attendi("s 1"));
    } else {
        t.digita("s 1 1\n");
        ASSERT_TRUE(t.attendi(INVITO_PAUSA));
        ASSERT_TRUE(t.attendiModoTasto(true));
    }
    if (GetParam() != Dove::pausa && GetParam() != Dove::rigaAlMenu) {
        t.digita("k");
        ASSERT_TRUE(t.attendi("Caricamento dei valori"));
        if (GetParam() == Dove::attesaRisultato) {
            t.digita("1 2\n");
            ASSERT_TRUE(t.attendi("\t 3\r\n"));
            ASSERT_TRUE(t.attendiModoTasto(true));
        } else {
            t.digita("1");
        }
    }
    const std::size_t finora = t.schermo().size();
    t.digita("\x03");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(WTERMSIG(stato), SIGINT);
    const termios dopo = t.modo();
    EXPECT_TRUE(modoNormale(dopo));
    EXPECT_EQ(dopo.c_lflag, prima.c_lflag);
    EXPECT_EQ(dopo.c_iflag, prima.c_iflag);
    EXPECT_NE(t.schermo().find(NORMALE, finora), std::string::npos);
}

std::string nomeAttesa(Dove dove)
{
    switch (dove) {
    case Dove::pausa:
        return "pausa";
    case Dove::attesaRisultato:
        return "attesa_risultato";
    case Dove::valore:
        return "valore";
    case Dove::rigaAlMenu:
        return "riga_al_menu";
    }
    return "";
}

std::ostream& operator<<(std::ostream& os, Dove dove)
{
    return os << nomeAttesa(dove);
}

INSTANTIATE_TEST_SUITE_P(Attese, CtrlC,
                         testing::Values(Dove::pausa, Dove::attesaRisultato, Dove::valore, Dove::rigaAlMenu),
                         [](const auto& info) { return nomeAttesa(info.param); });

// Ctrl-Z at a pause and while a line is edited: the terminal is the
// shell's, in its own mode and colours, while the program is stopped; then
// the program's colours and mode again, what it was waiting for said again
// below the shell's line, before any key; and the keys go on where they were.
struct Sospensione {
    const char* nome;
    std::string primaTasti;                               // typed, once the menu is there, up to the stop
    std::string primaVisto;                               // on the screen before the stop
    std::vector<std::string> righeDopo;                   // the last rows after the program goes on
    std::vector<std::pair<std::string, std::string>> poi; // keys, and what they lead to
};

std::ostream& operator<<(std::ostream& os, const Sospensione& s)
{
    return os << s.nome;
}

class CtrlZ : public testing::TestWithParam<Sospensione> {};

TEST_P(CtrlZ, RestituisceIlTerminaleFinoAlRitorno)
{
    const Sospensione& s = GetParam();
    Terminale t(XTERM_UTF8);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    t.digita(s.primaTasti);
    ASSERT_TRUE(t.attendi(s.primaVisto));
    const bool inPausa = s.primaVisto == INVITO_PAUSA;
    if (inPausa)
        ASSERT_TRUE(t.attendiModoTasto(true));
    else
        ASSERT_TRUE(t.attendiModoRiga());
    const std::size_t finora = t.schermo().size();
    t.digita("\x1a");
    ASSERT_TRUE(t.attendiSospensione());
    EXPECT_TRUE(modoNormale(t.modo()));
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
    ASSERT_TRUE(t.attendi(NORMALE));
    EXPECT_NE(t.schermo().find(NORMALE, finora), std::string::npos);
    t.continua();
    ASSERT_TRUE(t.attendi(COLORI));
    if (inPausa)
        ASSERT_TRUE(t.attendiModoTasto(true));
    else
        ASSERT_TRUE(t.attendiModoRiga());
    EXPECT_TRUE(t.attendiRighe(s.righeDopo)) << t.schermo().substr(finora);
    for (const auto& [tasti, visto] : s.poi) {
        t.digita(tasti);
        ASSERT_TRUE(t.attendi(visto));
    }
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("\x03");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

const Sospensione sospensioni[] = {
    {"alla_pausa",
     "s 1 1\n",
     INVITO_PAUSA,
     {"matrici", INVITO_PAUSA.substr(0, INVITO_PAUSA.size() - 1)},
     {{"k", "Caricamento dei valori"}, {"2 2\n", "\t 4\r\n"}}},
    // The line typed before the stop is still the line: Backspace and 9
    // make "1 2" into "1 9".
    {"mentre_si_scrive",
     "s\n1 2",
     "1 2",
     {RIGHE + "1 2", "matrici", RIGHE + "1 2"},
     {{"\x7f"
       "9\n",
       "Verranno create due matrici 1 X 9"}}},
};

INSTANTIATE_TEST_SUITE_P(Dove, CtrlZ, testing::ValuesIn(sospensioni),
                         [](const auto& info) { return std::string(info.param.nome); });

// The program asks the terminal nothing and sets none of its defaults, at
// a terminal that would let it (VTE, kitty, xterm) as at one that keeps its
// own (Konsole): its colours go cell by cell, so whatever ends it, a kill
// -9 or a fault too, the terminal's own colours are there at the next reset
// of the colours. Where the program can, it gives the terminal its mode
// and colours back, and ends as it was told to.
TEST(Terminale, NessunaDomandaEIColoriDelTerminaleRestanoISuoi)
{
    struct Caso {
        const char* nome;
        bool cambiabili;
        int segnale; // 0: E from the menu
    };
    for (const Caso& caso : {Caso{"li_prende_E", true, 0}, Caso{"li_tiene_E", false, 0},
                             Caso{"li_prende_SIGKILL", true, SIGKILL}, Caso{"li_prende_SIGSEGV", true, SIGSEGV},
                             Caso{"li_prende_SIGABRT", true, SIGABRT}, Caso{"li_prende_SIGHUP", true, SIGHUP}}) {
        SCOPED_TRACE(caso.nome);
        Terminale t(XTERM);
        t.conColoriPredefiniti(caso.cambiabili);
        ASSERT_TRUE(t.attendi(INVITO_MENU));
        EXPECT_EQ(t.schermo().rfind(COLORI + PULISCI + "\r\n\t\tOperazioni con le Matrici.", 0), 0u);
        int stato = 0;
        if (caso.segnale == 0) {
            stato = t.chiudiConE();
            ASSERT_TRUE(WIFEXITED(stato));
        } else {
            ASSERT_TRUE(t.attendiModoRiga());
            t.segnala(caso.segnale);
            stato = t.attendiFine();
            ASSERT_TRUE(WIFSIGNALED(stato));
            EXPECT_EQ(WTERMSIG(stato), caso.segnale);
        }
        EXPECT_EQ(t.schermo().find("\033]"), std::string::npos);
        EXPECT_EQ(t.schermo().find("\033[6n"), std::string::npos);
        EXPECT_EQ(t.video().coloreTesto(), Emulatore::TESTO_DI_PRIMA);
        EXPECT_EQ(t.video().coloreSfondo(), Emulatore::SFONDO_DI_PRIMA);
        if (caso.segnale != SIGKILL) {
            EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
            EXPECT_GT(t.schermo().rfind(NORMALE), t.schermo().rfind(COLORI));
        }
    }
}

// A terminal that answers late (a slow link) or never, with keys typed
// ahead of the menu: no answer ever comes among the keys, so the pause waits
// for its key, the result stays until a key, and the shell gets nothing.
TEST(Terminale, UnTerminaleLentoOMutoNonPremeTasti)
{
    for (const int ritardo : {400, -1}) {
        SCOPED_TRACE(ritardo);
        Terminale t(XTERM);
        if (ritardo < 0)
            t.senzaRisposte();
        else
            t.rispondeDopo(ritardo);
        t.digita("t 1 2\n");
        ASSERT_TRUE(t.attendi(INVITO_PAUSA));
        ASSERT_TRUE(t.attendiModoTasto(true));
        EXPECT_FALSE(t.attendi("Caricamento", 1000));
        EXPECT_TRUE(t.attendiModoTasto(true, 0));
        t.digita("k");
        ASSERT_TRUE(t.attendi("valori separati da spazio."));
        t.digita("5 6\n");
        ASSERT_TRUE(t.attendi("\t 6\r\n"));
        ASSERT_TRUE(t.attendiModoTasto(true));
        EXPECT_FALSE(t.attendi(PULISCI, 1000));
        t.digita("k");
        const int stato = t.chiudiConE();
        ASSERT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(t.schermo().find(RESTO_ALLA_SHELL), std::string::npos);
    }
}

// kill %1 on a program stopped by Ctrl-Z: it ends, and leaves the terminal,
// which it gave back when it stopped, to the shell.
TEST(Terminale, UnProgrammaSospesoFinisceQuandoGlieloSiDice)
{
    Terminale t(XTERM);
    ASSERT_TRUE(t.attendi(INVITO_MENU));
    ASSERT_TRUE(t.attendiModoRiga());
    t.digita("\x1a");
    ASSERT_TRUE(t.attendiSospensione());
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
    t.terminaSospeso();
    const int stato = t.attendiFine(2000);
    ASSERT_TRUE(WIFSIGNALED(stato)) << stato;
    EXPECT_EQ(WTERMSIG(stato), SIGTERM);
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

// A signal that comes as the program starts, from its first instruction on:
// the terminal's mode as it was found, while the program is stopped and
// after it has ended, and its colours reset wherever they were set.
TEST(Terminale, UnSegnaleAllAvvio)
{
    // A long ~/.editrc, which the editor reads once it has set itself up,
    // holds the start for some milliseconds.
    char casa[] = "/tmp/matrici-casa-XXXXXX";
    ASSERT_NE(mkdtemp(casa), nullptr);
    const std::string editrc = std::string(casa) + "/.editrc";
    {
        std::ofstream file(editrc);
        for (int k = 0; k < 5000; ++k)
            file << "matrici:bind ^X" << static_cast<char>('a' + k % 26) << " ed-insert\n";
    }
    std::vector<std::string> ambiente = XTERM;
    ambiente.push_back(std::string("HOME=") + casa);
    for (const int segnale : {SIGINT, SIGTSTP, SIGTERM, SIGHUP}) {
        for (int ms = 0; ms <= 20; ++ms) {
            SCOPED_TRACE(std::string(strsignal(segnale)) + " after " + std::to_string(ms) + " ms");
            Terminale t(ambiente);
            ASSERT_GT(t.job(), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            t.segnala(segnale);
            if (segnale == SIGTSTP) {
                ASSERT_TRUE(t.attendiSospensione());
                EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
                EXPECT_GE(t.schermo().rfind(NORMALE) + 1, t.schermo().rfind(COLORI) + 1);
                t.continua();
                ASSERT_TRUE(WIFEXITED(t.chiudiConE()));
            } else {
                const int stato = t.attendiFine();
                ASSERT_TRUE(WIFSIGNALED(stato));
                EXPECT_EQ(WTERMSIG(stato), segnale);
            }
            EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
            EXPECT_GE(t.schermo().rfind(NORMALE) + 1, t.schermo().rfind(COLORI) + 1);
        }
    }
    std::remove(editrc.c_str());
    rmdir(casa);
}

// NO_COLOR, or a terminal whose description has no colours or that has no
// description (no TERM): the screen is cleared, and no colour is ever set
// or reset. TERM=dumb: no escape sequence at all.
TEST(Terminale, SenzaColoriOSenzaSequenze)
{
    struct Caso {
        std::vector<std::string> ambiente;
        bool pulisce;
    };
    for (const Caso& caso : {Caso{{"TERM=xterm", "NO_COLOR=1"}, true}, Caso{{"TERM=vt100"}, true},
                             Caso{{"TERM=vt220"}, true}, Caso{{"TERM=dumb"}, false}, Caso{{}, true}}) {
        Terminale t(caso.ambiente);
        ASSERT_TRUE(WIFEXITED(t.chiudiConE()));
        const std::string nome = caso.ambiente.empty() ? "no TERM" : caso.ambiente[0];
        if (caso.pulisce) {
            EXPECT_EQ(t.schermo().rfind(PULISCI, 0), 0u) << nome;
            EXPECT_EQ(t.schermo().find("\033[9"), std::string::npos) << nome;
            EXPECT_EQ(t.schermo().find(NORMALE), std::string::npos) << nome;
        } else {
            EXPECT_EQ(t.schermo().find('\033'), std::string::npos) << nome;
            EXPECT_EQ(t.schermo().rfind("\r\n\t\tOperazioni con le Matrici.", 0), 0u) << nome;
        }
    }
}

// With standard output in a file the waits still wait for keys, and the
// file holds the piped transcript of the same keys: no echo, no line editor.
TEST(Terminale, ConLUscitaAltroveAttendeAncoraITasti)
{
    char nome[] = "/tmp/matrici-uscita-XXXXXX";
    const int fd = mkstemp(nome);
    ASSERT_GE(fd, 0);
    close(fd);
    Terminale t(XTERM, nome);
    t.digita("s 1 1\n");
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    ASSERT_TRUE(t.attendiModoTasto(false));
    t.digita("1 2\n");
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    ASSERT_TRUE(t.attendiModoTasto(false));
    t.digita("e\n");
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(t.schermo(), "s 1 1\r\n1 2\r\ne\r\n"); // the terminal's echo alone
    std::ifstream file(nome, std::ios::binary);
    std::stringstream contenuto;
    contenuto << file.rdbuf();
    std::remove(nome);
    EXPECT_EQ(contenuto.str(), esegui("s 1 1\n1 2\ne\n").uscita);
}

} // namespace
