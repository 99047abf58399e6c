// The CPU quota of the process's cgroups, read from fixture files laid out
// as /proc and /sys/fs/cgroup lay them out.
#include "../src/lavoro/lavoro.h"
#include "../src/lavoro/quota.h"
#include "radice.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

// Each row of the table pairs the files of an imagined machine with the processor count its quota
// should yield. The parameterized test writes those files into a fresh folder through Radice,
// hands that folder to processoriDellaQuota as the root, and compares the result with the row. The
// last test uses no fixtures: it asks the running machine, and holds filiConsentiti between one
// and both the affinity mask and the quota, and filiDaUsare within filiConsentiti.
struct Macchina {
    const char* nome;
    std::map<std::string, std::string> file; // path under the root, contents
    // The quota over its period, rounded up: 250000 over 100000 gives 3 and 25000 over 100000
    // gives 1, so 0 stays free to mean none.
    unsigned processori;                     // 0: no quota
};

// Paths have no leading slash, because Radice joins them to its folder with operator/, and an
// absolute path would replace the folder. Where several levels set a quota the smallest counts:
// 400000 on a/b/c is 4 processors, 150000 on a is 1.5, so the row expects 2.
const Macchina macchine[] = {
    {"v2_sul_gruppo",
     {{"proc/self/cgroup", "0::/utente/lavoro\n"},
      {"sys/fs/cgroup/utente/lavoro/cpu.max", "200000 100000\n"},
      {"sys/fs/cgroup/utente/cpu.max", "max 100000\n"}},
     2},
    {"v2_sopra_il_gruppo",
     {{"proc/self/cgroup", "0::/utente/lavoro\n"},
      {"sys/fs/cgroup/utente/lavoro/cpu.max", "max 100000\n"},
      {"sys/fs/cgroup/utente/cpu.max", "300000 100000\n"}},
     3},
    {"v2_il_minore_dei_due",
     {{"proc/self/cgroup", "0::/a/b/c\n"},
      {"sys/fs/cgroup/a/b/c/cpu.max", "400000 100000\n"},
      {"sys/fs/cgroup/a/b/cpu.max", "max 100000\n"},
      {"sys/fs/cgroup/a/cpu.max", "150000 100000\n"}},
     2},
    {"v2_nel_contenitore_il_gruppo_e_la_radice",
     {{"proc/self/cgroup", "0::/\n"}, {"sys/fs/cgroup/cpu.max", "100000 100000\n"}},
     1},
    {"v2_senza_quota", {{"proc/self/cgroup", "0::/a\n"}, {"sys/fs/cgroup/a/cpu.max", "max 100000\n"}}, 0},
    {"meno_di_un_processore_e_uno",
     {{"proc/self/cgroup", "0::/a\n"}, {"sys/fs/cgroup/a/cpu.max", "25000 100000\n"}},
     1},
    {"una_frazione_si_arrotonda_in_su",
     {{"proc/self/cgroup", "0::/a\n"}, {"sys/fs/cgroup/a/cpu.max", "250000 100000\n"}},
     3},
    {"v1_tra_gli_altri_controllori",
     {{"proc/self/cgroup", "5:devices:/\n4:cpu,cpuacct:/lavori/uno\n3:memory:/lavori/uno\n0::/\n"},
      {"sys/fs/cgroup/cpu/lavori/uno/cpu.cfs_quota_us", "150000\n"},
      {"sys/fs/cgroup/cpu/lavori/uno/cpu.cfs_period_us", "100000\n"},
      {"sys/fs/cgroup/cpu/cpu.cfs_quota_us", "-1\n"},
      {"sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
     2},
    {"v1_senza_quota",
     {{"proc/self/cgroup", "1:cpu:/a\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_quota_us", "-1\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_period_us", "100000\n"}},
     0},
    {"v1_sopra_il_gruppo",
     {{"proc/self/cgroup", "1:cpu:/a/b\n"},
      {"sys/fs/cgroup/cpu/a/b/cpu.cfs_quota_us", "-1\n"},
      {"sys/fs/cgroup/cpu/a/b/cpu.cfs_period_us", "100000\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_quota_us", "50000\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_period_us", "50000\n"}},
     1},
    {"v1_e_v2_insieme_il_minore",
     {{"proc/self/cgroup", "1:cpu:/a\n0::/b\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_quota_us", "400000\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_period_us", "100000\n"},
      {"sys/fs/cgroup/b/cpu.max", "300000 100000\n"}},
     3},
    // What cannot be read does not count.
    {"v1_senza_periodo", {{"proc/self/cgroup", "1:cpu:/a\n"}, {"sys/fs/cgroup/cpu/a/cpu.cfs_quota_us", "100000\n"}}, 0},
    {"v2_senza_periodo", {{"proc/self/cgroup", "0::/a\n"}, {"sys/fs/cgroup/a/cpu.max", "100000\n"}}, 0},
    {"illeggibile",
     {{"proc/self/cgroup", "0::/a/b\n"},
      {"sys/fs/cgroup/a/b/cpu.max", "tanto 100000\n"},
      {"sys/fs/cgroup/a/cpu.max", "200000 0\n"}},
     0},
    {"un_file_illeggibile_non_nasconde_gli_altri",
     {{"proc/self/cgroup", "0::/a/b\n"},
      {"sys/fs/cgroup/a/b/cpu.max", "\x01\x02\n"},
      {"sys/fs/cgroup/a/cpu.max", "200000 100000\n"}},
     2},
    {"il_controllore_di_un_altro_nome_non_conta",
     {{"proc/self/cgroup", "1:cpuset:/a\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_quota_us", "100000\n"},
      {"sys/fs/cgroup/cpu/a/cpu.cfs_period_us", "100000\n"}},
     0},
    {"niente_da_leggere", {}, 0},
};

// GoogleTest prints the parameter through this when a case fails; it sits in the namespace of
// Macchina so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Macchina& m)
{
    return os << m.nome;
}

class Quota : public testing::TestWithParam<Macchina> {};

TEST_P(Quota, DaiFileDeiGruppi)
{
    // A named object, since its destructor deletes the folder: it has to live until the quota has
    // been read.
    const Radice radice(GetParam().file);
    EXPECT_EQ(processoriDellaQuota(radice.cartella.string()), GetParam().processori);
}

// The name of each row becomes the suffix of its test, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gruppi, Quota, testing::ValuesIn(macchine),
                         [](const auto& info) { return std::string(info.param.nome); });

// The threads are never more than the cores the process may run on, nor
// than this machine's quota (a test run in a container has one).
TEST(Quota, IFiliNonPassanoINucleiNeLaQuota)
{
    cpu_set_t insieme;
    // Pid 0 asks about the calling thread. The assertion ends the test on failure, before the
    // count below could read a set that was never filled.
    ASSERT_EQ(sched_getaffinity(0, sizeof insieme, &insieme), 0);
    // CPU_COUNT gives an int; the cast keeps the comparison below between unsigned values.
    const auto nuclei = static_cast<unsigned>(CPU_COUNT(&insieme));
    EXPECT_GE(filiConsentiti(), 1u);
    EXPECT_LE(filiConsentiti(), nuclei);
    // With no quota the result is 0, which the thread count, at least 1, could never stay under;
    // the check is then skipped.
    if (const unsigned quota = processoriDellaQuota("")) {
        EXPECT_LE(filiConsentiti(), quota);
    }
    EXPECT_LE(filiDaUsare(), filiConsentiti());
}

} // namespace
