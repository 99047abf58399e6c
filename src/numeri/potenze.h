// Powers of ten, for the reader and the writer alike.
#pragma once

#include <array>
#include <cstdint>

// 10^0 to 10^19: every one that 64 bits hold.
inline constexpr auto potenzeDiDieci = [] {
    std::array<std::uint64_t, 20> potenze{};
    std::uint64_t potenza = 1;
    for (auto& p : potenze) {
        p = potenza;
        potenza *= 10;
    }
    return potenze;
}();

// 10^0 to 10^10, the powers of ten that single precision holds exactly: a
// product or a quotient of one and digits up to 2^24 is rounded once,
// correctly.
inline constexpr auto potenzeEsatte = [] {
    std::array<float, 11> potenze{};
    for (std::size_t k = 0; k < potenze.size(); ++k)
        potenze[k] = static_cast<float>(potenzeDiDieci[k]);
    return potenze;
}();

// The largest digits that single precision holds exactly, with the values
// below them.
inline constexpr std::uint64_t cifreEsatte = std::uint64_t{1} << 24;
