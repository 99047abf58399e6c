/*
 * Finds the folders that may hold the process's limits and reads numbers from their files. Each
 * line of the cgroup list that matches is turned into a chain of folders, deepest first, appended
 * to one shared list. A list that cannot be opened leaves the result empty.
 */
#include "gruppi.h"

#include <fstream>

namespace {

// `percorso` (as /proc/self/cgroup writes it) under `base`, and each folder
// above it up to `base` itself.
void salendo(const std::string& base, std::string percorso, bool v2, std::vector<CartellaDelGruppo>& cartelle)
{
    // "/a/b" gives base/a/b, then base/a, then base: cutting at the last slash leaves "/a", then
    // nothing, which is the top and ends the loop.
    for (;;) {
        while (percorso.size() > 1 && percorso.back() == '/')
            percorso.pop_back();
        const bool inCima = percorso.empty() || percorso == "/";
        cartelle.push_back({inCima ? base : base + percorso, v2});
        if (inCima)
            return;
        const auto sopra = percorso.rfind('/');
        percorso.erase(sopra == std::string::npos || sopra == 0 ? 0 : sopra);
    }
}

} // namespace

std::vector<CartellaDelGruppo> cartelleDeiGruppi(const std::string& radice, const char* controllore)
{
    std::vector<CartellaDelGruppo> cartelle;
    std::ifstream gruppi(radice + "/proc/self/cgroup");
    // Commas on both sides make the match whole: "cpu" is found in ",cpu,cpuacct," but not in
    // ",cpuset,".
    const std::string cercato = "," + std::string(controllore) + ",";
    std::string riga;
    while (std::getline(gruppi, riga)) {
        // id:controllers:path; cgroup v2 has id 0 and no controllers.
        const auto primo = riga.find(':');
        const auto secondo = riga.find(':', primo + 1);
        if (primo == std::string::npos || secondo == std::string::npos)
            continue;
        const std::string controllori = riga.substr(primo + 1, secondo - primo - 1);
        // Only the first two colons divide the line, so a path may hold more.
        const std::string percorso = riga.substr(secondo + 1);
        if (riga.compare(0, primo, "0") == 0 && controllori.empty())
            salendo(radice + "/sys/fs/cgroup", percorso, true, cartelle);
        else if (("," + controllori + ",").find(cercato) != std::string::npos)
            salendo(radice + "/sys/fs/cgroup/" + controllore, percorso, false, cartelle);
    }
    return cartelle;
}

std::optional<std::vector<long long>> numeriNelFile(const std::string& nome, int quanti)
{
    std::ifstream file(nome);
    std::vector<long long> numeri(static_cast<std::size_t>(quanti));
    for (long long& numero : numeri)
        if (!(file >> numero))
            return std::nullopt;
    return numeri;
}
