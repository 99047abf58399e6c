// The grammar of values on its own: the longest prefix of a span that is a
// number, where the span ends, and the value it stands for, against the C
// library's reading of the same text.
#include "../src/numeri/decimale_comune.h"
#include "../src/numeri/grammatica.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct Caso {
    const char* testo;
    std::size_t lunghezza;
    bool aperto;
    bool malformato;
};

// What each kind of number takes of a span that is the whole text: `aperto`
// where the span ends inside what could still be one.
const Caso decimali[] = {
    {"12 ", 2, false, false},        {"12", 2, true, false},     {"-1.5e3x", 6, false, false},
    {"+7", 2, true, false},          {".5", 2, true, false},     {"5.", 2, true, false},
    {"5. ", 2, false, false},        {"1.5.5", 3, false, false}, {"1,5", 1, false, false},
    {"2-3", 1, false, false},        {"1e5", 3, true, false},    {"1E+5 ", 4, false, false},
    {"2.5e-3", 6, true, false},      {"1e", 0, true, true},      {"2.5E ", 0, false, true},
    {"3e+", 0, true, true},          {"3e-x", 0, false, true},   {".", 0, true, false},
    {". ", 0, false, false},         {"-", 0, true, false},      {"+.", 0, true, false},
    {"-.e1", 0, false, false},       {"abc", 0, false, false},   {"", 0, true, false},
    {"1e99999999", 10, true, false}, {"0007", 4, true, false},
};
const Caso interi[] = {
    {"12 ", 2, false, false}, {"12", 2, true, false},   {"-3x", 2, false, false},
    {"+0", 2, true, false},   {"2.5", 1, false, false}, {"-", 0, true, false},
    {"- 1", 0, false, false}, {"x1", 0, false, false},  {"", 0, true, false},
};

void controlla(const Caso& caso, Prefisso (*scansione)(const char*, const char*))
{
    const std::string testo = caso.testo;
    const Prefisso trovato = scansione(testo.data(), testo.data() + testo.size());
    EXPECT_EQ(trovato.lunghezza, caso.lunghezza) << '"' << testo << '"';
    EXPECT_EQ(trovato.aperto, caso.aperto) << '"' << testo << '"';
    EXPECT_EQ(trovato.malformato, caso.malformato) << '"' << testo << '"';
}

TEST(Grammatica, IPrefissiDellaTabella)
{
    for (const Caso& caso : decimali)
        controlla(caso, prefissoDecimale);
    for (const Caso& caso : interi)
        controlla(caso, prefissoIntero);
}

// Random short texts of digits, points, signs, exponent markers and other
// bytes: a decimal prefix ends where strtof's reading ends, and stands for
// the value strtof gives; its digits and scale for the same number as the
// text; an integer prefix ends where strtol's does. Where the grammar
// refuses a number whole ("1e"), strtof stops before the marker.
TEST(Grammatica, ComeLaLibreriaC)
{
    constexpr char alfabeto[] = "0123456789012345678901234567890123456789..eE+-+- ,a";
    std::mt19937_64 caso(20261217);
    for (int k = 0; k < 300000; ++k) {
        std::string testo;
        for (std::size_t n = caso() % 14; n > 0; --n)
            testo += alfabeto[caso() % (sizeof alfabeto - 1)];
        if (testo.starts_with(' '))
            testo[0] = '-'; // (the C library skips white space first; the reader has done so before)
        const char* p = testo.c_str();
        const Prefisso d = prefissoDecimale(p, p + testo.size());
        char* fine = nullptr;
        errno = 0;
        const float atteso = std::strtof(p, &fine);
        const bool fuori = errno == ERANGE && std::isinf(atteso);
        if (d.malformato)
            ASSERT_TRUE(fine > p && (*fine == 'e' || *fine == 'E')) << testo;
        else
            ASSERT_EQ(d.lunghezza, static_cast<std::size_t>(fine - p)) << testo;
        if (d.lunghezza > 0) {
            float numero = 0;
            ASSERT_EQ(valoreDellaLibreria(p, p + d.lunghezza, numero), !fuori) << testo;
            if (!fuori) {
                ASSERT_EQ(std::bit_cast<std::uint32_t>(numero), std::bit_cast<std::uint32_t>(atteso)) << testo;
            }
            if (d.esatto) {
                const std::string stesso = std::to_string(d.mantissa) + "e" + std::to_string(d.scala);
                ASSERT_EQ(std::strtod(stesso.c_str(), nullptr), std::abs(std::strtod(p, nullptr))) << testo;
            }
        }
        const Prefisso i = prefissoIntero(p, p + testo.size());
        (void)std::strtol(p, &fine, 10);
        ASSERT_EQ(i.lunghezza, static_cast<std::size_t>(fine - p)) << testo;
    }
}

} // namespace
