// Many values parsed at once, in place and in parts on several threads,
// against the same text read one token at a time: the same values, up to the
// same token, for every kind of token and wherever a part's boundary or a
// token the plain reader must see may fall.
#include "../src/io/conta_token.h"
#include "../src/io/decimali_insieme.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Every kind of value the reader takes, as people and other tools write them.
std::string buono(std::mt19937& caso)
{
    char testo[64];
    const double x = static_cast<double>(static_cast<int>(caso() % 2000001) - 1000000) / 9973.0;
    switch (caso() % 10) {
    case 0:
        std::snprintf(testo, sizeof testo, "%d", static_cast<int>(caso() % 2000) - 1000);
        break;
    case 1:
        std::snprintf(testo, sizeof testo, "%.1f", x);
        break;
    case 2:
        std::snprintf(testo, sizeof testo, "%.6g", x * 1e-9);
        break; // -3.45728e-08
    case 3:
        std::snprintf(testo, sizeof testo, "%.18e", x);
        break; // numpy's savetxt
    case 4:
        std::snprintf(testo, sizeof testo, "+%.3f", x < 0 ? -x : x);
        break;
    case 5:
        std::snprintf(testo, sizeof testo, "%d.", static_cast<int>(caso() % 100));
        break;
    case 6:
        std::snprintf(testo, sizeof testo, ".%u", static_cast<unsigned>(caso() % 1000));
        break;
    case 7:
        std::snprintf(testo, sizeof testo, "%.30f", x);
        break; // more digits than a mantissa
    case 8:
        std::snprintf(testo, sizeof testo, "%.3fE%d", x, static_cast<int>(caso() % 70) - 35);
        break;
    default:
        std::snprintf(testo, sizeof testo, "%.4g", x);
        break;
    }
    return testo;
}

// What the plain reader refuses or warns about: the quick way must leave it.
const std::string sporchi[] = {"abc",
                               "1,5",
                               "2e",
                               "1e39",
                               "1.5.5",
                               "2-3",
                               "3x",
                               "-",
                               "1\xc2\xa0"
                               "2",
                               "\xe2\x80\x83"};
// Every kind of white space, the common ones most often.
const std::string spazi[] = {" ", " ", " ", "\n", "\t", "\r\n", "  ", "\v", "\f", " \t\r\n"};

struct Testo {
    std::string testo;
    std::vector<std::string> token;
    std::vector<std::size_t> fini;     // where each token ends
    std::vector<std::uint32_t> valori; // strtof's, bit for bit
};

// `quanti` good tokens.
Testo scrivi(std::size_t quanti, unsigned seme)
{
    std::mt19937 caso(seme);
    Testo t;
    for (std::size_t k = 0; k < quanti; ++k) {
        t.token.push_back(buono(caso));
        t.testo += t.token.back();
        t.fini.push_back(t.testo.size());
        t.testo += spazi[caso() % std::size(spazi)];
        t.valori.push_back(std::bit_cast<std::uint32_t>(std::strtof(t.token.back().c_str(), nullptr)));
    }
    return t;
}

// The same text with token `dove` replaced by `sporco`.
Testo conSporco(Testo t, std::size_t dove, const std::string& sporco)
{
    const std::size_t da = t.fini[dove] - t.token[dove].size();
    t.testo.replace(da, t.token[dove].size(), sporco);
    for (std::size_t k = dove; k < t.fini.size(); ++k)
        t.fini[k] = t.fini[k] - t.token[dove].size() + sporco.size();
    t.token[dove] = sporco;
    return t;
}

// Reads `t` on 1, 2, 3 and 7 threads and checks it against strtof, token by
// token, up to `attesi` values.
void confronta(const Testo& t, std::size_t quanti, std::size_t attesi, const std::string& quale,
               Ripartizione ripartizione = {})
{
    for (unsigned fili : {1u, 2u, 3u, 7u}) {
        std::vector<float> valori(quanti, -1.0f);
        const char* ripresa = nullptr;
        const char* inizio = t.testo.data();
        const char* fine = inizio + t.testo.size();
        const std::size_t presi =
            decimaliInsieme(inizio, fine, fine, valori.data(), quanti, fili, ripresa, ripartizione);
        ASSERT_EQ(presi, attesi) << quale << " on " << fili << " threads, stopped before \""
                                 << (presi < t.token.size() ? t.token[presi] : "") << "\"";
        for (std::size_t k = 0; k < presi; ++k)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(valori[k]), t.valori[k])
                << t.token[k] << ", value " << k << " of " << quale << " on " << fili << " threads";
        EXPECT_EQ(ripresa, presi ? inizio + t.fini[presi - 1] : inizio) << quale << " on " << fili << " threads";
    }
}

