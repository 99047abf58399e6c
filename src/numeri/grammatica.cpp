/*
 * Measures how much of [p, q) a number takes from its start, and tells through `aperto` whether
 * the scan ran up to q, where further text could change the answer. The decimal scan gathers
 * mantissa and scale in the same pass; the sign counts only in the length.
 */
#include "grammatica.h"
#include "caratteri.h"

Prefisso prefissoIntero(const char* p, const char* q)
{
    const char* s = p;
    if (s < q && segno(*s))
        ++s;
    const char* cifre = s;
    while (s < q && cifra(*s))
        ++s;
    return {s > cifre ? static_cast<std::size_t>(s - p) : 0, s == q};
}

Prefisso prefissoDecimale(const char* p, const char* q)
{
    Prefisso trovato{0, false};
    constexpr std::uint64_t piena = 1'000'000'000'000'000'000; // 19 digits
    auto aggiungiCifra = [&trovato](char c, bool frazionaria) {
        // Below 10^18 one more digit still fits 64 bits. Later digits are dropped: an integer one
        // raises the scale instead, and a nonzero one clears `esatto`. "12.5" gives 125 and scale
        // -1.
        if (trovato.mantissa < piena) {
            trovato.mantissa = trovato.mantissa * 10 + static_cast<unsigned>(c - '0');
            trovato.scala -= frazionaria;
        } else {
            trovato.esatto = trovato.esatto && c == '0';
            trovato.scala += !frazionaria;
        }
    };
    const char* s = p;
    if (s < q && segno(*s))
        ++s;
    const char* cifre = s;
    for (; s < q && cifra(*s); ++s)
        aggiungiCifra(*s, false);
    bool numero = s > cifre;
    if (s < q && *s == '.') {
        const char* frazione = ++s;
        for (; s < q && cifra(*s); ++s)
            aggiungiCifra(*s, true);
        numero = numero || s > frazione;
    }
    if (!numero) {
        trovato.aperto = s == q;
        return trovato;
    }
    trovato.lunghezza = static_cast<std::size_t>(s - p);
    if (s < q && (*s == 'e' || *s == 'E')) {
        ++s;
        const bool negativo = s < q && *s == '-';
        if (s < q && segno(*s))
            ++s;
        const char* esponente = s;
        int valore = 0;
        for (; s < q && cifra(*s); ++s)
            valore = conCifraDiEsponente(valore, *s);
        // "1e" loses even its "1": length 0 and malformed, yet also open if q follows the e.
        if (s == esponente) {
            trovato.lunghezza = 0;
            trovato.malformato = true;
        } else {
            trovato.lunghezza = static_cast<std::size_t>(s - p);
            trovato.scala += negativo ? -valore : valore;
        }
    }
    trovato.aperto = s == q;
    return trovato;
}
