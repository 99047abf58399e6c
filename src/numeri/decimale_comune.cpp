#include "decimale_comune.h"
#include "caratteri.h"
#include "decimale_sedici.h"
#include "otto_cifre.h"
#include "potenze.h"
#include "sedici_cifre.h"
#include "valore_doppio.h"
#include "valore_esatto.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// Longer tokens are the plain way's, which refuses the longest of them.
constexpr long lunghezzaDelComune = 1024;
// The digits a 64-bit mantissa always holds.
constexpr int cifreSicure = 19;

struct Cifre {
    const char* fine;
    std::uint64_t mantissa; // wrapped round beyond 19 digits
};

// The run of digits from `s`, after the digits of `mantissa`: sixteen at
// once where the processor can, then the few after them one at a time (as
// tools write them: numpy's two); else eight at a time, and the last few of
// them at once, wherever eight bytes can be read.
// (Inlined: a call of its own, twice a token, cost more than its work.)
[[gnu::always_inline]] inline Cifre cifreDa(const char* s, const char* limite, std::uint64_t mantissa)
{
    if (std::uint64_t sedici; limite - s >= 16 && sediciCifre(s, sedici)) {
        mantissa = mantissa * 10000000000000000 + sedici;
        for (s += 16; s < limite && cifra(*s); ++s)
            mantissa = mantissa * 10 + static_cast<unsigned>(*s - '0');
        return {s, mantissa};
    }
    while (limite - s >= 8) {
        const std::uint64_t parola = parolaDi(s);
        const std::uint64_t altri = nonCifre(parola);
        if (altri != 0) {
            const int quante = std::countr_zero(altri) / 8;
            return {s + quante, mantissa * potenzeDiDieci[quante] + valoreDelTesto(parola, quante)};
        }
        mantissa = mantissa * 100000000 + valoreDelTesto(parola, 8);
        s += 8;
    }
    for (; s < limite && cifra(*s); ++s)
        mantissa = mantissa * 10 + static_cast<unsigned>(*s - '0');
    return {s, mantissa};
}

} // namespace

const char* decimaleComune(const char* p, const char* fine, float& numero)
{
    if (fine - p >= leggibiliDalBreve)
        if (const char* dopo = decimaleBreve(p, numero))
            return dopo;
    return decimaleOltreIlBreve(p, fine, numero);
}

const char* decimaleOltreIlBreve(const char* p, const char* fine, float& numero)
{
    while (p < fine && spazio(*p))
        ++p;
    const char* const limite = fine - p > lunghezzaDelComune ? p + lunghezzaDelComune : fine;
    const char* s = p;
    const bool negativo = s < limite && *s == '-';
    s += s < limite && segno(*s);
    // One digit and a point: how every value in exponent form starts.
    Cifre cifre = limite - s >= 2 && cifra(s[0]) && s[1] == '.' ? Cifre{s + 1, static_cast<std::uint64_t>(s[0] - '0')}
                                                                : cifreDa(s, limite, 0);
    long quante = cifre.fine - s; // digits, the leading zeros among them
    s = cifre.fine;
    int scala = 0;
    if (s < limite && *s == '.') {
        const char* frazione = ++s;
        cifre = cifreDa(s, limite, cifre.mantissa);
        s = cifre.fine;
        quante += s - frazione;
        scala = -static_cast<int>(s - frazione);
    }
    const std::uint64_t mantissa = cifre.mantissa;
    if (quante == 0)
        return nullptr;
    if (s < limite && (*s == 'e' || *s == 'E')) {
        const char* e = s + 1;
        const bool giu = e < limite && *e == '-';
        e += e < limite && segno(*e);
        const char* cifreE = e;
        int esponente = 0;
        if (limite - e >= 3 && cifra(e[0]) && cifra(e[1]) && !cifra(e[2])) {
            // Two digits, as printf writes most exponents.
            esponente = (e[0] - '0') * 10 + (e[1] - '0');
            e += 2;
        } else {
            for (; e < limite && cifra(*e); ++e)
                esponente = conCifraDiEsponente(esponente, *e);
            if (e == cifreE)
                return nullptr; // "1e": refused whole, by the plain way
        }
        scala += giu ? -esponente : esponente;
        s = e;
    }
    if (s == limite || !spazio(*s))
        return nullptr;
    // (More digits than a mantissa holds have wrapped it round.)
    if (quante <= cifreSicure &&
        (valoreEsatto(mantissa, scala, negativo, numero) || valoreDoppio(mantissa, scala, negativo, numero)))
        return s;
    return valoreDellaLibreria(p, s, numero) ? s : nullptr;
}

bool valoreDellaLibreria(const char* p, const char* q, float& numero)
{
    float valore = 0;
    // from_chars takes no leading plus
    const auto letto = std::from_chars(*p == '+' ? p + 1 : p, q, valore);
    if (letto.ec == std::errc::result_out_of_range) {
        // Too small is no fault: such a number becomes 0 or a subnormal.
        valore = std::strtof(std::string(p, q).c_str(), nullptr);
        if (std::isinf(valore))
            return false;
    }
    numero = valore;
    return true;
}
