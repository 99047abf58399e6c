// The table writer formatted in parts on several threads: the same bytes as
// each cell written in turn, whatever the threads, the parts' boundaries, the
// prefix and the strides.
#include "../src/io/dialogo.h"
#include "../src/io/tabella.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What standard output receives while `scrittura` runs.
template <typename Scrittura>
std::string catturato(const Scrittura& scrittura)
{
    std::fflush(stdout);
    std::FILE* file = std::tmpfile();
    const int salvato = dup(1);
    dup2(fileno(file), 1);
    scrittura();
    svuotaUscita();
    dup2(salvato, 1);
    close(salvato);
    std::string testo;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        testo += static_cast<char>(c);
    std::fclose(file);
    return testo;
}

// Each cell in turn, by the C library's %g.
std::string cellaPerCella(const std::string& prefisso, const std::vector<float>& valori, std::size_t righe,
                          std::size_t colonne, std::size_t passoRiga, std::size_t passoColonna)
{
    std::string testo;
    for (std::size_t r = 0; r < righe; ++r) {
        for (std::size_t k = 0; k < colonne; ++k) {
            char cella[32];
            std::snprintf(cella, sizeof cella, "%g", static_cast<double>(valori[r * passoRiga + k * passoColonna]));
            testo += prefisso + cella;
        }
        testo += '\n';
    }
    return testo;
}

struct Forma {
    const char* nome;
    std::string prefisso;
    std::size_t righe, colonne;
    bool trasposta; // read column by column, as the transpose's result is
};

std::ostream& operator<<(std::ostream& os, const Forma& f)
{
    return os << f.nome;
}

class Tabella : public testing::TestWithParam<Forma> {};

TEST_P(Tabella, SuPiuFiliComeCellaPerCella)
{
    const Forma& f = GetParam();
    // Every kind of float, from random bit patterns: the longest texts
    // ("-1.17549e-38") among them.
    std::mt19937 caso(5);
    std::vector<float> valori(f.righe * f.colonne);
    for (auto& x : valori)
        x = std::bit_cast<float>(static_cast<std::uint32_t>(caso()));
    if (!valori.empty())
        valori[0] = -1.17549435e-38f;
    const std::size_t passoRiga = f.trasposta ? 1 : f.colonne;
    const std::size_t passoColonna = f.trasposta ? f.righe : 1;
    const std::string atteso = cellaPerCella(f.prefisso, valori, f.righe, f.colonne, passoRiga, passoColonna);
    for (unsigned fili : {1u, 2u, 3u, 7u})
        ASSERT_EQ(catturato([&] {
                      scriviTabellaSu(fili, f.prefisso, valori.data(), f.righe, f.colonne, passoRiga, passoColonna);
                  }),
                  atteso)
            << "on " << fili << " threads";
    EXPECT_EQ(catturato([&] { scriviTabella(f.prefisso, valori.data(), f.righe, f.colonne, passoRiga, passoColonna); }),
              atteso);
}

// Parts hold 4096 cells, in rooms two a thread: the larger tables go round
// the rooms many times.
INSTANTIATE_TEST_SUITE_P(
    Forme, Tabella,
    testing::Values(Forma{"una_cella", "\t ", 1, 1, false}, Forma{"meno_di_una_parte", "\t", 7, 300, false},
                    Forma{"molte_parti_e_un_resto", "\t ", 301, 277, false}, Forma{"trasposta", "\t ", 250, 331, true},
                    Forma{"riga_lunga_a_cavallo_delle_parti", "\t ", 2, 40000, false},
                    Forma{"prefisso_di_cinque_byte", "<--->", 200, 400, false},
                    Forma{"prefisso_di_otto_byte", "|<-8->| ", 150, 150, false},
                    Forma{"prefisso_oltre_otto_byte", "\t <-- 12 -->", 150, 150, false},
                    Forma{"senza_prefisso", "", 130, 130, false}, Forma{"senza_colonne", "\t ", 5, 0, false},
                    Forma{"senza_righe", "\t ", 0, 9, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Every cell as long as a number gets, each ending a row, in parts of a few
// cells: each part's text fills all the room a part is given, and the
// parts, formatted on several threads at once, still come out whole.
TEST(Tabella, LeCellePiuLungheRiempionoOgniParte)
{
    const std::vector<float> valori(5000, -1.17549435e-38f);
    const std::string atteso = cellaPerCella("\t", valori, valori.size(), 1, 1, 1);
    for (unsigned fili : {2u, 3u, 7u})
        for (std::size_t perParte : {1u, 7u, 64u})
            ASSERT_EQ(catturato([&] { scriviTabellaSu(fili, "\t", valori.data(), valori.size(), 1, 1, 1, perParte); }),
                      atteso)
                << "on " << fili << " threads, " << perParte << " cells a part";
}

} // namespace
