/*
 * Reads environment variables as text, or as a number checked for form and range.
 */
#include "sistema.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

const char* dallAmbiente(const char* nome)
{
    const char* valore = std::getenv(nome);
    return valore && *valore ? valore : nullptr;
}

unsigned numeroDallAmbiente(const char* nome, unsigned minimo, unsigned massimo, unsigned altrimenti)
{
    const char* testo = dallAmbiente(nome);
    if (!testo)
        return altrimenti;
    unsigned numero = 0;
    const char* fine = testo + std::strlen(testo);
    const auto letto = std::from_chars(testo, fine, numero);
    // from_chars accepts a leading number, so "12x" is refused only because letto.ptr stops short
    // of fine.
    return letto.ec == std::errc{} && letto.ptr == fine && numero >= minimo && numero <= massimo ? numero : altrimenti;
}
