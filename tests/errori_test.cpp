// Input the dialogue cannot use: a token that is not a value is skipped with
// one line on standard error, the end of input ends the program, and a size
// that cannot be held sends the user back to the menu.
#include "processo.h"
#include "schermate.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <random>

namespace {

const std::string FINITO_A_CAPO = FINITO + "\n";
const std::string VIRGOLA = "; per i decimali usa il punto \".\" al posto della virgola";
const std::string ESPONENTE = "dopo la e dell'esponente servono delle cifre, per esempio 1e5";
const std::string FUORI = "il numero e' fuori dall'intervallo consentito (circa da -3.4e38 a 3.4e38)";

// What is said of a character that looks like another, after its code.
std::string somiglia(const std::string& codice, const std::string& come)
{
    return "; " + codice + " somiglia a \"" + come + "\" ma e' un altro carattere: scrivi \"" + come + "\"";
}
const std::string SPAZIO_SENZA_STACCO = "; <U+00A0> e' uno spazio che non separa i valori: scrivi uno spazio normale";

std::string scartato(const std::string& token, const std::string& motivo)
{
    return rigaScartato(token, motivo) + "\n";
}

// The word, at once, about a number taken from the front of a longer token.
std::string preso(const std::string& token, const std::string& numero, const std::string& perche)
{
    return "matrici: in \"" + token + "\" e' stato preso " + numero + ": " + perche + ".\n";
}
const std::string INTERA = "il numero di righe o di colonne e' un numero intero";
const std::string UN_PUNTO = "un numero ha un punto solo";
const std::string ALTRO = "quello che segue e' letto come un altro valore";

// The same about a decimal comma.
std::string conVirgola(const std::string& token, const std::string& numero, const std::string& proposta)
{
    return preso(token, numero, "per i decimali usa il punto, per esempio " + proposta);
}

// A session with rejected tokens, and its twin without them: the standard
// output of both is the same.
struct Rifiuto {
    const char* nome;
    std::string ingresso;
    std::string gemello;
    std::string errori;
};

std::ostream& operator<<(std::ostream& os, const Rifiuto& r)
{
    return os << r.nome;
}

const Rifiuto rifiuti[] = {
    {"parola_per_dimensione", "s abc 1 1 0.1 0.2 e", "s 1 1 0.1 0.2 e", scartato("abc", INTERO)},
    {"punteggiatura", "s 1 ?! 1 0.1 0.2 e", "s 1 1 0.1 0.2 e", scartato("?!", INTERO)},
    {"parola_intera_al_menu", "somma 1 1 0.1 0.2 e", "s 1 1 0.1 0.2 e", scartato("omma", INTERO)},
    {"virgola_attaccata", "y 1 1 2,5 3 e", "y 1 1 2 3 e",
     conVirgola("2,5", "2", "2.5") + scartato(",5", NUMERO + VIRGOLA + prossimo(1, 1))},
    {"virgola_in_un_valore_negativo", "t 1 2 -10,25 3 e", "t 1 2 -10 3 e",
     conVirgola("-10,25", "-10", "-10.25") + scartato(",25", NUMERO + VIRGOLA + prossimo(1, 2))},
    // No decimal comma: after a point or an exponent, or with no digit after it.
    {"virgola_dopo_un_decimale", "t 1 2 1.5,5 3 e", "t 1 2 1.5 3 e",
     preso("1.5,5", "1.5", ALTRO) + scartato(",5", NUMERO + VIRGOLA + prossimo(1, 2))},
    {"virgola_senza_cifre_dopo", "t 1 2 7, 3 e", "t 1 2 7 3 e",
     preso("7,", "7", ALTRO) + scartato(",", NUMERO + VIRGOLA + prossimo(1, 2))},
    {"virgola_in_una_dimensione", "t 1,5 1 4 e", "t 1 1 4 e",
     preso("1,5", "1", INTERA) + scartato(",5", INTERO + VIRGOLA)},
    {"decimale_per_dimensione", "t 2.5 1 1 4 e", "t 2 1 1 4 e", preso("2.5", "2", INTERA) + scartato(".5", INTERO)},
    // A number taken from the front of a token is said at once; the rest
    // is what the next read meets.
    {"lettere_dopo_una_dimensione", "t 3x 1 1 2 3 e", "t 3 1 1 2 3 e",
     preso("3x", "3", INTERA) + scartato("x", INTERO)},
    {"esponente_per_dimensione", "t 1e3 1 4 e", "t 1 1 4 e", preso("1e3", "1", INTERA) + scartato("e3", INTERO)},
    {"due_punti_in_un_valore", "t 1 2 1.5.25 e", "t 1 2 1.5 .25 e", preso("1.5.25", "1.5", UN_PUNTO)},
    {"un_meno_in_mezzo", "t 1 2 2-3 e", "t 1 2 2 -3 e", preso("2-3", "2", ALTRO)},
    {"segno_solo_e_poi_il_numero", "t 1 1 - 4 e", "t 1 1 4 e", scartato("-", NUMERO + prossimo(1, 1))},
    {"segno_staccato_in_una_dimensione", "t + 1 1 4 e", "t 1 1 4 e", scartato("+", INTERO)},
    {"punto_solo", "t 1 1 . 4 e", "t 1 1 4 e", scartato(".", NUMERO + prossimo(1, 1))},
    {"due_segni", "t 1 1 +-4 4 e", "t 1 1 4 e", scartato("+-4", NUMERO + prossimo(1, 1))},
    {"niente_inf_ne_nan", "t 1 1 inf nan 4 e", "t 1 1 4 e",
     scartato("inf", NUMERO + prossimo(1, 1)) + scartato("nan", NUMERO + prossimo(1, 1))},
    {"niente_esadecimali", "t 1 2 0x1p3 4 e", "t 1 2 0 4 e",
     preso("0x1p3", "0", ALTRO) + scartato("x1p3", NUMERO + prossimo(1, 2))},
    {"esponente_senza_cifre", "t 1 1 1e 4 e", "t 1 1 4 e", scartato("1e", ESPONENTE + prossimo(1, 1))},
    {"esponente_maiuscolo_senza_cifre", "t 1 1 2.5E 4 e", "t 1 1 4 e", scartato("2.5E", ESPONENTE + prossimo(1, 1))},
    {"esponente_con_segno_senza_cifre", "t 1 2 3e+ 4 -4e- 5 e", "t 1 2 4 5 e",
     scartato("3e+", ESPONENTE + prossimo(1, 1)) + scartato("-4e-", ESPONENTE + prossimo(1, 2))},
    {"esponente_vuoto_prima_di_una_lettera", "t 1 1 1ex 4 e", "t 1 1 4 e", scartato("1ex", ESPONENTE + prossimo(1, 1))},
    {"intero_troppo_grande", "s 2147483648 1 1 0.1 0.2 e", "s 1 1 0.1 0.2 e",
     scartato("2147483648", "il numero e' troppo grande (al massimo 2147483647)")},
    {"dimensione_negativa", "s -2 1 1 0.1 0.2 e", "s 1 1 0.1 0.2 e",
     scartato("-2", "il numero di righe o di colonne deve essere 0 o maggiore")},
    // Inside a matrix the line names the element the next value fills, in
    // each matrix of each operation.
    {"nella_matrice_a_della_somma", "s 1 2 1 ? 2 3 4 e", "s 1 2 1 2 3 4 e",
     scartato("?", NUMERO + prossimo(1, 2, "A"))},
    {"nella_matrice_b_della_somma", "s 2 3 1 2 3 4 5 6 1 2 3 4 x 6 7 e", "s 2 3 1 2 3 4 5 6 1 2 3 4 6 7 e",
     scartato("x", NUMERO + prossimo(2, 2, "B"))},
    {"nella_matrice_a_del_prodotto", "p 2 1 1 1 1 - 2 3 e", "p 2 1 1 1 1 2 3 e",
     scartato("-", NUMERO + prossimo(2, 1, "A"))},
    {"nella_matrice_b_del_prodotto", "p 1 2 2 1 1 2 3 y 4 e", "p 1 2 2 1 1 2 3 4 e",
     scartato("y", NUMERO + prossimo(2, 1, "B"))},
    {"nella_matrice_del_prodotto_per_uno_scalare", "y 2 1 3 5 q 6 e", "y 2 1 3 5 6 e",
     scartato("q", NUMERO + prossimo(2, 1))},
    {"nella_matrice_da_trasporre", "t 2 2 1 2 3 ? 4 e", "t 2 2 1 2 3 4 e", scartato("?", NUMERO + prossimo(2, 2))},
    {"lo_scalare_non_e_in_una_matrice", "y 1 1 ? 3 5 e", "y 1 1 3 5 e", scartato("?", NUMERO)},
    {"decimale_fuori_intervallo", "t 1 1 1e39 -1e39 5 e", "t 1 1 5 e",
     scartato("1e39", FUORI + prossimo(1, 1)) + scartato("-1e39", FUORI + prossimo(1, 1))},
    {"caratteri_di_controllo_citati", "t 1 1 \x1b[2J 5 e", "t 1 1 5 e", scartato("\\x1b[2J", NUMERO + prossimo(1, 1))},
    // Characters that look like others, as web pages and word processors
    // give them: quoted by their codes and named.
    {"spazio_che_non_separa",
     "t 1 2 1\xc2\xa0"
     "2 3 e",
     "t 1 2 1 3 e",
     preso("1<U+00A0>2", "1", ALTRO + SPAZIO_SENZA_STACCO) +
         scartato("<U+00A0>2", NUMERO + SPAZIO_SENZA_STACCO + prossimo(1, 2))},
    {"segno_meno_tipografico",
     "t 1 1 \xe2\x88\x92"
     "4 5 e",
     "t 1 1 5 e", scartato("<U+2212>4", NUMERO + somiglia("<U+2212>", "-") + prossimo(1, 1))},
    {"trattino_tra_due_numeri",
     "t 1 2 3\xe2\x80\x93"
     "5 6 e",
     "t 1 2 3 6 e",
     preso("3<U+2013>5", "3", ALTRO + somiglia("<U+2013>", "-")) +
         scartato("<U+2013>5", NUMERO + somiglia("<U+2013>", "-") + prossimo(1, 2))},
    {"cifre_larghe_in_una_dimensione", "t \xef\xbc\x92\xef\xbc\x90 1 1 4 e", "t 1 1 4 e",
     scartato("<U+FF12><U+FF10>", INTERO + somiglia("<U+FF12>", "2"))},
    {"spazio_stretto_e_punto_largo",
     "t 1 1 \xe2\x80\xaf"
     "2\xef\xbc\x8e"
     "5 4 e",
     "t 1 1 4 e",
     scartato("<U+202F>2<U+FF0E>5",
              NUMERO + "; <U+202F> e' uno spazio che non separa i valori: scrivi uno spazio normale" + prossimo(1, 1))},
    {"token_lungo_citato_in_parte", "t 1 1 " + std::string(100, 'x') + " 5 e", "t 1 1 5 e",
     scartato(std::string(40, 'x') + "...", NUMERO + prossimo(1, 1))},
    {"numero_troppo_lungo", "t 1 1 " + std::string(70000, '1') + " 5 e", "t 1 1 5 e",
     scartato(std::string(40, '1') + "...", "il valore e' troppo lungo" + prossimo(1, 1))},
};

class Rifiuti : public testing::TestWithParam<Rifiuto> {};

TEST_P(Rifiuti, ScartaIlTokenESpiegaPerche)
{
    const Rifiuto& r = GetParam();
    const Esito esito = esegui(r.ingresso);
    const Esito gemello = esegui(r.gemello);
    EXPECT_EQ(gemello.errori, "");
    EXPECT_EQ(esito.uscita, gemello.uscita);
    EXPECT_EQ(esito.errori, r.errori);
    EXPECT_EQ(esito.stato, 0);
}

// Whatever pieces the input comes in, from a writer that gives a byte at a
// time or a few, every byte said is the same as when it all comes at once.
TEST_P(Rifiuti, UgualeAPezzi)
{
    const Rifiuto& r = GetParam();
    if (r.ingresso.size() > 1000)
        GTEST_SKIP() << "too long to write a byte at a time";
    const Esito tutto = esegui(r.ingresso);
    for (const bool aCaso : {false, true}) {
        Canali canali;
        canali.pezzi = aCaso ? 5 : 1;
        canali.pezziACaso = aCaso;
        const Esito aPezzi = esegui(r.ingresso, {}, 0, canali);
        const char* come = aCaso ? "in random pieces" : "a byte at a time";
        EXPECT_EQ(aPezzi.uscita, tutto.uscita) << come;
        EXPECT_EQ(aPezzi.errori, r.errori) << come;
        EXPECT_EQ(aPezzi.stato, 0) << come;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabella, Rifiuti, testing::ValuesIn(rifiuti),
                         [](const auto& info) { return std::string(info.param.nome); });

// Sessions whose expected output is written out whole: the end of input, and
// sizes that cannot be held.
struct Caso {
    const char* nome;
    std::string ingresso;
    std::string uscita;
    std::string errori;
    int stato;
};

std::ostream& operator<<(std::ostream& os, const Caso& c)
{
    return os << c.nome;
}

const std::string VERRA_1X2 = "\n\n Verra' creata una matrice 1 X 2\n\n";

const Caso casi[] = {
    {"fine_input_nelle_dimensioni", "s 2", MENU + SOMMA_DIMENSIONI, FINITO_A_CAPO, 1},
    {"fine_input_nelle_dimensioni_di_B", "p 1 1 1\n", MENU + PRODOTTO_DIMENSIONI, FINITO_A_CAPO, 1},
    {"fine_input_allo_scalare", "y 1 2",
     MENU + SCALARE_DIMENSIONI + VERRA_1X2 + "\n\n Inserisci il valore del numero scalare : = ", FINITO_A_CAPO, 1},
    {"fine_input_negli_elementi", "t 1 2 5",
     MENU + TRASPOSTA_DIMENSIONI + VERRA_1X2 + PAUSA + caricamento(1, 2) + eco(1) + "\t ", FINITO_A_CAPO, 1},
    {"fine_input_dopo_un_rifiuto", "t 1 1 abc",
     MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 1 X 1\n\n" + PAUSA +
         "\n\n\tCaricamento dei valori nella matrice 1 X 1 : \n"
         "\n\n per ogni riga inserire 1 valori separati da spazio.\n\n\t ",
     scartato("abc", NUMERO + prossimo(1, 1)) + FINITO_A_CAPO, 1},
    {"somma_troppo_grande", "s 50000 50000 e",
     MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 50000 X 50000\n\n\n\n" + PAUSA + PAUSA + MENU + FINE,
     "matrici: una matrice 50000 X 50000 non si puo' creare: ha piu' di 2147483647 elementi.\n", 0},
    {"risultato_del_prodotto_troppo_grande", "p 100000 0 0 100000 e", MENU + PRODOTTO_DIMENSIONI + PAUSA + MENU + FINE,
     "matrici: una matrice 100000 X 100000 non si puo' creare: ha piu' di 2147483647 elementi.\n", 0},
    {"scalare_troppo_grande", "y 65536 65536 e",
     MENU + SCALARE_DIMENSIONI + "\n\n Verra' creata una matrice 65536 X 65536\n\n" + PAUSA + MENU + FINE,
     "matrici: una matrice 65536 X 65536 non si puo' creare: ha piu' di 2147483647 elementi.\n", 0},
    {"trasposta_troppo_grande", "t 2147483647 2 e",
     MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 2147483647 X 2\n\n" + PAUSA + MENU + FINE,
     "matrici: una matrice 2147483647 X 2 non si puo' creare: ha piu' di 2147483647 elementi.\n", 0},
    {"numeri_minuscoli_accettati", "t 1 2 1e-50 1e-40 e",
     MENU + TRASPOSTA_DIMENSIONI + VERRA_1X2 + PAUSA + caricamento(1, 2) + eco(2) +
         "\n\n La matrice trasposta della matrice inserita e' :\n\n"
         "\t 0\n\t 9.99995e-41\n" +
         MENU + FINE,
     "", 0},
};

class Casi : public testing::TestWithParam<Caso> {};

TEST_P(Casi, FinisceComeDetto)
{
    const Caso& c = GetParam();
    const Esito esito = esegui(c.ingresso);
    EXPECT_EQ(esito.uscita, c.uscita);
    EXPECT_EQ(esito.errori, c.errori);
    EXPECT_EQ(esito.stato, c.stato);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Casi, testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.nome); });

