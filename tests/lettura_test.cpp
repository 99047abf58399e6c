// The reader's conversion of decimals, bit for bit against the C library's,
// over the many short numbers that take its quick way and the edges of it.
#include "../src/io/dialogo.h"
#include "../src/io/decimale_comune.h"
#include "../src/io/decimale_sedici.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string testo;
std::size_t dato = 0;

long daTesto(char* dove, std::size_t posto)
{
    const std::size_t quanti = std::min(posto, testo.size() - dato);
    std::memcpy(dove, testo.data() + dato, quanti);
    dato += quanti;
    return static_cast<long>(quanti);
}

TEST(Lettura, DecimaliComeStrtof)
{
    std::vector<std::string> valori = {
        "16777216", "16777217", "16777218", "-16777217", "1677721.7", "0.16777217", "16777215e10",
        "16777217e10", "1e10", "1e11", "1e-10", "1e-11", "9999999999", "0.0000000001", "1.5e-10",
        "3.4028235e38", "7e-46", "-0", "0.000", "00000000000000000000001", "1.00000000000000000000001",
        "123456789012345678901234567890", "0.1", "0.2", "0.3", "8388609e-10", "33554431e-3",
    };
    std::mt19937_64 caso(20261216);
    for (int k = 0; k < 200000; ++k) {
        const std::string cifre = std::to_string(caso() % (k % 2 ? 100000000u : 20000000u));
        const std::size_t punto = caso() % (cifre.size() + 1);
        std::string numero(caso() % 2 ? "-" : "");
        numero.append(cifre, 0, punto);
        if (caso() % 2)
            numero += '.';
        numero.append(cifre, punto);
        if (caso() % 3 == 0) {
            numero += 'e';
            numero += std::to_string(static_cast<int>(caso() % 25) - 12);
        }
        valori.push_back(numero);
    }
    for (const auto& v : valori)
        testo += v + " ";
    leggiDa(daTesto);
    for (const auto& v : valori) {
        float letto = 0;
        leggiDecimale(letto);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(letto), std::bit_cast<std::uint32_t>(std::strtof(v.c_str(), nullptr)))
            << v;
    }
}

// The quick way on its own: wherever it takes a token it gives strtof's
// value and stops at the white space after it, which must lie inside the
// text it is given; what it leaves is what the plain way must refuse or warn
// about (a comma, an exponent marker without digits, a value beyond the
// range, a letter), or a token too long or cut by the end of the text.
TEST(Lettura, LaViaVeloceComeStrtofOLasciaStare)
{
    struct Caso {
        std::string token;
        bool presa;
    };
    const Caso casi[] = {
        {"0", true}, {"-0", true}, {"+5", true}, {"1.", true}, {".5", true}, {"007", true},
        {"16777216", true}, {"16777217", true}, {"1677721.6", true}, {"1e10", true}, {"1e11", true},
        {"1E-10", true}, {"1e-11", true}, {"2.5e+3", true}, {"1234567890123456789", true},
        {"12345678901234567890", true}, {"0.0000000001", true}, {"0.00000000001", true},
        {"1e", false}, {"1e+", false}, {"1e0005", true}, {"1,5", false}, {"0x1", false},
        {".", false}, {"-", false}, {"+.e5", false}, {"abc", false}, {"1.5.5", false}, {"2-3", false},
        {"999999999999999999999999999999999999999999999999999999999999999999999999", false},
        {"1e39", false}, {"-3.5e38", false}, {"3.4e38", true}, {"1e-50", true}, {"-1e-40", true},
        // What other tools and the program itself write.
        {"-7.312715117751974958e+01", true}, {"-3.45728e-06", true}, {"1e+06", true}, {"+.5E-3", true},
        {"0.1000000000000000055511151231257827021181583404541015625", true},
        // Runs of digits around eight, the most the sixteen-byte way takes.
        {"1234567.", true}, {"0.12345678", true}, {"12345678.5", true}, {"00000000000000001", true},
        {"-00000000.00000001", true}, {"1.0000000000000000", true}, {"9999999e-3", true},
        // As long as the quick way reads, and longer.
        {std::string(1023, '7'), false}, {std::string(1022, '7'), false}, {"0." + std::string(1019, '3'), true},
        {std::string(2000, '1'), false},
    };
    const std::string dopo(100, ' ');
    for (const Caso& caso : casi) {
        const std::string testo = "  " + caso.token + dopo;
        const std::string nome = caso.token.substr(0, 40);
        const char* const finito = testo.data() + 2 + caso.token.size();
        float numero = 12345.0f;
        const char* fine = decimaleComune(testo.data(), testo.data() + testo.size(), numero);
        EXPECT_EQ(fine != nullptr, caso.presa) << nome;
        if (fine) {
            EXPECT_EQ(fine, finito) << nome;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(numero),
                      std::bit_cast<std::uint32_t>(std::strtof(caso.token.c_str(), nullptr)))
                << nome;
        }
        // One white space after it is enough; none is not: more text may
        // make the token longer.
        float vicino = 12345.0f;
        EXPECT_EQ(decimaleComune(testo.data(), finito + 1, vicino), fine) << nome;
        if (fine) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(vicino), std::bit_cast<std::uint32_t>(numero)) << nome;
        }
        EXPECT_EQ(decimaleComune(testo.data(), finito, vicino), nullptr) << nome;
    }
}

