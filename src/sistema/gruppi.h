// The cgroups the process is in, read from the files under `radice` ("" for
// this machine's own), as a container or a service manager sets its limits.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CartellaDelGruppo {
    std::string cartella;
    bool v2; // cgroup v2's files, or cgroup v1's
};

// Every folder from the process's own cgroup up to the top of its
// hierarchy, the process's first, found through /proc/self/cgroup: those of
// cgroup v2 (under /sys/fs/cgroup), and those of the cgroup v1 hierarchy
// whose controllers include `controllore` (under
// /sys/fs/cgroup/<controllore>). A limit is set on any of them, and the least
// is the one in force.
std::vector<CartellaDelGruppo> cartelleDeiGruppi(const std::string& radice, const char* controllore);

// The first `quanti` whole numbers in the file, separated by white space;
// nothing where the file cannot be read or starts otherwise ("max").
std::optional<std::vector<long long>> numeriNelFile(const std::string& nome, int quanti);
