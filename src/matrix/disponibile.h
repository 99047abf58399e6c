// The memory the process can still have, in bytes. Each figure is read from
// the files under `radice` ("" for this machine's own); one that cannot be
// read does not count, and with none the answer is UINT64_MAX.
#pragma once

#include <cstdint>
#include <string>

// What its memory cgroup, and each one above it, leaves: limit less usage
// (cgroup v2's memory.max and memory.current, v1's memory.limit_in_bytes and
// memory.usage_in_bytes), found through /proc/self/cgroup.
std::uint64_t memoriaDelGruppo(const std::string& radice);
// The machine's available memory and free swap (/proc/meminfo).
std::uint64_t memoriaDellaMacchina(const std::string& radice);
// RLIMIT_AS and RLIMIT_DATA, less the address space and data the process
// already has (/proc/self/status).
std::uint64_t memoriaDeiLimiti(const std::string& radice);
// The least of them all.
std::uint64_t memoriaDisponibile(const std::string& radice = "");
