// How much more memory the process can really have. The kernel lends memory
// it may not have (an allocation succeeds, and the process is killed when it
// writes to it), so the figures are read before the matrices are made.
#include "disponibile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

constexpr std::uint64_t nessunLimite = UINT64_MAX;

// The first number in the file, if there is one ("max" is none).
std::optional<std::uint64_t> numeroNelFile(const std::string& nome)
{
    std::ifstream file(nome);
    std::uint64_t valore = 0;
    if (file >> valore)
        return valore;
    return std::nullopt;
}

// limit less usage, from one cgroup folder; nothing where either is missing.
std::optional<std::uint64_t> restoDelGruppo(const std::string& cartella, const char* limite, const char* uso)
{
    const auto tetto = numeroNelFile(cartella + "/" + limite);
    const auto usato = numeroNelFile(cartella + "/" + uso);
    if (!tetto || !usato)
        return std::nullopt;
    return *tetto - std::min(*tetto, *usato);
}

// The least that the cgroup at `percorso` under `base`, and every cgroup above
// it up to `base` itself, leave.
std::uint64_t restoSalendo(const std::string& base, std::string percorso, const char* limite, const char* uso)
{
    std::uint64_t resto = nessunLimite;
    for (;;) {
        while (percorso.size() > 1 && percorso.back() == '/')
            percorso.pop_back();
        const std::string cartella = percorso.empty() || percorso == "/" ? base : base + percorso;
        if (const auto questo = restoDelGruppo(cartella, limite, uso))
            resto = std::min(resto, *questo);
        if (cartella == base)
            return resto;
        const auto sopra = percorso.rfind('/');
        percorso.erase(sopra == std::string::npos || sopra == 0 ? 0 : sopra);
    }
}

// In a number of kB, as /proc writes its figures.
std::optional<std::uint64_t> voce(const std::string& file, const std::string& nome)
{
    std::ifstream testo(file);
    std::string riga;
    while (std::getline(testo, riga)) {
        if (riga.rfind(nome + ":", 0) != 0)
            continue;
        std::istringstream resto(riga.substr(nome.size() + 1));
        std::uint64_t kb = 0;
        if (resto >> kb)
            return kb * 1024;
    }
    return std::nullopt;
}

} // namespace

std::uint64_t memoriaDelGruppo(const std::string& radice)
{
    std::ifstream gruppi(radice + "/proc/self/cgroup");
    std::uint64_t resto = nessunLimite;
    std::string riga;
    while (std::getline(gruppi, riga)) {
        // id:controllers:path; cgroup v2 has id 0 and no controllers.
        const auto primo = riga.find(':');
        const auto secondo = riga.find(':', primo + 1);
        if (primo == std::string::npos || secondo == std::string::npos)
            continue;
        const std::string controllori = riga.substr(primo + 1, secondo - primo - 1);
        const std::string percorso = riga.substr(secondo + 1);
        if (riga.compare(0, primo, "0") == 0 && controllori.empty()) {
            resto = std::min(resto, restoSalendo(radice + "/sys/fs/cgroup", percorso, "memory.max", "memory.current"));
        } else if (("," + controllori + ",").find(",memory,") != std::string::npos) {
            resto = std::min(resto, restoSalendo(radice + "/sys/fs/cgroup/memory", percorso, "memory.limit_in_bytes",
                                                 "memory.usage_in_bytes"));
        }
    }
    return resto;
}

std::uint64_t memoriaDellaMacchina(const std::string& radice)
{
    const auto libera = voce(radice + "/proc/meminfo", "MemAvailable");
    if (!libera)
        return nessunLimite;
    return *libera + voce(radice + "/proc/meminfo", "SwapFree").value_or(0);
}

std::uint64_t memoriaDeiLimiti(const std::string& radice)
{
    std::uint64_t resto = nessunLimite;
#ifdef _WIN32
    (void)radice;
#else
    const struct {
        int risorsa;
        const char* uso;
    } limiti[] = {{RLIMIT_AS, "VmSize"}, {RLIMIT_DATA, "VmData"}};
    for (const auto& limite : limiti) {
        rlimit valore{};
        if (getrlimit(limite.risorsa, &valore) != 0 || valore.rlim_cur == RLIM_INFINITY)
            continue;
        const std::uint64_t tetto = valore.rlim_cur;
        const std::uint64_t usato = voce(radice + "/proc/self/status", limite.uso).value_or(0);
        resto = std::min(resto, tetto - std::min(tetto, usato));
    }
#endif
    return resto;
}

std::uint64_t memoriaDisponibile(const std::string& radice)
{
#ifdef _WIN32
    // Windows commits memory as it is allocated: a failed allocation tells.
    (void)radice;
    return nessunLimite;
#else
    return std::min({memoriaDelGruppo(radice), memoriaDellaMacchina(radice), memoriaDeiLimiti(radice)});
#endif
}
