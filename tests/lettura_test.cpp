// The reader's conversion of decimals, bit for bit against the C library's,
// over the many short numbers that take its quick way and the edges of it.
#include "../src/io/dialogo.h"
#include "../src/numeri/decimale_comune.h"
#include "../src/numeri/decimale_sedici.h"
#include "../src/numeri/valore_doppio.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
        "16777216",
        "16777217",
        "16777218",
        "-16777217",
        "1677721.7",
        "0.16777217",
        "16777215e10",
        "16777217e10",
        "1e10",
        "1e11",
        "1e-10",
        "1e-11",
        "9999999999",
        "0.0000000001",
        "1.5e-10",
        "3.4028235e38",
        "7e-46",
        "-0",
        "0.000",
        "00000000000000000000001",
        "1.00000000000000000000001",
        "123456789012345678901234567890",
        "0.1",
        "0.2",
        "0.3",
        "8388609e-10",
        "33554431e-3",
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
        {"0", true},
        {"-0", true},
        {"+5", true},
        {"1.", true},
        {".5", true},
        {"007", true},
        {"16777216", true},
        {"16777217", true},
        {"1677721.6", true},
        {"1e10", true},
        {"1e11", true},
        {"1E-10", true},
        {"1e-11", true},
        {"2.5e+3", true},
        {"1234567890123456789", true},
        {"12345678901234567890", true},
        {"0.0000000001", true},
        {"0.00000000001", true},
        {"1e", false},
        {"1e+", false},
        {"1e0005", true},
        {"1,5", false},
        {"0x1", false},
        {".", false},
        {"-", false},
        {"+.e5", false},
        {"abc", false},
        {"1.5.5", false},
        {"2-3", false},
        {"999999999999999999999999999999999999999999999999999999999999999999999999", false},
        {"1e39", false},
        {"-3.5e38", false},
        {"3.4e38", true},
        {"1e-50", true},
        {"-1e-40", true},
        // What other tools and the program itself write.
        {"-7.312715117751974958e+01", true},
        {"-3.45728e-06", true},
        {"1e+06", true},
        {"+.5E-3", true},
        {"0.1000000000000000055511151231257827021181583404541015625", true},
        // Runs of digits around eight, the most the sixteen-byte way takes.
        {"1234567.", true},
        {"0.12345678", true},
        {"12345678.5", true},
        {"00000000000000001", true},
        {"-00000000.00000001", true},
        {"1.0000000000000000", true},
        {"9999999e-3", true},
        // Sixteen digits at a time, and the bytes either side of the digits
        // among them.
        {"0.9999999999999999", true},
        {"0.12345678901234567", true},
        {"1234567890123456.5", true},
        {"0.123456789012345:7", false},
        {"0.1234567/90123456", false},
        {"0.12345678901234:", false},
        // The digits one at a time after sixteen, and what ends them.
        {"0.1234567890123456:7", false},
        {"1234567890123456/7", false},
        {"0.12345678901234567:", false},
        {"12345678901234567.25", true},
        {"-1.234567890123456789e-05", true},
        {"9.9999999999999999e+1", true},
        // As long as the quick way reads, and longer.
        {std::string(1023, '7'), false},
        {std::string(1022, '7'), false},
        {"0." + std::string(1019, '3'), true},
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
// inside the sixteen bytes with at most eight digits and digits up to 2^24.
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
            ASSERT_EQ(std::bit_cast<std::uint32_t>(numero),
                      std::bit_cast<std::uint32_t>(std::strtof(token.c_str(), nullptr)))
                << token;
        }
#ifdef __SSE2__
        if (intatto) {
            // Without a point, all the digits are before it.
            const std::string prime = punto ? intere : intere + decimali, dopo = punto ? decimali : "";
            const bool daPrendere = !(prime + dopo).empty() && (prime + dopo).size() <= 8 &&
                                    prima.size() + token.size() < 16 && std::stoull(prime + dopo) <= (1u << 24);
            ASSERT_EQ(fine != nullptr, daPrendere) << '"' << testo << '"';
        }
