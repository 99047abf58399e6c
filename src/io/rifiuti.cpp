// The reader's messages about what it does not take as it stands.
#include "rifiuti.h"
#include "../numeri/caratteri.h"
#include "../numeri/utf8.h"
#include "dialogo.h"
#include "ingresso.h"

#include <algorithm>
#include <string>

namespace {

// Enough of a token for its quotation and for what is said of it.
constexpr std::size_t caratteriDaCitare = 256;

// Characters outside ASCII that look like white space, a sign, a point or a
// digit, as text copied from a web page or a word processor has them: each
// is quoted as its code, and the first one is named in words.
struct Somigliante {
    char32_t primo, ultimo;
    char come; // the ASCII character it looks like (the first of a range's)
};
constexpr Somigliante somiglianti[] = {
    {0x00A0, 0x00A0, ' '}, {0x2000, 0x200A, ' '}, {0x202F, 0x202F, ' '}, // no-break, thin and other spaces
    {0x2010, 0x2015, '-'}, {0x2212, 0x2212, '-'},                        // hyphens, dashes, minus sign
    {0xFF0B, 0xFF0B, '+'}, {0xFF0C, 0xFF0C, ','}, {0xFF0D, 0xFF0D, '-'}, // fullwidth forms
    {0xFF0E, 0xFF0E, '.'}, {0xFF0F, 0xFF0F, '/'}, {0xFF10, 0xFF19, '0'},
};

const Somigliante* somiglia(char32_t c)
{
    for (const Somigliante& s : somiglianti)
        if (c >= s.primo && c <= s.ultimo)
            return &s;
    return nullptr;
}

std::string nomeDi(char32_t c)
{
    static constexpr char esadecimali[] = "0123456789ABCDEF";
    std::string nome = "<U+";
    for (int spostamento = c > 0xFFFF ? 16 : 12; spostamento >= 0; spostamento -= 4)
        nome += esadecimali[(c >> spostamento) & 0xF];
    return nome + ">";
}

// A token quoted: its first 40 bytes or so, never cutting a character, and
// "..." where it goes on; control characters written as \x1b and the like,
// characters that look like others as their code. Where there is one of
// those, `perche` gets a clause that names the first.
std::string citazione(std::string_view token, std::string& perche)
{
    static constexpr char esadecimali[] = "0123456789abcdef";
    std::string citato;
    char32_t somigliante = 0;
    char come = 0;
    std::size_t k = 0;
    for (; k < token.size() && k < 40; ++k) {
        const auto c = static_cast<unsigned char>(token[k]);
        const int lunghezza = byteUtf8(c);
        const char32_t carattere =
            lunghezza > 1 ? codiceUtf8(token.substr(k, static_cast<std::size_t>(lunghezza)), 0) : 0;
        if (const Somigliante* s = somiglia(carattere)) {
            citato += nomeDi(carattere);
            if (!somigliante) {
                somigliante = carattere;
                come = s->come == '0' ? static_cast<char>('0' + (carattere - s->primo)) : s->come;
            }
            k += static_cast<std::size_t>(lunghezza) - 1;
        } else if (c < 0x20 || c == 0x7F) {
            citato += "\\x";
            citato += esadecimali[c >> 4];
            citato += esadecimali[c & 0xF];
        } else {
            citato += static_cast<char>(c);
            // The rest of a character started before the 40th byte.
            while (k + 1 < token.size() && seguitoUtf8(static_cast<unsigned char>(token[k + 1])))
                citato += token[++k];
        }
    }
    if (somigliante)
        perche = come == ' '
                     ? componi(messaggio::spazioSomigliante, {{"perche", perche}, {"carattere", nomeDi(somigliante)}})
                     : componi(messaggio::somigliante, {{"perche", perche},
                                                        {"carattere", nomeDi(somigliante)},
                                                        {"come", std::string_view(&come, 1)}});
    return k < token.size() ? citato + "..." : citato;
}

} // namespace

void rifiuta(const char* motivo, const Elemento* elemento)
{
    std::string perche = motivo;
    if (davanti().front() == ',')
        perche = componi(messaggio::conVirgola, {{"perche", perche}});
    const std::string token = citazione(prendiToken(caratteriDaCitare), perche);
    if (elemento) {
        const std::string riga = std::to_string(elemento->riga), colonna = std::to_string(elemento->colonna);
        perche =
            elemento->matrice
                ? componi(messaggio::prossimoInMatrice,
                          {{"perche", perche}, {"riga", riga}, {"colonna", colonna}, {"matrice", elemento->matrice}})
                : componi(messaggio::prossimoNellaMatrice, {{"perche", perche}, {"riga", riga}, {"colonna", colonna}});
    }
    segnala(componi(messaggio::scartato, {{"token", token}, {"perche", perche}}));
}

void avvisaPreso(std::string_view numero, bool dimensione)
{
    if (!davanti().empty() && spazio(davanti().front())) [[likely]]
        return;
    const std::string numeroPreso(numero); // (it lies in the buffer, which reading more may move)
    // The rest of the token, read on up to the white space (or as much as
    // the quotation and the reason can use), so that what is said never
    // depends on how the input came in pieces.
    const std::string testo =
        numeroPreso + std::string(tokenDavanti(std::max<std::size_t>(
                          2, caratteriDaCitare - std::min(caratteriDaCitare, numeroPreso.size()))));
    if (testo.size() == numeroPreso.size())
        return; // the input ended right after the number
    const char dopo = testo[numeroPreso.size()];
    // A decimal comma: digits alone, with their sign, a comma and a digit.
    const bool soloCifre = numeroPreso.find_first_not_of("+-0123456789") == std::string::npos;
    const bool virgola = dopo == ',' && testo.size() > numeroPreso.size() + 1 && cifra(testo[numeroPreso.size() + 1]);
    std::string perche;
    if (dimensione) {
        perche = messaggio::dimensioneIntera;
    } else if (virgola && soloCifre) {
        const std::string proposta = testo.substr(0, numeroPreso.size()) + "." + testo.substr(numeroPreso.size() + 1);
        perche = componi(messaggio::usaIlPunto, {{"numero", proposta.substr(0, proposta.find(','))}});
    } else if (dopo == '.') {
        perche = messaggio::unPuntoSolo;
    } else {
        perche = messaggio::altroValore;
    }
    const std::string token = citazione(testo, perche);
    segnala(componi(messaggio::presoInParte, {{"token", token}, {"numero", numeroPreso}, {"perche", perche}}));
}
