#include "decimale_comune.h"
#include "caratteri.h"
#include "decimale_sedici.h"
#include "potenze.h"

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

} // namespace

const char* decimaleComune(const char* p, const char* fine, float& numero)
{
    if (fine - p >= leggibiliDalBreve)
        if (const char* dopo = decimaleBreve(p, numero))
            return dopo;
    while (p < fine && spazio(*p))
        ++p;
    const char* const limite = fine - p > lunghezzaDelComune ? p + lunghezzaDelComune : fine;
    const char* s = p;
    const bool negativo = s < limite && *s == '-';
    s += s < limite && segno(*s);
    std::uint64_t mantissa = 0;
    int quante = 0; // digits, the leading zeros among them
    int scala = 0;
    for (; s < limite && cifra(*s); ++s, ++quante)
        mantissa = mantissa * 10 + static_cast<unsigned>(*s - '0');
    if (s < limite && *s == '.') {
        const char* frazione = ++s;
        for (; s < limite && cifra(*s); ++s, ++quante)
            mantissa = mantissa * 10 + static_cast<unsigned>(*s - '0');
        scala = -static_cast<int>(s - frazione);
    }
    if (quante == 0)
        return nullptr;
    if (s < limite && (*s == 'e' || *s == 'E')) {
        const char* e = s + 1;
        const bool giu = e < limite && *e == '-';
        e += e < limite && segno(*e);
        const char* cifreE = e;
        int esponente = 0;
        for (; e < limite && cifra(*e); ++e)
            esponente = conCifraDiEsponente(esponente, *e);
        if (e == cifreE)
            return nullptr; // "1e": refused whole, by the plain way
        scala += giu ? -esponente : esponente;
        s = e;
    }
    if (s == limite || !spazio(*s))
        return nullptr;
    // (More digits than a mantissa holds have wrapped it round.)
    if (quante <= cifreSicure && valoreEsatto(mantissa, scala, negativo, numero))
        return s;
    return valoreGenerale(p, s, numero) ? s : nullptr;
}

bool valoreGenerale(const char* p, const char* q, float& numero)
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

bool valoreEsatto(std::uint64_t mantissa, int scala, bool negativo, float& numero)
{
    // Both the digits and the power of ten are exact floats: one division or
    // product rounds their quotient or product correctly, as the full
    // conversion would.
    const int potenze = static_cast<int>(potenzeEsatte.size()) - 1;
    if (mantissa > cifreEsatte || scala < -potenze || scala > potenze)
        return false;
    const auto valore = static_cast<float>(mantissa);
    const float risultato = scala < 0 ? valore / potenzeEsatte[-scala] : valore * potenzeEsatte[scala];
    numero = negativo ? -risultato : risultato;
    return true;
}
