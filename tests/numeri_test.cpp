// Numbers through the real program: every value typed is read as the C
// library reads it, and written as printf's %g writes it (6 significant
// digits, widened to double), over the awkward ones.
#include "processo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string g(float x)
{
    // The longest text %g gives for a finite float, such as -1.17549e-38, has 12 characters, well
    // within the buffer.
    char testo[64];
    std::snprintf(testo, sizeof testo, "%g", static_cast<double>(x));
    return testo;
}

// The result lines of a transpose of one row: one value per line.
std::vector<std::string> trasposta(const std::vector<std::string>& valori)
{
    // For the values 1 and 2 the program is given "t 1 2", the two values and the closing "e", one
    // per line. A single row turns into a single column, so result line k belongs to valori[k].
    std::string ingresso = "t 1 " + std::to_string(valori.size()) + "\n";
    for (const auto& v : valori)
        ingresso += v + "\n";
    ingresso += "e\n";
    const Esito esito = esegui(ingresso);
    // The checks here are EXPECT because an ASSERT returns without a value, which a function
    // returning a vector does not allow.
    EXPECT_EQ(esito.errori, "");
    const std::string titolo = "La matrice trasposta della matrice inserita e' :\n\n";
    std::size_t da = esito.uscita.find(titolo);
    EXPECT_NE(da, std::string::npos);
    // Whatever the program prints before the title is skipped; the first value starts right after
    // its blank line.
    da += titolo.size();
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < valori.size(); ++k) {
        const std::size_t a = esito.uscita.find('\n', da);
        righe.push_back(esito.uscita.substr(da, a - da));
        da = a + 1;
    }
    return righe;
}

// Compares text with text: each line must be a tab, a space and %g of the float that strtof reads
// from the same token. So 16777217, which no float holds, is expected as 1.67772e+07. The first
// mismatch ends the check, which keeps a long list from flooding the output.
void verifica(const std::vector<std::string>& valori)
{
    const auto righe = trasposta(valori);
    ASSERT_EQ(righe.size(), valori.size());
    for (std::size_t k = 0; k < valori.size(); ++k)
        ASSERT_EQ(righe[k], "\t " + g(std::strtof(valori[k].c_str(), nullptr))) << valori[k];
}

TEST(Numeri, CasiDifficili)
{
    // Among these are exact ties at the sixth digit, which go to the even digit: 1234565 gives
    // 1.23456e+06, 1234575 gives 1.23458e+06. 999999.5 carries into 1e+06 while 999999.4 stays
    // 999999, and 0.0001 is written plainly where 0.00001 becomes 1e-05.
    std::vector<std::string> valori = {"0",
                                       "-0",
                                       "+0.0",
                                       "1",
                                       "-1",
                                       "2.5",
                                       "0.1",
                                       "1e-45",
                                       "-1e-45",
                                       "1.4e-45",
                                       "1e-40",
                                       "1.1754942e-38",
                                       "1.17549435e-38",
                                       "3.4028235e38",
                                       "-3.4028235e38",
                                       "3.40282356e38",
                                       "999999.5",
                                       "999999.4",
                                       "9999995",
                                       "99999.95",
                                       "0.00009999995",
                                       "0.0001",
                                       "0.00001",
                                       "1234565",
                                       "1234575",
                                       "0.1234565",
                                       "123456.5",
                                       "8388608.5",
                                       "16777217",
                                       "1e6",
                                       "1e-5",
                                       "3.3999995e38",
                                       "1e38",
                                       "-1e38",
                                       "4.",
                                       ".5",
                                       "-.5e1",
                                       "1E3",
                                       "1e+3",
                                       "00012",
                                       "0.000000000000000000000000000001"};
    // The powers of ten with their neighbours, where the exponent changes.
    for (int e = -45; e <= 37; ++e) {
        // The exponents stop at 37 because 9.999995e38, added below, would be beyond the floats.
        // At -45 this is the smallest subnormal, whose lower neighbour is 0.
        const float dieci = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
        for (float x : {std::nextafter(dieci, 0.0f), dieci, std::nextafter(dieci, HUGE_VALF)}) {
            char testo[64];
            // Nine significant digits are enough for strtof to give back the very same float.
            std::snprintf(testo, sizeof testo, "%.9g", static_cast<double>(x));
            valori.push_back(testo);
            valori.push_back(std::string("-") + testo);
        }
        // Just below the rounding point of 6 digits.
        valori.push_back("9.999995e" + std::to_string(e));
        // Six digits give either 9.99999 or the next power of ten, depending on where the float
        // nearest to the text falls; that is why verifica starts from strtof's value and not from
        // the digits typed.
        valori.push_back("9.9999949e" + std::to_string(e));
    }
    verifica(valori);
}

