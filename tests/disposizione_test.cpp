// How the program's text lies on a terminal's rows, as the screen is drawn
// again after a resize: which of its lines fit in the rows left, and the
// text written again over the window.
#include "../src/console/disposizione.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Disposizione, LeRigheCheEntrano)
{
    struct Caso {
        const char* nome;
        std::string testo;
        std::size_t larghezza, righe;
        std::size_t inizio;
    };
    const std::string lunga(22, 'x'); // three rows at 10 columns, the last of two
    const Caso casi[] = {
        {"tutto_entra", "a\nb\nc\n", 10, 5, 0},
        {"le_ultime_due_righe", "a\nb\nc\n", 10, 2, 4},
        {"una_riga_che_va_a_capo_conta_le_sue_righe", "a\n" + lunga + "\n", 10, 4, 2},
        {"una_riga_che_va_a_capo_non_entra_a_meta", "a\n" + lunga + "\n", 10, 3, lunga.size() + 3},
        {"piu_larga_entra_tutta", "a\n" + lunga + "\n", 30, 3, 0},
        {"un_ritorno_a_capo_non_e_una_riga", "a\nb\r\tc\r", 10, 1, 2},
        {"le_sequenze_non_occupano_colonne", "\033[94;47m" + std::string(10, 'x') + "\n", 10, 2, 0},
        {"su_di_una_riga", "a\nb\n\033[1A\r", 10, 1, 2},
        {"un_tab_si_ferma_al_margine", "\t\t\tx\n", 10, 2, 0},
        {"una_riga_di_controllo_mostrata_come_x", std::string(6, '\x01') + "\n", 10, 2, 7},
        {"nessuna_riga", "a\n", 10, 0, 2},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(inizioCheEntra(caso.testo, caso.larghezza, caso.righe), caso.inizio) << caso.nome;
}

TEST(Disposizione, LeColonneDiUnTesto)
{
    EXPECT_EQ(colonneOccupate("\t ab", 0, true), 11u);
    EXPECT_EQ(colonneOccupate("\t", 3, true), 5u);
    EXPECT_EQ(colonneOccupate("\033[94mab", 0, true), 2u);
    EXPECT_EQ(colonneOccupate("\033[D", 0, false), 4u); // a typed line shows ^[[D
    EXPECT_EQ(colonneOccupate("\xc3\xa8", 0, true), 1u);
}

// Each row is erased as the text reaches it, by a line end or by wrapping
// (after the first character on it, past the margin's pending wrap); the
// rest of the window after the text; never from the top-left corner, which
// multiplexers take for a clear.
TEST(Disposizione, IlTestoRiscrittoSopraLaFinestra)
{
    struct Caso {
        const char* nome;
        std::string testo;
        std::size_t altezza;
        std::string scritto;
    };
    const Caso casi[] = {
        {"righe", "a\nb\n", 5, "\033[H\033[Ka\n\033[Kb\n\033[K\033[J"},
        {"a_capo_dopo_il_margine", std::string(12, 'x'), 5, "\033[H\033[K" + std::string(11, 'x') + "\033[Kx\033[J"},
        {"un_ritorno_a_capo_non_cancella", "ab\rc", 5, "\033[H\033[Kab\rc\033[J"},
        {"nulla_sotto_la_prima_riga", "", 5, "\033[H\033[K\033[2H\033[J\033[H"},
        {"nulla_e_il_cursore_nell_angolo", "\r", 5, "\033[H\033[K\r\033[2H\033[J\033[H"},
        {"nulla_su_una_finestra_di_una_riga", "", 1, "\033[H\033[K"},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(sopraLaFinestra(caso.testo, 10, caso.altezza), caso.scritto) << caso.nome;
}

} // namespace