// Storage the system will not give: the same answer as for a size too large.
// (AddressSanitizer and ThreadSanitizer need more address space than such a
// limit leaves, and Wine runs the program inside a process of its own.)
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && !defined(MATRICI_SU_WINE)
TEST(Memoria, InsufficientePerLaMatrice)
{
#ifdef MATRICI_SOTTO_EMULATORE
    GTEST_SKIP() << "qemu-user cannot run the program within an address space this small";
#endif
    const Esito esito = esegui("t 20000 20000 e", {}, 300000);
    EXPECT_EQ(esito.uscita,
              MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 20000 X 20000\n\n" + PAUSA + MENU + FINE);
    EXPECT_EQ(esito.errori, "matrici: una matrice 20000 X 20000 non si puo' creare: memoria insufficiente.\n");
    EXPECT_EQ(esito.stato, 0);
}
#endif

// A matrix of fewer elements than an int counts can still have more bytes
// than a 32-bit address spans: it is refused there before any value is read,
// as a matrix is for want of memory. With 64-bit addresses the same sizes are
// held against the memory the process has: here an address space of 6 GiB,
// where 4 GiB are taken and 8 GiB are not.
TEST(Memoria, OltreLoSpazioDegliIndirizzi)
{
    constexpr bool indirizzi32 = sizeof(void*) < 8;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(MATRICI_SU_WINE) ||                       \
    defined(MATRICI_SOTTO_EMULATORE)
    if (!indirizzi32)
        GTEST_SKIP() << "the sanitizers, Wine and qemu-user need more address space than the limit leaves";
#endif
    const long limite = indirizzi32 ? 0 : 6L * 1024 * 1024;
    const auto troppa = [](const char* matrice) {
        return std::string("matrici: una matrice ") + matrice + " non si puo' creare: memoria insufficiente.\n";
    };
    const Esito quattro = esegui("t 32768 32768 e", {}, limite);
    const std::string quattroChiesti =
        MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 32768 X 32768\n\n" + PAUSA;
    if (indirizzi32) {
        EXPECT_EQ(quattro.uscita, quattroChiesti + MENU + FINE);
        EXPECT_EQ(quattro.errori, troppa("32768 X 32768"));
        EXPECT_EQ(quattro.stato, 0);
    } else {
        EXPECT_EQ(quattro.uscita, quattroChiesti + caricamento(32768, 32768) + "\t ");
        EXPECT_EQ(quattro.errori, scartato("e", NUMERO + prossimo(1, 1)) + FINITO_A_CAPO);
        EXPECT_EQ(quattro.stato, 1);
    }
    const Esito otto = esegui("t 2147483647 1 e", {}, limite);
    EXPECT_EQ(otto.uscita,
              MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 2147483647 X 1\n\n" + PAUSA + MENU + FINE);
    EXPECT_EQ(otto.errori, troppa("2147483647 X 1"));
    EXPECT_EQ(otto.stato, 0);
}

// A memory cgroup of its own for the program, where the tests may make one
// (as root, with cgroup v2 or v1's memory controller); removed at the end.
class Gruppo {
public:
    explicit Gruppo(std::uint64_t limite)
    {
        const std::string nome = "/matrici-prova-" + std::to_string(getpid());
        for (const auto& [base, file] : {std::pair<std::string, std::string>{"/sys/fs/cgroup", "memory.max"},
                                         {"/sys/fs/cgroup/memory", "memory.limit_in_bytes"}}) {
            if (access((base + "/" + file).c_str(), F_OK) != 0 &&
                access((base + "/cgroup.controllers").c_str(), F_OK) != 0)
                continue;
            if (mkdir((base + nome).c_str(), 0755) != 0)
                continue;
            std::ofstream(base + nome + "/" + file) << limite << "\n";
            std::ifstream scritto(base + nome + "/" + file);
            std::uint64_t letto = 0;
            if (scritto >> letto && letto <= limite) {
                cartella_ = base + nome;
                return;
            }
            rmdir((base + nome).c_str());
        }
    }
    ~Gruppo()
    {
        if (!cartella_.empty())
            rmdir(cartella_.c_str());
    }
    const std::string& cartella() const { return cartella_; }

private:
    std::string cartella_;
};

// In a memory cgroup of 300 MB the kernel lends more than it will give: three
// matrices of 144 MB are refused before any value is read, and a small
// operation still goes on.
#ifndef MATRICI_SU_WINE
TEST(Memoria, IlLimiteDelGruppoRifiutaPrimaDeiValori)
{
    const Gruppo gruppo(300 * 1000 * 1000);
    if (gruppo.cartella().empty())
        GTEST_SKIP() << "no memory cgroup can be made here (not root, or no memory controller)";
    Canali canali;
    canali.gruppo = gruppo.cartella();
    const Esito esito = esegui("s 6000 6000 t 1 1 5 e", {}, 0, canali);
    EXPECT_EQ(esito.uscita, MENU + SOMMA_DIMENSIONI + "\n\n Verranno create due matrici 6000 X 6000\n\n\n\n" + PAUSA +
                                PAUSA + MENU + TRASPOSTA_DIMENSIONI + "\n\n Verra' creata una matrice 1 X 1\n\n" +
                                PAUSA + caricamento(1, 1) + eco(1) +
                                "\n\n La matrice trasposta della matrice inserita e' :\n\n\t 5\n" + MENU + FINE);
    EXPECT_EQ(esito.errori, "matrici: una matrice 6000 X 6000 non si puo' creare: memoria insufficiente.\n");
    EXPECT_EQ(esito.stato, 0);
}
#endif

// Standard streams the system will not serve: nothing is reported as a
// success that was not one. (Under Wine these are Windows handles of
// another kind, and no signal ends a process.)
#ifndef MATRICI_SU_WINE
struct CanaleGuasto {
    const char* nome;
    Canali canali;
    std::string uscita;
    std::string errori;
    int stato;
    int segnale;
};

std::ostream& operator<<(std::ostream& os, const CanaleGuasto& c)
{
    return os << c.nome;
}

using Uscita = Canali::Uscita;
const std::string NON_SI_SCRIVE = "matrici: non si puo' scrivere lo standard output: ";

const CanaleGuasto guasti[] = {
    {"uscita_piena", {Uscita::devFull}, "", NON_SI_SCRIVE + "spazio esaurito sul dispositivo (ENOSPC).\n", 1, 0},
    {"uscita_chiusa", {Uscita::chiusa}, "", NON_SI_SCRIVE + "il canale e' chiuso (EBADF).\n", 1, 0},
    {"errore_senza_parole",
     {Uscita::presaSenzaCapo},
     "",
     NON_SI_SCRIVE + "errore di sistema numero " + std::to_string(ENOTCONN) + ".\n",
     1,
     0},
    {"lettore_andato_via", {Uscita::lettoreAndato}, "", "", -1, SIGPIPE},
    {"ingresso_cartella",
     {Uscita::tubo, "/"},
     MENU,
     "matrici: non si puo' leggere lo standard input: e' una cartella (EISDIR).\n",
     1,
     0},
};

class Guasti : public testing::TestWithParam<CanaleGuasto> {};

TEST_P(Guasti, FinisceConUnErrore)
{
    const CanaleGuasto& c = GetParam();
    const Esito esito = esegui("s 1 1 1 2 e", {}, 0, c.canali);
    EXPECT_EQ(esito.uscita, c.uscita);
    EXPECT_EQ(esito.errori, c.errori);
    EXPECT_EQ(esito.stato, c.stato);
    EXPECT_EQ(esito.segnale, c.segnale);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Guasti, testing::ValuesIn(guasti),
                         [](const auto& info) { return std::string(info.param.nome); });

// A reader that goes away in the middle of a large result, while the other
// threads are formatting the parts after the one being written out: the
// program ends by SIGPIPE all the same, with nothing on standard error.
TEST(Guasti, IlLettoreSeNeVaAMetaDiUnaTabellaGrande)
{
    std::string ingresso = "t 730 720\n";
    for (int k = 0; k < 730 * 720; ++k)
        ingresso += std::to_string(k % 1000) + " ";
    ingresso += "e\n";
    for (const char* fili : {"MATRICI_FILI=1", "MATRICI_FILI=3"}) {
        Canali canali;
        canali.lettiPrimaDiAndare = 3000000; // the echo of the values is 2.1 MB, the result 2.6 MB
        const Esito esito = esegui(ingresso, {fili}, 0, canali);
        EXPECT_EQ(esito.errori, "") << fili;
        EXPECT_EQ(esito.segnale, SIGPIPE) << fili;
    }
}
#endif

// Rejected tokens scattered before the values of real sessions leave their
// standard output as it is. Each session is a list of tokens; the menu
// letters take no junk, since any character is a choice there.
TEST(Rifiuti, NonCambianoLUscitaDiUnaSessione)
{
    const std::vector<std::vector<std::string>> sessioni = {
        {"s", "2", "2", "1", "2", "3", "4", "0.5", "-1", "1e3", "7", "e"},
        {"p", "2", "3", "3", "1", "1", "2", "3", "4", "5", "6", "-1", "0.5", "2", "e"},
        {"y", "2", "3", "-2.5", "1", "2", "3", "4", "5", "6", "t", "1", "3", "9", "8", "7", "e"},
    };
    const std::vector<std::string> scarti = {"abc", "?", "-", "+", ".", "1e39", ",5", "x9", "e5"};
    std::mt19937 caso(12345);
    for (const auto& sessione : sessioni) {
        std::string pulito, sporco, errori;
        for (const auto& token : sessione) {
            const bool lettera = token.size() == 1 && std::isalpha(static_cast<unsigned char>(token[0]));
            if (!lettera && caso() % 2 == 0) {
                const std::string& scarto = scarti[caso() % scarti.size()];
                sporco += scarto + (caso() % 2 ? "\n" : " ");
            }
            pulito += token + " ";
            sporco += token + (caso() % 3 ? " " : "\n");
        }
        const Esito atteso = esegui(pulito);
        const Esito esito = esegui(sporco);
        ASSERT_EQ(atteso.errori, "") << pulito;
        EXPECT_EQ(esito.uscita, atteso.uscita) << sporco;
        EXPECT_NE(esito.errori, "") << sporco;
        EXPECT_EQ(esito.stato, 0);
    }
}

} // namespace