TEST(Numeri, ValoriACaso)
{
    // With a fixed seed the same values come up at every run, so a failure can be repeated.
    std::mt19937 caso(2026);
    std::vector<std::string> valori;
    while (valori.size() < 50000) {
        // Random bits spread the values evenly over the exponents, subnormals included; a uniform
        // draw over the range would give almost only huge numbers.
        const float x = std::bit_cast<float>(static_cast<std::uint32_t>(caso()));
        // Patterns with all exponent bits set are infinities or NaN, about one in 256. They are
        // drawn again, so the list still reaches its full length.
        if (!std::isfinite(x))
            continue;
        char testo[64];
        // Either exact (9 digits) or as people type: few digits, any exponent.
        if (caso() % 2)
            std::snprintf(testo, sizeof testo, "%.9g", static_cast<double>(x));
        else
            std::snprintf(testo, sizeof testo, "%.*g", static_cast<int>(caso() % 8 + 1), static_cast<double>(x));
        valori.push_back(testo);
    }
    verifica(valori);
}

// Cells beyond the range of floats are written as the C library writes them,
// and one line on standard error after the result says how many there are.
TEST(Numeri, OltreIlLimiteDetto)
{
    const std::string uno = "matrici: attenzione: 1 cella del risultato va oltre l'intervallo dei numeri"
                            " (circa da -3.4e38 a 3.4e38) ed e' scritta inf o -inf.\n";
    const std::string due = "matrici: attenzione: 2 celle del risultato vanno oltre l'intervallo dei numeri"
                            " (circa da -3.4e38 a 3.4e38) e sono scritte inf o -inf.\n";
    struct Caso {
        std::string ingresso, risultato, errori;
    };
    // In the sum, 3e38 + 3e38 = 6e38 passes the largest float, about 3.4028e38, and its negative
    // does likewise: two cells, hence the plural line. In the scalar case only 10 * 1e38
    // overflows, as 10 * 1e37 still fits. The last case comes close with 3.3e38 and must give no
    // warning.
    for (const Caso& caso : {
             Caso{"s 1 3 3e38 -3e38 1 3e38 -3e38 1 e", "Risultato della somma delle matrici :\n\n\t inf\t -inf\t 2\n",
                  due},
             // An infinite sum stays so, whatever finite products follow.
             Caso{"p 1 2 2 1 3e38 3e38 3e38 -3e38 e", "dimensione 1 X 1\n\n\tinf\n", uno},
             Caso{"y 1 2 10 1e38 1e37 e", "scalare 10 : \n\n\t inf\t 1e+38\n", uno},
             Caso{"s 1 1 3e38 3e37 e", "Risultato della somma delle matrici :\n\n\t 3.3e+38\n", ""},
         }) {
        const Esito esito = esegui(caso.ingresso);
        // The result is looked for inside the output, which holds other text too, while standard
        // error must match whole, so an extra or missing line there fails.
        EXPECT_NE(esito.uscita.find(caso.risultato), std::string::npos) << caso.ingresso;
        EXPECT_EQ(esito.errori, caso.errori) << caso.ingresso;
        // Overflow is only a warning: the program still ends with success.
        EXPECT_EQ(esito.stato, 0);
    }
}

} // namespace
