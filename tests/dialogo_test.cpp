// Whole sessions through pipes: every byte of standard output, standard
// error and the exit status.
#include "processo.h"
#include "../src/lavoro/lavoro.h"
#include "schermate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace {

struct Sessione {
    const char* nome;
    std::string ingresso;
    std::string uscita;
    std::vector<std::string> ambiente = {};
};

std::ostream& operator<<(std::ostream& os, const Sessione& s)
{
    return os << s.nome;
}

const std::string SOMMA_2X3 = SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 2 X 3\n\n\n\n" + PAUSA +
                              caricamentoSomma(2, 3) +
                              "\n\n\t Risultato della somma delle matrici :\n\n"
                              "\t 1.5\t 2\t 3.3\n"
                              "\t 4\t 1e+06\t 0.333333\n";

const Sessione sessioni[] = {
    {"E_chiude", "E\n", MENU + FINE},
    {"e_minuscola", "e\n", MENU + FINE},
    {"spazi_e_righe_vuote_prima_della_lettera", "\n\n   \t\n  e\n", MENU + FINE},
    {"fine_input_al_menu_come_E", "", MENU + FINE},
    // A character of several bytes is one choice: one screen, one pause.
    {"lettere_di_piu_byte_una_scelta_ciascuna",
     "\xc3\xa8\n\xe2\x82\xac\n\xf0\x9f\x98\x80\n\xc3\xa8"
     "e\n",
     MENU + NON_CONSENTITA + MENU + NON_CONSENTITA + MENU + NON_CONSENTITA + MENU + NON_CONSENTITA + MENU + FINE},
    {"scelte_non_consentite", "x\n7\n?\nQ\ne\n",
     MENU + NON_CONSENTITA + MENU + NON_CONSENTITA + MENU + NON_CONSENTITA + MENU + NON_CONSENTITA + MENU + FINE},

    {"somma_valori_su_righe_diverse", "s\n2\n3\n1.5 2 3\n4 5\n0.333333\n0 0 0.3\n0 999995 0\nE\n",
     MENU + SOMMA_2X3 + MENU + FINE},
    {"somma_tutto_su_una_riga", "S 2 3 1.5 2 3 4 5 0.333333 0 0 0.3 0 999995 0 e", MENU + SOMMA_2X3 + MENU + FINE},
    {"somma_un_valore_per_riga", "s\n2\n3\n1.5\n2\n3\n4\n5\n0.333333\n0\n0\n0.3\n0\n999995\n0\ne\n",
     MENU + SOMMA_2X3 + MENU + FINE},
    {"somma_in_singola_precisione", "s 1 1 0.1 0.2 e",
     MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 1 X 1\n\n\n\n" + PAUSA + caricamentoSomma(1, 1) +
         "\n\n\t Risultato della somma delle matrici :\n\n"
         "\t 0.3\n" +
         MENU + FINE},
    {"somma_senza_colonne", "s 2 0 e",
     MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 2 X 0\n\n\n\n" + PAUSA + caricamentoSomma(2, 0) +
         "\n\n\t Risultato della somma delle matrici :\n\n"
         "\n\n" +
         MENU + FINE},
    {"somma_senza_righe", "s 0 4 e",
     MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 0 X 4\n\n\n\n" + PAUSA + caricamentoSomma(0, 4) +
         "\n\n\t Risultato della somma delle matrici :\n\n" + MENU + FINE},
    {"valori_in_piu_vanno_alla_matrice_dopo", "s 1 2 1 2 3\n4 e",
     MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 1 X 2\n\n\n\n" + PAUSA + caricamentoSomma(1, 2) +
         "\n\n\t Risultato della somma delle matrici :\n\n"
         "\t 4\t 6\n" +
         MENU + FINE},

    {"prodotto_2x3_per_3x2", "p 2 3 3 2  1 2 3 4 5 6  7 8 9 10 11 12  e",
     MENU + PRODOTTO_DIMENSIONI + caricamentoProdotto(2, 3, 3, 2) +
         "\n\n\tRisultato del prodotto tra le matrici A e B : dimensione 2 X 2\n\n"
         "\t58\t64\n"
         "\t139\t154\n" +
         MENU + FINE},
    {"prodotto_non_possibile", "P 2 3 2 3 e",
     MENU + PRODOTTO_DIMENSIONI +
         "\n\n\n\tIl prodotto non puo' essere svolto perche'\n\n"
         "\tIl numero delle colonne della matrice A 2 X 3"
         "\n\n\te' diverso dal numero delle righe\n\n"
         "\tdella matrice B 2 X 3\n\n\n\n" +
         PAUSA + MENU + FINE},
    {"prodotto_arrotonda_a_ogni_passo", "p 1 2 2 1 0.625 0.76 0.907 0.773 e",
     MENU + PRODOTTO_DIMENSIONI + caricamentoProdotto(1, 2, 2, 1) +
         "\n\n\tRisultato del prodotto tra le matrici A e B : dimensione 1 X 1\n\n"
         "\t1.15435\n" +
         MENU + FINE},
    {"prodotto_dimensione_interna_zero", "p 2 0 0 3 e",
     MENU + PRODOTTO_DIMENSIONI + caricamentoProdotto(2, 0, 0, 3) +
         "\n\n\tRisultato del prodotto tra le matrici A e B : dimensione 2 X 3\n\n"
         "\t0\t0\t0\n"
         "\t0\t0\t0\n" +
         MENU + FINE},

    {"scalare_meno_uno", "y 2 2 -1 1 0 -2.5 1e-5 e",
     MENU + SCALARE_DIMENSIONI +
         "\n\n Verra' creata una matrice 2 X 2\n\n"
         "\n\n Inserisci il valore del numero scalare : = \n\n\n" +
         PAUSA + caricamento(2, 2) + eco(4) +
         "\n\n Prodotto della matrice con il numero scalare -1 : \n\n"
         "\t -1\t -0\n"
         "\t 2.5\t -1e-05\n" +
         MENU + FINE},
    {"scalare_senza_righe", "Y 0 3 2.5 e",
     MENU + SCALARE_DIMENSIONI +
         "\n\n Verra' creata una matrice 0 X 3\n\n"
         "\n\n Inserisci il valore del numero scalare : = \n\n\n" +
         PAUSA + caricamento(0, 3) + "\n\n Prodotto della matrice con il numero scalare 2.5 : \n\n" + MENU + FINE},
    {"formato_dei_numeri", "y 1 6 1 1000000 999999.6 0.0001 0.00001 123456789 1.23456789 e",
     MENU + SCALARE_DIMENSIONI +
         "\n\n Verra' creata una matrice 1 X 6\n\n"
         "\n\n Inserisci il valore del numero scalare : = \n\n\n" +
         PAUSA + caricamento(1, 6) + eco(6) +
         "\n\n Prodotto della matrice con il numero scalare 1 : \n\n"
         "\t 1e+06\t 1e+06\t 0.0001\t 1e-05\t 1.23457e+08\t 1.23457\n" +
         MENU + FINE},
    {"nessuna_virgola_dal_locale",
     "y 1 1 0.5 3 e",
     MENU + SCALARE_DIMENSIONI +
         "\n\n Verra' creata una matrice 1 X 1\n\n"
         "\n\n Inserisci il valore del numero scalare : = \n\n\n" +
         PAUSA + caricamento(1, 1) + eco(1) +
         "\n\n Prodotto della matrice con il numero scalare 0.5 : \n\n"
         "\t 1.5\n" +
         MENU + FINE,
     {"LC_ALL=it_IT.UTF-8", "LANG=it_IT.UTF-8"}},

    {"trasposta_2x3", "t 2 3\n1 2 3\n4 5 6\ne\n",
     MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 2 X 3\n\n" + PAUSA + caricamento(2, 3) + eco(6) +
         "\n\n La matrice trasposta della matrice inserita e' :\n\n"
         "\t 1\t 4\n"
         "\t 2\t 5\n"
         "\t 3\t 6\n" +
         MENU + FINE},
    {"trasposta_1x1", "T 1 1 -7.25 E",
     MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 1 X 1\n\n" + PAUSA + caricamento(1, 1) + eco(1) +
         "\n\n La matrice trasposta della matrice inserita e' :\n\n"
         "\t -7.25\n" +
         MENU + FINE},
    {"trasposta_senza_righe", "t 0 3 e",
     MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 0 X 3\n\n" + PAUSA + caricamento(0, 3) +
         "\n\n La matrice trasposta della matrice inserita e' :\n\n"
         "\n\n\n" +
         MENU + FINE},
};

