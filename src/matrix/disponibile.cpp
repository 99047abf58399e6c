// How much more memory the process can really have. The kernel lends memory
// it may not have (an allocation succeeds, and the process is killed when it
// writes to it), so the figures are read before the matrices are made.
#include "disponibile.h"

#include "../sistema/gruppi.h"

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

// limit less usage, from one cgroup folder; nothing where either is missing.
std::optional<std::uint64_t> restoDelGruppo(const CartellaDelGruppo& gruppo)
{
    const auto tetto = numeriNelFile(gruppo.cartella + (gruppo.v2 ? "/memory.max" : "/memory.limit_in_bytes"), 1);
    const auto usato = numeriNelFile(gruppo.cartella + (gruppo.v2 ? "/memory.current" : "/memory.usage_in_bytes"), 1);
    if (!tetto || !usato || (*tetto)[0] < 0 || (*usato)[0] < 0)
        return std::nullopt;
    const auto limite = static_cast<std::uint64_t>((*tetto)[0]);
    return limite - std::min(limite, static_cast<std::uint64_t>((*usato)[0]));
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
    std::uint64_t resto = nessunLimite;
    for (const CartellaDelGruppo& gruppo : cartelleDeiGruppi(radice, "memory"))
        if (const auto questo = restoDelGruppo(gruppo))
            resto = std::min(resto, *questo);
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
