// The reader's messages about what it does not take as it stands.
#include "rifiuti.h"
#include "caratteri.h"
#include "dialogo.h"
#include "ingresso.h"

#include <string>

namespace {

// Adds byte `c` of a token to its quotation in `riga`: 40 characters at
// most, control characters written as \x1b and the like.
void cita(std::string& riga, unsigned char c, std::size_t& citati, bool& tagliato)
{
    const bool seguito = seguitoUtf8(c);
    if (citati >= 40 && !seguito)
        tagliato = true;
    if (tagliato)
        return;
    ++citati;
    if (c < 0x20 || c == 0x7F) {
        static constexpr char esadecimali[] = "0123456789abcdef";
        riga += "\\x";
        riga += esadecimali[c >> 4];
        riga += esadecimali[c & 0xF];
    } else {
        riga += static_cast<char>(c);
    }
}

} // namespace

void rifiuta(const char* motivo)
{
    std::string riga = messaggio::scartato;
    const bool conVirgola = ingresso.testo[ingresso.inizio] == ',';
    std::size_t citati = 0;
    bool tagliato = false;
    for (;;) {
        while (ingresso.inizio < ingresso.occupati && !spazio(ingresso.testo[ingresso.inizio]))
            cita(riga, static_cast<unsigned char>(ingresso.testo[ingresso.inizio++]), citati, tagliato);
        if (ingresso.inizio < ingresso.occupati || !riempi())
            break;
    }
    riga += tagliato ? "..." : "";
    riga += messaggio::scartatoPerche;
    riga += motivo;
    if (conVirgola)
        riga += messaggio::conVirgola;
    riga += '.';
    segnala(riga);
}

void avvisaPreso(std::string_view numero, bool dimensione)
{
    if (ingresso.inizio < ingresso.occupati && spazio(ingresso.testo[ingresso.inizio])) [[likely]]
        return;
    const std::string preso(numero); // (it may lie in the buffer, which a read may move)
    // The rest of the token, read on up to the white space (or as much as
    // the quotation and the reason can use), so that what is said never
    // depends on how the input came in pieces. Reading more may move the
    // buffer: what is seen is counted from the first byte not yet taken.
    constexpr std::size_t bastano = 256;
    std::string testo(preso);
    for (std::size_t visti = 0;;) {
        const char* resto = ingresso.testo + ingresso.inizio;
        while (ingresso.inizio + visti < ingresso.occupati && !spazio(resto[visti]) && testo.size() < bastano)
            testo += resto[visti++];
        if (ingresso.inizio + visti < ingresso.occupati || testo.size() >= bastano || !riempi())
            break;
    }
    if (testo.size() == preso.size())
        return; // the input ended right after the number
    const char dopo = testo[preso.size()];
    // A decimal comma: digits alone, with their sign, a comma and a digit.
    const bool soloCifre = preso.find_first_not_of("+-0123456789") == std::string::npos;
    const bool virgola = dopo == ',' && testo.size() > preso.size() + 1 && cifra(testo[preso.size() + 1]);
    std::string perche;
    if (dimensione) {
        perche = messaggio::dimensioneIntera;
    } else if (virgola && soloCifre) {
        std::string proposta = testo.substr(0, preso.size()) + "." + testo.substr(preso.size() + 1);
        perche = messaggio::usaIlPunto + proposta.substr(0, proposta.find(','));
    } else if (dopo == '.') {
        perche = messaggio::unPuntoSolo;
    } else {
        perche = messaggio::altroValore;
    }
    std::string riga = messaggio::in;
    std::size_t citati = 0;
    bool tagliato = false;
    for (const char c : testo)
        cita(riga, static_cast<unsigned char>(c), citati, tagliato);
    riga += tagliato ? "..." : "";
    riga += messaggio::preso + preso + ": " + perche + ".";
    segnala(riga);
}
