// Many values parsed at once, in parts on several threads, against the same
// text read one token at a time: the same values, up to the same token, for
// every place a part's boundary or a dirty token may fall.
#include "../src/io/decimali_insieme.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Short decimals, one of them replaced by `sporco` at `dove` (none if
// `sporco` is empty).
std::vector<std::string> token(std::size_t quanti, std::size_t dove, const std::string& sporco)
{
    std::mt19937 caso(static_cast<unsigned>(quanti * 31 + dove));
    std::vector<std::string> tutti;
    for (std::size_t k = 0; k < quanti; ++k) {
        std::string t = std::to_string(static_cast<int>(caso() % 200000) - 100000);
        if (caso() % 2)
            t.insert(t.size() - 1, ".");
        tutti.push_back(k == dove && !sporco.empty() ? sporco : t);
    }
    return tutti;
}

struct Caso {
    const char* nome;
    std::size_t token;   // in the text
    std::size_t sporco;  // where the dirty one is (token: none)
    std::string quale;
    std::size_t quanti;  // values asked for
};

std::ostream& operator<<(std::ostream& os, const Caso& c)
{
    return os << c.nome;
}

const Caso casi[] = {
    {"tutto_pulito", 40000, 40000, "", 40000},
    {"la_matrice_finisce_prima", 40000, 40000, "", 12345},
    {"il_primo_sporco", 40000, 0, "abc", 40000},
    {"sporco_in_mezzo", 40000, 20011, "1,5", 40000},
    {"sporco_l_ultimo", 40000, 39999, "x", 40000},
    {"esponente_senza_cifre", 40000, 9999, "2e", 40000},
    {"numero_lungo_ma_buono", 40000, 30000, "0.12345678901", 40000},
    {"sporco_dopo_la_fine_della_matrice", 40000, 30000, "zz", 29000},
};

class Insieme : public testing::TestWithParam<Caso> {};

TEST_P(Insieme, ComeUnTokenAllaVolta)
{
    const Caso& c = GetParam();
    const auto tutti = token(c.token, c.sporco, c.quale);
    std::string testo;
    std::vector<std::size_t> fini; // where each token ends
    for (std::size_t k = 0; k < tutti.size(); ++k) {
        testo += tutti[k];
        fini.push_back(testo.size());
        testo += k % 17 == 16 ? "\n" : " ";
    }
    // One token at a time: the values up to the first the quick way leaves.
    std::size_t attesi = 0;
    while (attesi < std::min(c.quanti, tutti.size()) && (attesi != c.sporco || c.quale.empty()))
        ++attesi;
    for (unsigned fili : {1u, 2u, 3u, 7u}) {
        std::vector<float> valori(c.quanti, -1.0f);
        const char* ripresa = nullptr;
        const std::size_t presi =
            decimaliInsieme(testo.data(), testo.data() + testo.size(), testo.data() + testo.size(), valori.data(),
                            c.quanti, fili, ripresa);
        // The last few tokens are near the end of the text, which the quick
        // way leaves to the plain one: never more than that.
        EXPECT_LE(presi, attesi) << fili << " threads";
        EXPECT_GE(presi + 64, attesi) << fili << " threads";
        for (std::size_t k = 0; k < presi; ++k)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(valori[k]),
                      std::bit_cast<std::uint32_t>(std::strtof(tutti[k].c_str(), nullptr)))
                << tutti[k] << ", value " << k << " on " << fili << " threads";
        EXPECT_EQ(ripresa, presi ? testo.data() + fini[presi - 1] : testo.data()) << fili << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Tagli, Insieme, testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
