// The memory the process can still have, read from fixture files laid out
// as /proc and /sys/fs/cgroup lay them out.
#include "../src/matrix/disponibile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t nessuno = UINT64_MAX;

struct Macchina {
    const char* nome;
    std::map<std::string, std::string> file; // path under the root, contents
    std::uint64_t gruppo;
    std::uint64_t macchina;
};

std::ostream& operator<<(std::ostream& os, const Macchina& m)
{
    return os << m.nome;
}

const std::string MEMINFO = "MemTotal:       24000000 kB\nMemFree:        100 kB\nMemAvailable:   2000000 kB\n"
                            "Buffers:        1 kB\nSwapTotal:      1000 kB\nSwapFree:       500 kB\n";

const Macchina macchine[] = {
    {"v2_limite_sul_gruppo",
     {{"proc/self/cgroup", "0::/utente/sessione\n"},
      {"sys/fs/cgroup/utente/sessione/memory.max", "314572800\n"},
      {"sys/fs/cgroup/utente/sessione/memory.current", "14572800\n"},
      {"sys/fs/cgroup/utente/memory.max", "max\n"},
      {"sys/fs/cgroup/utente/memory.current", "900000000\n"},
      {"proc/meminfo", MEMINFO}},
     300000000, (2000000 + 500) * 1024},
    {"v2_limite_sopra_il_gruppo",
     {{"proc/self/cgroup", "0::/utente/sessione\n"},
      {"sys/fs/cgroup/utente/sessione/memory.max", "max\n"},
      {"sys/fs/cgroup/utente/sessione/memory.current", "50000000\n"},
      {"sys/fs/cgroup/utente/memory.max", "100000000\n"},
      {"sys/fs/cgroup/utente/memory.current", "60000000\n"}},
     40000000, nessuno},
    {"v2_nel_contenitore_il_gruppo_e_la_radice",
     {{"proc/self/cgroup", "0::/\n"},
      {"sys/fs/cgroup/memory.max", "536870912\n"},
      {"sys/fs/cgroup/memory.current", "36870912\n"}},
     500000000, nessuno},
    {"v1_tra_gli_altri_controllori",
     {{"proc/self/cgroup", "5:devices:/\n4:cpu,memory:/lavori/uno\n3:pids:/\n0::/\n"},
      {"sys/fs/cgroup/memory/lavori/uno/memory.limit_in_bytes", "314572800\n"},
      {"sys/fs/cgroup/memory/lavori/uno/memory.usage_in_bytes", "4572800\n"},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", "620740608\n"}},
     310000000, nessuno},
    {"usato_oltre_il_limite", {{"proc/self/cgroup", "0::/pieno\n"},
                               {"sys/fs/cgroup/pieno/memory.max", "1000\n"},
                               {"sys/fs/cgroup/pieno/memory.current", "4096\n"}},
     0, nessuno},
    // Figures that cannot be read do not count.
    {"senza_uso_il_limite_non_conta",
     {{"proc/self/cgroup", "0::/a\n"}, {"sys/fs/cgroup/a/memory.max", "1000\n"}, {"proc/meminfo", "MemTotal: 5 kB\n"}},
     nessuno, nessuno},
    {"niente_da_leggere", {}, nessuno, nessuno},
};

class Memoria : public testing::TestWithParam<Macchina> {};

TEST_P(Memoria, DalleFigureCheSiLeggono)
{
    const fs::path radice = fs::temp_directory_path() / ("matrici-memoria-" + std::to_string(getpid()));
    fs::remove_all(radice);
    for (const auto& [percorso, testo] : GetParam().file) {
        fs::create_directories((radice / percorso).parent_path());
        std::ofstream(radice / percorso) << testo;
    }
    EXPECT_EQ(memoriaDelGruppo(radice.string()), GetParam().gruppo);
    EXPECT_EQ(memoriaDellaMacchina(radice.string()), GetParam().macchina);
    EXPECT_LE(memoriaDisponibile(radice.string()), std::min(GetParam().gruppo, GetParam().macchina));
    fs::remove_all(radice);
}

INSTANTIATE_TEST_SUITE_P(Figure, Memoria, testing::ValuesIn(macchine),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
