// The one reader of escape sequences: where each kind ends, its
// introducer, parameters and final byte, and one cut short.
#include "../src/console/sequenze.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sequenze, IlLettoreDiOgniForma)
{
    struct Caso {
        const char* nome;
        std::string testo;
        std::size_t fine;
        char introduttore;
        std::string parametri;
        char finale;
        bool completa;
    };
    const std::string lunga = "\033]10;" + std::string(80, 'x');
    const Caso casi[] = {
        {"csi_con_parametri", "\033[1;5Cdopo", 6, '[', "1;5", 'C', true},
        {"csi_senza", "\033[A", 3, '[', "", 'A', true},
        {"osc_fino_a_bel", "\033]11;rgb:0/0/0\adopo", 15, ']', "11;rgb:0/0/0", 0, true},
        {"osc_fino_a_st", "\033]10;?\033\\dopo", 8, ']', "10;?", 0, true},
        {"osc_fino_al_limite", lunga, 64, ']', lunga.substr(2, 62), 0, true},
        {"ss3", "\033OPdopo", 3, 'O', "", 'P', true},
        {"alt_con_un_tasto", "\033xy", 2, 'x', "", 0, true},
        {"csi_interrotta", "\033[12", 4, '[', "12", 0, false},
        {"osc_interrotta", "\033]10;rgb", 8, ']', "10;rgb", 0, false},
        {"esc_da_solo", "\033", 1, 0, "", 0, false},
    };
    for (const Caso& caso : casi) {
        const Sequenza letta = leggiSequenza(caso.testo);
        EXPECT_EQ(letta.fine, caso.fine) << caso.nome;
        EXPECT_EQ(letta.introduttore, caso.introduttore) << caso.nome;
        EXPECT_EQ(std::string(letta.parametri), caso.parametri) << caso.nome;
        EXPECT_EQ(letta.finale, caso.finale) << caso.nome;
        EXPECT_EQ(letta.completa, caso.completa) << caso.nome;
    }
    // From the middle of a text, and a text that is only the sequence.
    EXPECT_EQ(leggiSequenza("ab\033[2Kc", 2).fine, 6u);
    EXPECT_TRUE(sequenzaCompleta("\033[2K"));
    EXPECT_FALSE(sequenzaCompleta("\033[2"));
}

} // namespace