#endif
    }
}

// Many digits, and powers of ten beyond the exact floats, as other tools
// write them: values all over the range of floats in numpy's 19 significant
// digits and fewer, and the ties between two neighbouring floats written to
// 17 to 19 digits, which lie so close to the tie that one product in double
// precision cannot tell which way it goes. The quick way gives strtof's
// value for each; the product gives it wherever it gives one, and leaves the
// ties.
TEST(Lettura, MoltiDecimaliComeStrtof)
{
    std::mt19937_64 caso(20261217);
    std::vector<std::string> valori;
    std::vector<bool> aUnPasso; // nearer a tie than the product can tell
    char scritto[64];
    for (int k = 0; k < 200000; ++k) {
        const int cifre = 12 + static_cast<int>(caso() % 7);
        const double x = std::ldexp(static_cast<double>(caso() >> 11) / 9007199254740992.0 + 0.5,
                                    static_cast<int>(caso() % 260) - 130);
        std::snprintf(scritto, sizeof scritto, "%.*e", cifre, caso() % 2 ? -x : x);
        valori.push_back(scritto);
        aUnPasso.push_back(false);
        // Halfway between a float and the next, exact in a double.
        const float f = std::ldexp(static_cast<float>(caso() % (1u << 24)) + 1, static_cast<int>(caso() % 200) - 130);
        const double tra = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, FLT_MAX))) / 2;
        std::snprintf(scritto, sizeof scritto, "%.*e", 16 + static_cast<int>(caso() % 3), tra);
        valori.push_back(scritto);
        aUnPasso.push_back(f >= FLT_MIN);
    }
    valori.insert(valori.end(), {"3.402823466385288598e+38", "3.402823567797336616e+38", "1.175494350822287508e-38",
                                 "1.175494420887210724e-38", "1.401298464324817071e-45", "9.999999999999999999e+18",
                                 "9223372036854775808", "9223372036854775807e-30", "1e38", "1e-38", "4e-39"});
    aUnPasso.resize(valori.size(), false);
    std::size_t dalProdotto = 0, daPrendere = 0;
    const std::string dopo(30, ' ');
    for (std::size_t k = 0; k < valori.size(); ++k) {
        const std::string& v = valori[k];
        const std::string testo = v + dopo;
        const float atteso = std::strtof(v.c_str(), nullptr);
        float numero = 12345.0f;
        const char* fine = decimaleComune(testo.data(), testo.data() + testo.size(), numero);
        ASSERT_EQ(fine != nullptr, !std::isinf(atteso)) << v;
        if (fine) {
            ASSERT_EQ(fine, testo.data() + v.size()) << v;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(numero), std::bit_cast<std::uint32_t>(atteso)) << v;
        }
        // The digits and the power of ten, as the quick way gathers them.
        const std::size_t e = v.find('e');
        std::string cifre = v.substr(v[0] == '-', e == std::string::npos ? std::string::npos : e - (v[0] == '-'));
        const std::size_t punto = cifre.find('.');
        int scala = e == std::string::npos ? 0 : std::stoi(v.substr(e + 1));
        if (punto != std::string::npos) {
            scala -= static_cast<int>(cifre.size() - punto - 1);
            cifre.erase(punto, 1);
        }
        float prodotto = 12345.0f;
        if (valoreDoppio(std::stoull(cifre), scala, v[0] == '-', prodotto)) {
            ASSERT_FALSE(aUnPasso[k]) << v;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(prodotto), std::bit_cast<std::uint32_t>(atteso)) << v;
            ++dalProdotto;
        }
        daPrendere += !aUnPasso[k] && std::fabs(atteso) >= FLT_MIN && !std::isinf(atteso);
    }
    // Nearly every value off a tie and among the normal floats is the
    // product's.
    EXPECT_GT(dalProdotto, daPrendere - daPrendere / 1000);
}

} // namespace
