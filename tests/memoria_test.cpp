// The memory the process can still have, read from fixture files laid out
// as /proc and /sys/fs/cgroup lay them out.
#include "../src/matrix/disponibile.h"
#include "radice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// The greatest value stands for no limit or no figure, so std::min with it gives the other
// operand. Passed to conLimiti, it lifts the soft limit to the hard one.
constexpr std::uint64_t nessuno = UINT64_MAX;

// One fixture: the files to lay out, then the bytes expected from memoriaDelGruppo and
// memoriaDellaMacchina when they read them.
struct Macchina {
    const char* nome;
    std::map<std::string, std::string> file; // path under the root, contents
    std::uint64_t gruppo;
    std::uint64_t macchina;
};

// GoogleTest prints a parameter through this operator, so a failure shows the name of the row and
// not its bytes.
std::ostream& operator<<(std::ostream& os, const Macchina& m)
{
    return os << m.nome;
}

// Only MemAvailable and SwapFree count towards the expected figure: (2000000 + 500) * 1024 =
// 2048512000 bytes. The other lines are there to be passed over.
const std::string MEMINFO = "MemTotal:       24000000 kB\nMemFree:        100 kB\nMemAvailable:   2000000 kB\n"
                            "Buffers:        1 kB\nSwapTotal:      1000 kB\nSwapFree:       500 kB\n";