class Dialogo : public testing::TestWithParam<Sessione> {};

TEST_P(Dialogo, ScriveEsattamenteLeSchermate)
{
    const Sessione& s = GetParam();
    const Esito esito = esegui(s.ingresso, s.ambiente);
    EXPECT_EQ(esito.uscita, s.uscita);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.stato, 0);
}

INSTANTIATE_TEST_SUITE_P(Sessioni, Dialogo, testing::ValuesIn(sessioni),
                         [](const auto& info) { return std::string(info.param.nome); });

// A product large enough to run on every core: each cell is 176 times 1 x 2.
TEST(Dialogo, ProdottoGrande)
{
    constexpr int n = 176;
    std::string ingresso = "p 176 176 176 176\n", riga;
    for (int k = 0; k < n * n; ++k)
        ingresso += "1 ";
    for (int k = 0; k < n * n; ++k)
        ingresso += "2 ";
    ingresso += "\ne\n";
    for (int k = 0; k < n; ++k)
        riga += "\t352";
    std::string risultato;
    for (int k = 0; k < n; ++k)
        risultato += riga + "\n";
    const Esito esito = esegui(ingresso);
    EXPECT_EQ(esito.uscita, MENU + PRODOTTO_DIMENSIONI + caricamentoProdotto(n, n, n, n) +
                                "\n\n\tRisultato del prodotto tra le matrici A e B : dimensione 176 X 176\n\n" +
                                risultato + MENU + FINE);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.stato, 0);
}

