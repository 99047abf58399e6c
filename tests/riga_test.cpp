// Typed lines at a real (pseudo-)terminal go through the line editor: no
// length limit, editing keys, recall of earlier lines; and every manner of
// the terminal still holds while a line is being edited.
#include "terminale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

namespace {

// No HOME: no configuration file of the user's changes the keys.
const std::vector<std::string> AMBIENTE = XTERM_UTF8;

// Types a line once its prompt is on the screen and the editor reads.
void rispondi(Terminale& t, const std::string& invito, const std::string& tasti)
{
    ASSERT_TRUE(t.attendi(invito));
    ASSERT_TRUE(t.attendiModoRiga());
    t.digita(tasti);
}

// The end from the menu by E, and the terminal as it was.
void chiudi(Terminale& t)
{
    const int stato = t.chiudiConE();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

TEST(Riga, UnaRigaIncollataArrivaTutta)
{
    constexpr int valori = 3000;
    std::string riga, risultato;
    for (int k = 0; k < valori; ++k) {
        const std::string valore = std::to_string(100000 + 7 * k);
        riga += valore + " ";
        risultato += "\t " + valore + "\r\n";
    }
    ASSERT_GT(riga.size(), 20000u);
    Terminale t(AMBIENTE);
    rispondi(t, INVITO_MENU, "t\n");
    rispondi(t, RIGHE_DI_UNA_MATRICE, "1\n");
    rispondi(t, COLONNE, std::to_string(valori) + "\n");
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    rispondi(t, "valori separati da spazio.", riga + "\n");
    ASSERT_TRUE(t.attendi("La matrice trasposta della matrice inserita e' :\r\n\r\n" + risultato, 30000));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    chiudi(t);
}

// Each key edits one of the four dimensions of a product that cannot be
// formed, whose screen then shows all four. A line that holds two of them
// leaves the next prompt without a line of its own.
struct Modifica {
    const char* nome;
    std::string righeA, colonneA, righeB, colonneB;
    std::string matriceA, matriceB;
    bool utf8 = false; // needs a UTF-8 locale
};

std::ostream& operator<<(std::ostream& os, const Modifica& m)
{
    return os << m.nome;
}

const Modifica modifiche[] = {
    {"freccia_sinistra_e_una_cifra", "12\033[D3\n", "4\n", "5\n", "6\n", "132 X 4", "5 X 6"},
    {"backspace", "1\n", "45\x7f\n", "5\n", "6\n", "1 X 4", "5 X 6"},
    {"canc", "1\n", "2\n", "385\033[D\033[D\033[3~\n", "6\n", "1 X 2", "35 X 6"},
    {"canc_come_la_manda_st", "1\n", "2\n", "385\033[D\033[D\033[P\n", "6\n", "1 X 2", "35 X 6"},
    {"inizio_e_fine_riga", "1\n", "2\n", "3\n", "23\033[H1\033[F4\n", "1 X 2", "3 X 1234"},
    {"ctrl_u_cancella_la_riga", "1\n", "2\n",
     "99\x15"
     "7\n",
     "6\n", "1 X 2", "7 X 6"},
    {"ctrl_w_cancella_la_parola", "1\n", "2\n",
     "7 45\x17"
     "6\n",
     "", "1 X 2", "7 X 6"},
    {"freccia_su_richiama_le_righe", "132\n", "4\n", "7\n", "\033[A\033[A\033[A\n", "132 X 4", "7 X 132"},
    {"tab_tra_due_valori", "1\t2\n", "", "3\n", "4\n", "1 X 2", "3 X 4"},
    // The terminal's answers about its colours and its cursor, come after
    // the program stopped waiting for them, are no keys.
    {"risposte_tardive_del_terminale", "1\033]11;rgb:0000/0000/0000\033\\2\033[3;5R3\n", "4\n", "5\n", "6\n", "123 X 4",
     "5 X 6"},
    {"lettera_accentata_come_un_carattere", "1\n", "2\n", "3\n", "6\xc3\xa8\x7f\n", "1 X 2", "3 X 6", true},
};

class Modifiche : public testing::TestWithParam<Modifica> {};

void provaModifica(const Modifica& m, const std::vector<std::string>& ambiente)
{
    Terminale t(ambiente);
    rispondi(t, INVITO_MENU, "p\n");
    rispondi(t, RIGHE, m.righeA);
    if (!m.colonneA.empty())
        rispondi(t, COLONNE, m.colonneA);
    rispondi(t, RIGHE, m.righeB);
    if (!m.colonneB.empty())
        rispondi(t, COLONNE, m.colonneB);
    ASSERT_TRUE(t.attendi("\tIl numero delle colonne della matrice A " + m.matriceA + "\r\n"));
    ASSERT_TRUE(t.attendi("\tdella matrice B " + m.matriceB + "\r\n"));
    EXPECT_EQ(t.schermo().find("scartato"), std::string::npos);
    ASSERT_TRUE(t.attendi(INVITO_PAUSA));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    chiudi(t);
}

// The same keys edit the same with a TERM that terminfo does not know, and
// with none (a shell started by cron or by env -i).
const std::vector<std::string> AMBIENTI[] = {
    AMBIENTE,
    {"TERM=terminale-sconosciuto", "PATH=/usr/bin:/bin", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
    {"PATH=/usr/bin:/bin", "LC_CTYPE=C.UTF-8", "HOME=/nonexistent"},
};

TEST_P(Modifiche, CambianoLaDimensioneComeDetto)
{
    const Modifica& m = GetParam();
    if (m.utf8 && !localeUtf8())
        GTEST_SKIP() << SENZA_UTF8;
    for (const std::vector<std::string>& ambiente : AMBIENTI) {
        SCOPED_TRACE(ambiente[0].rfind("TERM=", 0) == 0 ? ambiente[0] : "no TERM");
        provaModifica(m, ambiente);
    }
}

INSTANTIATE_TEST_SUITE_P(Tasti, Modifiche, testing::ValuesIn(modifiche),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Riga, CtrlDAlMenuComeE)
{
    Terminale t(AMBIENTE);
    rispondi(t, INVITO_MENU, "\x04");
    ASSERT_TRUE(t.attendi("Fine del programma"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("q");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

TEST(Riga, CtrlDInUnOperazioneFinisceLInput)
{
    Terminale t(AMBIENTE);
    rispondi(t, INVITO_MENU, "s\n");
    rispondi(t, " Inserisci il numero di righe : = ", "\x04");
    ASSERT_TRUE(t.attendi(FINITO));
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 1);
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

} // namespace
