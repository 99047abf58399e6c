#include "sistema.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

unsigned numeroDallAmbiente(const char* nome, unsigned minimo, unsigned massimo, unsigned altrimenti)
{
    const char* testo = std::getenv(nome);
    if (!testo)
        return altrimenti;
    unsigned numero = 0;
    const char* fine = testo + std::strlen(testo);
    const auto letto = std::from_chars(testo, fine, numero);
    return letto.ec == std::errc{} && letto.ptr == fine && *testo && numero >= minimo && numero <= massimo ? numero
                                                                                                         : altrimenti;
}
