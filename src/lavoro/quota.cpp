/*
 * Turns the quota and period of each cgroup folder into whole CPUs, skipping folders without
 * usable figures, and keeps the smallest.
 */
#include "quota.h"

#include "../sistema/gruppi.h"

#include <algorithm>

unsigned processoriDellaQuota(const std::string& radice)
{
    unsigned meno = 0;
    for (const CartellaDelGruppo& gruppo : cartelleDeiGruppi(radice, "cpu")) {
        long long quota = 0, periodo = 0;
        if (gruppo.v2) {
            const auto massimo = numeriNelFile(gruppo.cartella + "/cpu.max", 2);
            if (!massimo)
                continue;
            quota = (*massimo)[0];
            periodo = (*massimo)[1];
        } else {
            const auto q = numeriNelFile(gruppo.cartella + "/cpu.cfs_quota_us", 1);
            const auto p = numeriNelFile(gruppo.cartella + "/cpu.cfs_period_us", 1);
            if (!q || !p)
                continue;
            quota = (*q)[0];
            periodo = (*p)[0];
        }
        // The period divides below, so zero must not get through; v1's -1 drops out here too.
        if (quota <= 0 || periodo <= 0)
            continue;
        // 150000 over 100000 gives 1 + 1 = 2. The cap of 65536 keeps the later cast to unsigned
        // from losing bits.
        const long long processori = std::min<long long>(quota / periodo + (quota % periodo != 0), 1 << 16);
        // A quota that gets here counts as at least 1, so 0 can only mean that none has been found
        // yet.
        if (meno == 0 || processori < meno)
            meno = static_cast<unsigned>(processori);
    }
    return meno;
}