// Long enough that most of it is read in parts on every thread asked for.
constexpr std::size_t molti = 60000;

TEST(Insieme, OgniGenereDiValoreComeUnTokenAllaVolta)
{
    const Testo t = scrivi(molti, 1);
    ASSERT_GT(t.testo.size(), std::size_t{1} << 19);
    confronta(t, molti, molti, "all clean");
    // The matrix ends before the text: first, early, in the middle, last.
    for (std::size_t quanti : {std::size_t{1}, std::size_t{5000}, molti / 2 + 7, molti - 1})
        confronta(t, quanti, quanti, "a matrix of " + std::to_string(quanti));
}

// A token the plain reader must see, first, last, near where the text is
// first shared among threads, and at random places, which fall first, last
// and inside parts of every size.
TEST(Insieme, UnTokenDaLasciareFermaLaLetturaLi)
{
    std::mt19937 caso(7);
    std::vector<std::size_t> posti = {0, 1, molti - 1};
    for (std::size_t k = 0; k < 40; ++k)
        posti.push_back(caso() % molti);
    for (std::size_t k = 8000; k < 12000; k += 997) // about 64 KiB in
        posti.push_back(k);
    const Testo pulito = scrivi(molti, 2);
    for (const std::size_t dove : posti) {
        const std::string& sporco = sporchi[caso() % std::size(sporchi)];
        const Testo t = conSporco(pulito, dove, sporco);
        confronta(t, molti, dove, "\"" + sporco + "\" at " + std::to_string(dove));
        // Past the end of the matrix it stops nothing.
        if (dove > 0)
            confronta(t, dove, dove, "\"" + sporco + "\" after a matrix of " + std::to_string(dove));
    }
}

// Parts of a few tokens each: a token to leave at every place, so that it is
// the first of a part, its last, the first after the text read alone, and in
// every place between; and a matrix that ends at every place.
TEST(Insieme, InPartiPiccoleOgniPosto)
{
    constexpr std::size_t pochi = 300;
    const Testo pulito = scrivi(pochi, 3);
    // (And with no text read alone, as a block is read that follows one
    // taken whole.)
    for (const Ripartizione piccola : {Ripartizione{100, 40}, Ripartizione{0, 40}}) {
        for (std::size_t dove = 0; dove < pochi; ++dove) {
            const std::string come = " (" + std::to_string(piccola.daSolo) + " bytes alone)";
            confronta(conSporco(pulito, dove, sporchi[dove % std::size(sporchi)]), pochi, dove,
                      "\"" + sporchi[dove % std::size(sporchi)] + "\" at " + std::to_string(dove) + come, piccola);
            confronta(pulito, dove, dove, "a matrix of " + std::to_string(dove) + come, piccola);
        }
    }
}

// The count of tokens that places each part's values, eight bytes at a
// time, against the characters' own definition of white space, counted by
// hand: every byte value beside every other, in every lane of a word and
// in the bytes after the last whole word.
TEST(Insieme, ContaITokenComeLiSeparaLoSpazio)
{
    const std::string spazi = " \t\n\v\f\r";
    for (unsigned primo = 0; primo < 256; ++primo)
        for (unsigned secondo = 0; secondo < 256; secondo += 3)
            for (std::size_t dove = 1; dove < 12; ++dove) {
                std::string testo(20, 'x');
                testo[0] = ' ';
                for (std::size_t k = 1; k < testo.size(); k += 4)
                    testo[k] = spazi[k % spazi.size()];
                testo[dove] = static_cast<char>(primo);
                testo[dove + 1] = static_cast<char>(secondo);
                for (std::size_t lunghezza : {dove + 1, dove + 2, testo.size()}) {
                    std::size_t attesi = 0;
                    for (std::size_t k = 1; k < lunghezza; ++k)
                        attesi +=
                            spazi.find(testo[k]) == std::string::npos && spazi.find(testo[k - 1]) != std::string::npos;
                    ASSERT_EQ(contaToken(testo.data(), testo.data() + lunghezza), attesi)
                        << "bytes " << primo << ", " << secondo << " at " << dove << ", " << lunghezza << " bytes";
                }
            }
}

} // namespace
