// Prints the memory figures the program holds an operation's matrices
// against, on this machine, as it finds them:
//   ./build-bench/bench/memoria
#include "../src/matrix/disponibile.h"

#include <cstdio>

namespace {

void stampa(const char* nome, std::uint64_t byte)
{
    if (byte == UINT64_MAX)
        std::printf("%-40s no figure\n", nome);
    else
        std::printf("%-40s %llu bytes (%.1f MiB)\n", nome, static_cast<unsigned long long>(byte),
                    static_cast<double>(byte) / (1 << 20));
}

} // namespace

int main()
{
    stampa("cgroup (limit less usage, every level)", memoriaDelGruppo(""));
    stampa("RLIMIT_AS / RLIMIT_DATA less usage", memoriaDeiLimiti(""));
    stampa("MemAvailable + SwapFree", memoriaDellaMacchina(""));
    stampa("what the program counts on", memoriaDisponibile(""));
}
