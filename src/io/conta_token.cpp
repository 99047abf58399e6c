#include "conta_token.h"
#include "../numeri/caratteri.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t ogniByte(unsigned char b)
{
    return 0x0101010101010101u * b;
}
constexpr std::uint64_t alti = ogniByte(0x80);

// The high bit of each of the 8 bytes in `w` that is white space. (Byte by
// byte, with no carry from one into the next: each sum stays below 0x100.)
std::uint64_t spazi(std::uint64_t w)
{
    const std::uint64_t bassi = w & ~alti;
    const std::uint64_t x = (w ^ ogniByte(' ')) & ~alti;
    const std::uint64_t blank = ~((x + ~alti) | (w ^ ogniByte(' '))) & alti;
    const std::uint64_t daTab = bassi + ogniByte(0x80 - primoSpazioDiControllo);
    const std::uint64_t dopo = bassi + ogniByte(0x80 - primoSpazioDiControllo - spaziDiControllo);
    const std::uint64_t controlli = daTab & ~dopo & ~w & alti;
    return blank | controlli;
}

std::uint64_t carica(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

std::size_t tokenDa(const char* inizio, const char* fine)
{
    std::size_t quanti = 0;
    const char* p = inizio + 1;
    // Eight bytes at a time, each beside the byte before it: the same lane
    // of the words at p - 1 and at p, whatever the byte order.
    // (The starts are a bit a byte, the top one: moved to the bottom and
    // multiplied by 0x0101..., their sum is in the top byte. No popcount:
    // without it in the instruction set, it is a call to a library.)
    for (; fine - p >= 8; p += 8) {
        const std::uint64_t inizi = (~spazi(carica(p)) & spazi(carica(p - 1)) & alti) >> 7;
        quanti += static_cast<std::size_t>((inizi * ogniByte(1)) >> 56);
    }
    for (; p < fine; ++p)
        quanti += !spazio(*p) && spazio(p[-1]);
    return quanti;
}