// A result large enough to be formatted on every core, read column by
// column: row i of the transpose holds i, c + i, 2c + i and so on, for c
// columns. And a matrix a few KB over a huge page (2 MiB), whose storage
// ends in a page of its own.
TEST(Dialogo, TraspostaGrande)
{
    for (const auto& [righe, colonne] : {std::pair{300, 250}, std::pair{730, 720}}) {
        const std::string dimensioni = std::to_string(righe) + " X " + std::to_string(colonne);
        std::string ingresso = "t " + std::to_string(righe) + " " + std::to_string(colonne) + "\n", risultato;
        for (int k = 0; k < righe * colonne; ++k)
            ingresso += std::to_string(k) + (k % colonne == colonne - 1 ? "\n" : " ");
        ingresso += "e\n";
        for (int i = 0; i < colonne; ++i) {
            for (int j = 0; j < righe; ++j)
                risultato += "\t " + std::to_string(j * colonne + i);
            risultato += "\n";
        }
        const Esito esito = esegui(ingresso);
        EXPECT_TRUE(esito.uscita == MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice " + dimensioni +
                                        "\n\n" + PAUSA + caricamento(righe, colonne) + eco(righe * colonne) +
                                        "\n\n La matrice trasposta della matrice inserita e' :\n\n" + risultato + MENU +
                                        FINE)
            << "standard output differs, " << dimensioni;
        EXPECT_EQ(esito.errori, "") << dimensioni;
        EXPECT_EQ(esito.stato, 0) << dimensioni;
    }
}

