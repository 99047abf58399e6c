#include "valore_esatto.h"
#include "potenze.h"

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
