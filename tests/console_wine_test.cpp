// The Windows program under Wine at a pseudo-terminal, which Wine makes a
// console: there the pause and the wait after a result still wait for one
// key, and that key is never read as a value.
#include "terminale.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

// Long enough for Wine to draw what the program wrote; a key wait that did
// not wait would have gone on well within it.
constexpr int attesa = 1500;
constexpr int avvio = 30000;

TEST(Console, PausaEAttesaAspettanoUnTasto)
{
    Terminale t({"TERM=xterm", "PATH=/usr/bin:/bin"});
    ASSERT_TRUE(t.attendi("premi invio...", avvio));
    // Keys typed before Wine's console has the terminal in its raw mode
    // would reach it as the terminal's own line.
    ASSERT_TRUE(t.attendiModoRiga(avvio));
    t.digita("s 1 1\r");
    ASSERT_TRUE(t.attendi("Verranno create due matrici 1 X 1", avvio));
    EXPECT_FALSE(t.attendi("Dimensione matrici", attesa));
    t.digita("k");
    ASSERT_TRUE(t.attendi("Caricamento dei valori nella matrice A", avvio));
    t.digita("1 2\r");
    ASSERT_TRUE(t.attendi("Risultato della somma delle matrici :", avvio));
    EXPECT_FALSE(t.attendi("Digita la lettera", attesa));
    t.digita("k");
    ASSERT_TRUE(t.attendi("Digita la lettera", avvio));
    t.digita("e\r");
    ASSERT_TRUE(t.attendi("Fine del programma", avvio));
    t.digita("k");
    const int stato = t.attendiFine(avvio);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(t.schermo().find("scartato"), std::string::npos);
}

// A refused value at the console: the line typed ended with its Enter,
// and the message stands right below it, on a line of its own.
TEST(Console, UnValoreScartatoSottoLaRigaScritta)
{
    Terminale t({"TERM=xterm", "PATH=/usr/bin:/bin"});
    ASSERT_TRUE(t.attendi("premi invio...", avvio));
    ASSERT_TRUE(t.attendiModoRiga(avvio));
    t.digita("s\r");
    ASSERT_TRUE(t.attendi(RIGHE, avvio));
    t.digita("abc\r");
    ASSERT_TRUE(t.attendi("scartato", avvio));
    EXPECT_TRUE(t.attendiRighe({RIGHE + "abc", rigaScartato("abc", INTERO), ""}, avvio)) << t.schermo();
    t.digita("\x03");
    t.attendiFine(avvio);
}

} // namespace
