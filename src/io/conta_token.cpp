#include "conta_token.h"
#include "../numeri/caratteri.h"

#include <cstring>

namespace {

// The starts in [p, fine), where p[-1] may be read.
std::size_t unoAllaVolta(const char* p, const char* fine)
{
    std::size_t quanti = 0;
    for (; p < fine; ++p)
        quanti += !spazio(*p) && spazio(p[-1]);
    return quanti;
}

#if defined(__GNUC__)

// Sixteen bytes at a time, in the compiler's vectors: the processor's
// vector unit where there is one, plain words where there is none.
using Byte = unsigned char __attribute__((vector_size(16)));

Byte carica(const char* p)
{
    Byte v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// 0xff in the lanes that are white space, as spazio tells, 0 elsewhere.
Byte spazi(Byte v)
{
    const auto controllo = static_cast<unsigned char>(primoSpazioDiControllo);
    const auto controlli = static_cast<unsigned char>(spaziDiControllo);
    return __builtin_convertvector(
        (v == static_cast<unsigned char>(' ')) | (static_cast<Byte>(v - controllo) < controlli), Byte);
}

// The starts in whole vectors from p on, which it moves past them. Each
// lane beside the byte before it: the same lane of the vectors at p - 1
// and at p. A lane counts up to 255 starts; the lanes are summed before any
// can overflow.
std::size_t aSedici(const char*& p, const char* fine)
{
    std::size_t quanti = 0;
    while (fine - p >= 16) {
        Byte somme = {};
        for (int giri = 0; giri < 255 && fine - p >= 16; ++giri, p += 16)
            somme += ~spazi(carica(p)) & spazi(carica(p - 1)) & 1;
        for (int k = 0; k < 16; ++k)
            quanti += somme[k];
    }
    return quanti;
}

#else

std::size_t aSedici(const char*&, const char*)
{
    return 0;
}

#endif

} // namespace

std::size_t contaToken(const char* inizio, const char* fine)
{
    const char* p = inizio + 1;
    const std::size_t interi = aSedici(p, fine);
    return interi + unoAllaVolta(p, fine);
}
