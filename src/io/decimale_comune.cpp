#include "decimale_comune.h"
#include "caratteri.h"
#include "decimale_sedici.h"

#include <cstdint>

namespace {

// The longest token taken here, with the white space before and after it,
// fits in this much text: where less is left, the reader may have to read
// on, and the plain way does.
constexpr long riserva = 64;

} // namespace

const char* decimaleComune(const char* p, const char* fine, float& numero)
{
    if (fine - p >= riserva)
        if (const char* dopo = decimaleBreve(p, numero))
            return dopo;
    while (p < fine && spazio(*p))
        ++p;
    if (fine - p < riserva)
        return nullptr;
    // Digits stop here at the latest, with room left for an exponent and the
    // white space after it.
    const char* const limite = p + riserva - 8;
    const char* s = p;
    const bool negativo = *s == '-';
    s += *s == '-' || *s == '+';
    std::uint64_t mantissa = 0;
    const char* cifre = s;
    while (s < limite && cifra(*s))
        mantissa = mantissa * 10 + static_cast<unsigned>(*s++ - '0');
    int quante = static_cast<int>(s - cifre);
    int scala = 0;
    if (*s == '.') {
        const char* frazione = ++s;
        while (s < limite && cifra(*s))
            mantissa = mantissa * 10 + static_cast<unsigned>(*s++ - '0');
        scala = -static_cast<int>(s - frazione);
        quante -= scala;
    }
    // More digits could overflow the mantissa: the plain way counts them.
    if (quante == 0 || quante > 19 || s >= limite)
        return nullptr;
    if (*s == 'e' || *s == 'E') {
        const char* e = s + 1;
        const bool giu = *e == '-';
        e += *e == '-' || *e == '+';
        int esponente = 0;
        const char* cifreE = e;
        while (cifra(*e) && e - cifreE < 3)
            esponente = esponente * 10 + (*e++ - '0');
        if (e == cifreE)
            return nullptr; // "1e": refused whole, by the plain way
        scala += giu ? -esponente : esponente;
        s = e;
    }
    if (!spazio(*s))
        return nullptr;
    return valoreEsatto(mantissa, scala, negativo, numero) ? s : nullptr;
}

bool valoreEsatto(std::uint64_t mantissa, int scala, bool negativo, float& numero)
{
    // Both the digits and the power of ten are exact floats: one division or
    // product rounds their quotient or product correctly, as the full
    // conversion would.
    if (mantissa > (std::uint64_t{1} << 24) || scala < -10 || scala > 10)
        return false;
    const auto valore = static_cast<float>(mantissa);
    const float risultato = scala < 0 ? valore / potenzeEsatte[-scala] : valore * potenzeEsatte[scala];
    numero = negativo ? -risultato : risultato;
    return true;
}
