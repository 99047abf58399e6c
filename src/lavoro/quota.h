// The CPU time the process's cgroups allow it, read from the files under
// `radice` ("" for this machine's own).
#pragma once

#include <string>

// The least CPU quota of its cgroup and of each one above it, in whole CPUs
// rounded up (half a CPU is 1): cgroup v2's cpu.max ("max" is none), v1's
// cpu.cfs_quota_us over cpu.cfs_period_us (-1 is none). 0 where none is set
// or can be read. More threads than this only take turns on the same time.
unsigned processoriDellaQuota(const std::string& radice);