// Results computed cell by cell in blocks of a huge page of floats (524,288
// cells) on every thread: 730 x 720 is one block and 1,312 cells more. Cell
// k of A holds k and of B k % 7; the sum is their sum, the product by -1 the
// negatives, -0 first.
TEST(Dialogo, SommaEProdottoPerScalareInPiuBlocchi)
{
    constexpr int righe = 730, colonne = 720;
    const std::string dimensioni = std::to_string(righe) + " X " + std::to_string(colonne);
    std::string a, b, somma, scalato;
    for (int k = 0; k < righe * colonne; ++k) {
        const char* dopo = k % colonne == colonne - 1 ? "\n" : " ";
        a += std::to_string(k) + dopo;
        b += std::to_string(k % 7) + dopo;
        somma += "\t " + std::to_string(k + k % 7) + (*dopo == '\n' ? "\n" : "");
        scalato += "\t -" + std::to_string(k) + (*dopo == '\n' ? "\n" : "");
    }
    for (const char* fili : {"MATRICI_FILI=1", "MATRICI_FILI=3"}) {
        const Esito diSomma =
            esegui("s " + std::to_string(righe) + " " + std::to_string(colonne) + "\n" + a + b + "e\n", {fili});
        EXPECT_TRUE(diSomma.uscita == MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici " + dimensioni +
                                          "\n\n\n\n" + PAUSA + caricamentoSomma(righe, colonne) +
                                          "\n\n\t Risultato della somma delle matrici :\n\n" + somma + MENU + FINE)
            << "the sum's standard output differs, " << fili;
        const Esito diScalare =
            esegui("y " + std::to_string(righe) + " " + std::to_string(colonne) + " -1\n" + a + "e\n", {fili});
        EXPECT_TRUE(diScalare.uscita == MENU + SCALARE_DIMENSIONI + "\n\n Verra' creata una matrice " + dimensioni +
                                            "\n\n\n\n Inserisci il valore del numero scalare : = \n\n\n" + PAUSA +
                                            caricamento(righe, colonne) + eco(righe * colonne) +
                                            "\n\n Prodotto della matrice con il numero scalare -1 : \n\n" + scalato +
                                            MENU + FINE)
            << "the product by a scalar's standard output differs, " << fili;
        for (const Esito* esito : {&diSomma, &diScalare}) {
            EXPECT_EQ(esito->errori, "") << fili;
            EXPECT_EQ(esito->stato, 0) << fili;
        }
    }
}

// Far more input than one read takes, past a pause and into the values:
// nothing waits at the pause, and no byte of the values is lost to it.
TEST(Dialogo, MoltoInputDopoUnaPausa)
{
    constexpr int valori = 20000;
    std::string ingresso = "y 1 " + std::to_string(valori) + " 2\n";
    std::string celle;
    for (int k = 0; k < valori; ++k) {
        ingresso += std::to_string(100000 + k) + " ";
        celle += "\t " + std::to_string(2 * (100000 + k));
    }
    ingresso += "\ne\n";
    ASSERT_GT(ingresso.size(), 2u * 65536);
    const Esito esito = esegui(ingresso);
    EXPECT_EQ(esito.uscita, MENU + SCALARE_DIMENSIONI + "\n\n Verra' creata una matrice 1 X 20000\n\n" +
                                "\n\n Inserisci il valore del numero scalare : = " + "\n\n\n" + PAUSA +
                                caricamento(1, 20000) + eco(valori) +
                                "\n\n Prodotto della matrice con il numero scalare 2 : \n\n" + celle + "\n" + MENU +
                                FINE);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.stato, 0);
}

} // namespace