// The shortest tokens, sixteen bytes at a time: every kind of white space
// before and after, tokens that end inside the sixteen bytes or past them,
// signs, points, and a stray character now and then. Wherever it takes a
// token it gives strtof's value and stops right after it; where the
// processor has the instructions, it takes every plain decimal that ends
// inside the sixteen bytes with at most eight digits each side of the point
// and digits up to 2^24.
TEST(Lettura, SediciByteAllaVoltaComeStrtof)
{
    const std::string bianchi = " \t\n\v\f\r";
    const std::string altri = "-+.e,x";
    std::mt19937 caso(16);
    auto cifre = [&caso] {
        std::string scritte;
        for (int n = static_cast<int>(caso() % 10); n > 0; --n)
            scritte += static_cast<char>('0' + caso() % 10);
        return scritte;
    };
    for (int k = 0; k < 300000; ++k) {
        std::string prima(caso() % 17, ' ');
        for (char& c : prima)
            c = bianchi[caso() % bianchi.size()];
        const std::string segno = caso() % 4 == 0 ? "" : caso() % 2 ? "-" : "+";
        const std::string intere = cifre(), decimali = cifre();
        const bool punto = caso() % 2;
        std::string token = segno + intere + (punto ? "." : "") + decimali;
        const bool intatto = caso() % 10 != 0;
        if (!intatto)
            token.insert(caso() % (token.size() + 1), 1, altri[caso() % altri.size()]);
        const std::string testo = prima + token + bianchi[caso() % bianchi.size()] + std::string(32, ' ');
        float numero = 12345.0f;
        const char* fine = decimaleBreve(testo.data(), numero);
        if (fine) {
            ASSERT_EQ(fine, testo.data() + prima.size() + token.size()) << '"' << testo << '"';
            ASSERT_EQ(std::bit_cast<std::uint32_t>(numero), std::bit_cast<std::uint32_t>(std::strtof(token.c_str(), nullptr)))
                << token;
        }
#ifdef __SSE2__
        if (intatto) {
            // Without a point, all the digits are before it.
            const std::string prime = punto ? intere : intere + decimali, dopo = punto ? decimali : "";
            const bool daPrendere = !(prime + dopo).empty() && prime.size() <= 8 && dopo.size() <= 8 &&
                                    prima.size() + token.size() < 16 && std::stoull(prime + dopo) <= (1u << 24);
            ASSERT_EQ(fine != nullptr, daPrendere) << '"' << testo << '"';
        }
#endif
    }
}

} // namespace