// The group's figure is its limit less its use, the least of those found from the group up to the
// root. In the first row 314572800 - 14572800 = 300000000; in the second the group has no limit of
// its own, so its parent decides: 100000000 - 60000000 = 40000000. Use beyond the limit must give
// 0, not an unsigned difference that wraps round.
const Macchina macchine[] = {
    {"v2_limite_sul_gruppo",
     {{"proc/self/cgroup", "0::/utente/sessione\n"},
      {"sys/fs/cgroup/utente/sessione/memory.max", "314572800\n"},
      {"sys/fs/cgroup/utente/sessione/memory.current", "14572800\n"},
      {"sys/fs/cgroup/utente/memory.max", "max\n"},
      {"sys/fs/cgroup/utente/memory.current", "900000000\n"},
      {"proc/meminfo", MEMINFO}},
     300000000,
     (2000000 + 500) * 1024},
    {"v2_limite_sopra_il_gruppo",
     {{"proc/self/cgroup", "0::/utente/sessione\n"},
      {"sys/fs/cgroup/utente/sessione/memory.max", "max\n"},
      {"sys/fs/cgroup/utente/sessione/memory.current", "50000000\n"},
      {"sys/fs/cgroup/utente/memory.max", "100000000\n"},
      {"sys/fs/cgroup/utente/memory.current", "60000000\n"}},
     40000000,
     nessuno},
    {"v2_nel_contenitore_il_gruppo_e_la_radice",
     {{"proc/self/cgroup", "0::/\n"},
      {"sys/fs/cgroup/memory.max", "536870912\n"},
      {"sys/fs/cgroup/memory.current", "36870912\n"}},
     500000000,
     nessuno},
    {"v1_tra_gli_altri_controllori",
     {{"proc/self/cgroup", "5:devices:/\n4:cpu,memory:/lavori/uno\n3:pids:/\n0::/\n"},
      {"sys/fs/cgroup/memory/lavori/uno/memory.limit_in_bytes", "314572800\n"},
      {"sys/fs/cgroup/memory/lavori/uno/memory.usage_in_bytes", "4572800\n"},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", "620740608\n"}},
     310000000,
     nessuno},
    {"usato_oltre_il_limite",
     {{"proc/self/cgroup", "0::/pieno\n"},
      {"sys/fs/cgroup/pieno/memory.max", "1000\n"},
      {"sys/fs/cgroup/pieno/memory.current", "4096\n"}},
     0,
     nessuno},
    // Figures that cannot be read do not count.
    {"senza_uso_il_limite_non_conta",
     {{"proc/self/cgroup", "0::/a\n"}, {"sys/fs/cgroup/a/memory.max", "1000\n"}, {"proc/meminfo", "MemTotal: 5 kB\n"}},
     nessuno,
     nessuno},
    {"niente_da_leggere", {}, nessuno, nessuno},
};

// `figura` in a child process whose soft RLIMIT_AS and RLIMIT_DATA are
// `spazio` and `dati` (nessuno: as high as the hard limit lets them).
std::uint64_t conLimiti(std::uint64_t spazio, std::uint64_t dati, std::uint64_t (*figura)(const std::string&),
                        const std::string& radice)
{
    // The child has its own copy of memory, so its result can reach the parent only through this
    // pipe, as the raw bytes of one integer.
    int tubo[2];
    if (pipe(tubo) != 0)
        return 0;
    // Limits belong to a process: set in the child, they leave the test program and the cases
    // after it as they were.
    const pid_t figlio = fork();
    if (figlio == 0) {
        for (const auto& [risorsa, valore] : {std::pair{RLIMIT_AS, spazio}, std::pair{RLIMIT_DATA, dati}}) {
            rlimit limite{};
            getrlimit(risorsa, &limite);
            // A soft limit may not exceed the hard one, or setrlimit refuses it; hence the cap.
            limite.rlim_cur = valore == nessuno ? limite.rlim_max : std::min<rlim_t>(valore, limite.rlim_max);
            setrlimit(risorsa, &limite);
        }
        const std::uint64_t risultato = figura(radice);
        (void)!write(tubo[1], &risultato, sizeof risultato);
        // _exit runs no exit handlers and flushes no stdio buffers copied from the parent, whose
        // pending output would otherwise appear twice.
        _exit(0);
    }
    // The read below meets the end of the pipe only once no write end is open. With this one left
    // open, a child that died before writing would leave the parent waiting for ever.
    close(tubo[1]);
    std::uint64_t risultato = 0;
    (void)!read(tubo[0], &risultato, sizeof risultato);
    close(tubo[0]);
    // Collects the ended child, so that none stays behind as a zombie while the table goes on.
    waitpid(figlio, nullptr, 0);
    return risultato;
}

// True only if both hard limits are infinite. Then nessuno really means no limit in conLimiti;
// under a finite hard limit it would become that limit and change the figures expected.
bool limitiSenzaTetto()
{
    rlimit spazio{}, dati{};
    getrlimit(RLIMIT_AS, &spazio);
    getrlimit(RLIMIT_DATA, &dati);
    return spazio.rlim_max == RLIM_INFINITY && dati.rlim_max == RLIM_INFINITY;
}

// The rows run as the suite Figure/Memoria, which leaves the plain name Memoria free for the TEST
// further down.
class Memoria : public testing::TestWithParam<Macchina> {};

TEST_P(Memoria, DalleFigureCheSiLeggono)
{
    const Radice radice(GetParam().file);
    const std::string cartella = radice.cartella.string();
    EXPECT_EQ(memoriaDelGruppo(cartella), GetParam().gruppo);
    EXPECT_EQ(memoriaDellaMacchina(cartella), GetParam().macchina);
    // With no limit on the process, the least of the two is the figure.
    if (limitiSenzaTetto()) {
        // Run through conLimiti even with nothing to limit: a soft limit inherited from the shell
        // is lifted in the child and cannot lower the figure.
        EXPECT_EQ(conLimiti(nessuno, nessuno, memoriaDisponibile, cartella),
                  std::min(GetParam().gruppo, GetParam().macchina));
    }
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Figure, Memoria, testing::ValuesIn(macchine),
                         [](const auto& info) { return std::string(info.param.nome); });

// RLIMIT_AS and RLIMIT_DATA less what the process has of each (VmSize and
// VmData in /proc/self/status); the least of them, and of the others.
TEST(Memoria, DaiLimitiDelProcesso)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than these limits leave";
#endif
#ifdef MATRICI_SOTTO_EMULATORE
    GTEST_SKIP() << "qemu-user does not run a program within the address space these limits leave";
#endif
    if (!limitiSenzaTetto())
        GTEST_SKIP() << "the hard limits here do not let the table's soft limits be set";
    constexpr std::uint64_t giga = std::uint64_t{1} << 30, mega = std::uint64_t{1} << 20;
    struct Caso {
        const char* nome;
        std::uint64_t spazio, dati;
        std::string stato;
        std::uint64_t atteso;
    };
    // In use are 102400 kB, or 100 mega, of address space and 10240 kB, or 10 mega, of data.
    // VmPeak must not be taken for VmSize.
    const std::string stato = "Name:\tmatrici\nVmPeak:\t999999 kB\nVmSize:\t 102400 kB\nVmData:\t 10240 kB\n";
    // With both limits set, the space leaves 1024 - 100 = 924 mega and the data 150 - 10 = 140, so
    // 140 is expected. A limit of 50 mega with 100 in use gives 0.
    const Caso casi[] = {
        {"senza_limiti", nessuno, nessuno, stato, nessuno}, {"lo_spazio", giga, nessuno, stato, giga - 100 * mega},
        {"i_dati", nessuno, 500 * mega, stato, 490 * mega}, {"il_minore_dei_due", giga, 150 * mega, stato, 140 * mega},
        {"gia_oltre", 50 * mega, nessuno, stato, 0},        {"senza_stato_tutto_il_limite", giga, nessuno, "", giga},
    };
    for (const Caso& caso : casi) {
        // An empty stato lays out no status file at all; the use is then unknown and the whole
        // limit is expected.
        const Radice radice(caso.stato.empty() ? std::map<std::string, std::string>{}
                                               : std::map<std::string, std::string>{{"proc/self/status", caso.stato}});
        const std::string cartella = radice.cartella.string();
        EXPECT_EQ(conLimiti(caso.spazio, caso.dati, memoriaDeiLimiti, cartella), caso.atteso) << caso.nome;
        // Nothing else to read there: the limits are the figure.
        EXPECT_EQ(conLimiti(caso.spazio, caso.dati, memoriaDisponibile, cartella), caso.atteso) << caso.nome;
    }
}

} // namespace