// Under Wine the prompts come with the platform's line ends.
#ifndef MATRICI_SU_WINE
namespace {

// A driver that answers each prompt only once it has read it: every prompt
// reaches the pipe before the program waits for its answer.
TEST(Conversazione, OgniInvitoArrivaPrimaDellAttesa)
{
    Interlocutore programma;
    const std::vector<std::pair<std::string, std::string>> passi = {
        {"premi invio...", "p\n"},
        {"Matrice A \n\n Inserisci il numero di righe : = ", "1\n"},
        {" Inserisci il numero di colonne : = ", "2\n"},
        {"Matrice B \n\n Inserisci il numero di righe : = ", "2\n"},
        {" Inserisci il numero di colonne : = ", "1\n"},
        {"valori separati da spazio.\n\n\t ", "0.625\n"},
        {" \r\t ", "0.76\n"},
        {"valori separati da spazio.\n\n\t ", "0.907\n"},
        {" \r\t ", "0.773\n"},
        {"dimensione 1 X 1\n\n\t1.15435\n" + MENU, "e\n"},
        {FINE, ""},
    };
    for (const auto& [invito, risposta] : passi) {
        ASSERT_TRUE(programma.attendi(invito)) << invito;
        programma.rispondi(risposta);
    }
    const Esito esito = programma.fine();
    EXPECT_EQ(esito.stato, 0);
}

// Standard input a file: the program leaves it right after the last byte it
// used, whatever it read ahead, and the command after it reads the rest.
TEST(Dialogo, IlRestoDelFileAChiLeggeDopo)
{
    const std::string lungo(200000, 'x');
    struct Caso {
        std::string file, uscita, resto;
    };
    for (const Caso& caso :
         {Caso{"e\nresto del file\n", MENU + FINE, "\nresto del file\n"},
          Caso{"t 1 1 7\ne resto",
               MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 1 X 1\n\n" + PAUSA + caricamento(1, 1) +
                   eco(1) + "\n\n La matrice trasposta della matrice inserita e' :\n\n\t 7\n" + MENU + FINE,
               " resto"},
          Caso{"e" + lungo, MENU + FINE, lungo}}) {
        const std::string nome = "/tmp/matrici-resto-" + std::to_string(getpid());
        std::ofstream(nome, std::ios::binary) << caso.file;
        Canali canali;
        canali.entrataDa = nome.c_str();
        canali.poi = "cat";
        const Esito esito = esegui("", {}, 0, canali);
        EXPECT_TRUE(esito.uscita == caso.uscita + caso.resto) << caso.file.substr(0, 20);
        EXPECT_EQ(esito.stato, 0);
        std::remove(nome.c_str());
    }
}

// Values as people and other tools write them: whole numbers, decimals,
// small values in exponent form as the program itself writes them, numpy's
// savetxt, a leading plus, a point with no digit after it, long digit runs.
std::string valore(int k, bool misto)
{
    const int x = (k * 7919) % 20001 - 10000;
    if (!misto)
        return std::to_string(x);
    char testo[64];
    switch (k % 8) {
    case 0:
        std::snprintf(testo, sizeof testo, "%d", x);
        break;
    case 1:
        std::snprintf(testo, sizeof testo, "%.2f", x / 100.0);
        break;
    case 2:
        std::snprintf(testo, sizeof testo, "%g", x * 1e-10);
        break;
    case 3:
        std::snprintf(testo, sizeof testo, "%.18e", x / 7.0);
        break;
    case 4:
        std::snprintf(testo, sizeof testo, "+%d.", x < 0 ? -x : x);
        break;
    case 5:
        std::snprintf(testo, sizeof testo, "%.25f", x / 3.0);
        break;
    case 6:
        std::snprintf(testo, sizeof testo, "%dE-3", x);
        break;
    default:
        std::snprintf(testo, sizeof testo, "%.1f", x / 10.0);
        break;
    }
    return testo;
}

// Read from a file or a pipe, many values are parsed at once, on every core
// (here on 1, 2 and 3 threads, whatever the machine); from a socket, one
// token at a time. All give the same bytes on both streams: with whole
// numbers and with every kind of value, with a clean matrix, with a dirty
// token among its values, and with the next matrix and the menu letter right
// after a matrix's last value. With every kind of value the text is over
// 2 MiB, and A alone over 1 MiB: a dirty token near A's end is in a block
// read after one taken whole.
TEST(Dialogo, DaUnFileComeDaUnTubo)
{
    constexpr int n = 300;
    struct Caso {
        bool misto;
        const char* sporco;
        int dove;
    };
    std::vector<Caso> casi;
    for (const bool misto : {false, true}) {
        for (const char* sporco : {"", "x", "1,5", "3e", "1e39", "2.5.1"}) {
            casi.push_back({misto, sporco, n * n / 2});
            if (misto && *sporco)
                casi.push_back({misto, sporco, n * n - 100});
        }
    }
    for (const auto& [misto, sporco, dove] : casi) {
        std::string ingresso = "s " + std::to_string(n) + " " + std::to_string(n) + "\n";
        for (int k = 0; k < 2 * n * n; ++k) {
            if (k == dove && *sporco)
                ingresso += std::string(sporco) + " ";
            ingresso += valore(k, misto);
            ingresso += k % 10 == 9 ? "\n" : k % 10 == 4 ? "\t" : " ";
        }
        ingresso += "e\n";
        const std::string nome = "/tmp/matrici-file-" + std::to_string(getpid());
        std::ofstream(nome, std::ios::binary) << ingresso;
        Canali daPresa;
        daPresa.entrataPresa = true;
        const Esito unoAllaVolta = esegui(ingresso, {}, 0, daPresa);
        EXPECT_EQ(unoAllaVolta.errori.empty(), !*sporco);
        EXPECT_EQ(unoAllaVolta.stato, 0);
        EXPECT_NE(unoAllaVolta.uscita.find("Risultato della somma delle matrici"), std::string::npos);
        for (const char* fili : {"MATRICI_FILI=1", "MATRICI_FILI=2", "MATRICI_FILI=3"}) {
            Canali daFile;
            daFile.entrataDa = nome.c_str();
            const Esito dalFile = esegui("", {fili}, 0, daFile);
            const Esito dalTubo = esegui(ingresso, {fili});
            for (const Esito* insieme : {&dalFile, &dalTubo}) {
                const std::string come = std::string(insieme == &dalFile ? "a file" : "a pipe") + ", " + fili +
                                         (misto ? ", every kind of value" : "") + ", with \"" + sporco + "\" at " +
                                         std::to_string(dove);
                EXPECT_TRUE(insieme->uscita == unoAllaVolta.uscita) << "standard output differs from " << come;
                EXPECT_EQ(insieme->errori, unoAllaVolta.errori) << come;
                EXPECT_EQ(insieme->stato, 0) << come;
            }
        }
        std::remove(nome.c_str());
    }
}

// A long matrix already waiting in a pipe is parsed on as many threads as
// MATRICI_FILI says, where the machine allows that many: a product of 250 x 250 by 250 x 1,
// too small a product and too small a result to share among threads, starts
// its threads only for reading. They stay until the program ends.
TEST(Dialogo, UnaMatriceLungaSuTantiFiliQuantiDetti)
{
    constexpr int n = 250;
    std::string ingresso = "p " + std::to_string(n) + " " + std::to_string(n) + " " + std::to_string(n) + " 1\n";
    for (int k = 0; k < n * n; ++k)
        ingresso += valore(k, true) + (k % 10 == 9 ? "\n" : " ");
    // B is all zeros, in many forms, so that every cell of the result is 0.
    const char* zeri[] = {"0", "-0.0", "0e5", "+.0", "0.000000000000000000000000"};
    for (int k = 0; k < n; ++k)
        ingresso += std::string(zeri[k % 5]) + " ";
    ASSERT_GT(ingresso.size(), std::size_t{1} << 19); // read in parts
    ASSERT_LT(ingresso.size(), std::size_t{1} << 20); // and all in the pipe at once
    for (const int fili : {1, 2, 3}) {
        Canali canali;
        canali.giaScritto = ingresso;
        Interlocutore programma({"MATRICI_FILI=" + std::to_string(fili)}, canali);
        ASSERT_TRUE(programma.attendi("\t0\n" + MENU)) << fili << " threads";
        const auto attesi = static_cast<int>(std::min(static_cast<unsigned>(fili), filiConsentiti()));
        // (ThreadSanitizer adds a thread of its own to a program that starts
        // one, and qemu-user one to every program.)
#ifdef __SANITIZE_THREAD__
        EXPECT_EQ(programma.fili(), attesi > 1 ? attesi + 1 : 1);
#elif defined(MATRICI_SOTTO_EMULATORE)
        EXPECT_EQ(programma.fili(), attesi + 1);
#else
        EXPECT_EQ(programma.fili(), attesi);
#endif
        programma.rispondi("e\n");
        EXPECT_EQ(programma.fine().stato, 0);
    }
}

} // namespace
#endif
