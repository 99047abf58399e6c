// The input buffer: standard input, or the source handed down, read ahead
// in one buffer, whose indices move here alone. What standard input is, and
// how much of it has come, is the system's (canale_ingresso.h). At the end,
// a file on standard input is given back its offset.
#include "ingresso.h"
#include "canale_ingresso.h"
#include "../numeri/caratteri.h"
#include "dialogo.h"

#include "../sistema/pagine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// In a huge page: the first read of a large input fills all of it, and
// small pages fault every 4 KiB. Never given back: it is read until the
// program ends.
char* const buffer = grande<char>(capienzaIngresso).release();

// The buffer's indices, moved here alone.
struct Ingresso {
    std::size_t inizio;   // first byte not yet taken
    std::size_t occupati; // end of what has been read
    bool esaurito;        // standard input has ended
};
Ingresso ingresso{0, 0, false};

Sorgente sorgente = leggiStandard;

// What is still buffered, moved to the start of the buffer.
void compatta()
{
    std::memmove(buffer, buffer + ingresso.inizio, ingresso.occupati - ingresso.inizio);
    ingresso.occupati -= ingresso.inizio;
    ingresso.inizio = 0;
}

// Where standard input is a regular file, its offset goes back to right
// after the last byte used, whatever was read ahead: whoever reads it next
// (`{ matrici; cat; } < file`) has the rest. On every way out but a signal.
void lasciaIngresso()
{
    if (sorgente == leggiStandard)
        restituisciIngresso(ingresso.occupati - ingresso.inizio);
}

[[maybe_unused]] const bool lasciatoAllaFine = std::atexit(lasciaIngresso) == 0;

} // namespace

void leggiDa(Sorgente nuova)
{
    sorgente = nuova;
}

std::string_view davanti()
{
    return {buffer + ingresso.inizio, ingresso.occupati - ingresso.inizio};
}

bool esaurito()
{
    return ingresso.esaurito;
}

void prendi(std::size_t quanti)
{
    ingresso.inizio += std::min(quanti, ingresso.occupati - ingresso.inizio);
}

void prendiFino(const char* fine)
{
    prendi(static_cast<std::size_t>(fine - (buffer + ingresso.inizio)));
}

bool riempi()
{
    if (ingresso.esaurito)
        return false;
    // Whatever is on the screen so far must be seen before the program
    // waits: here, for every source.
    if (sorgente != leggiStandard || !ingressoPronto())
        svuotaUscita();
    compatta();
    const long letti = sorgente(buffer + ingresso.occupati, capienzaIngresso - ingresso.occupati);
    if (letti < 0) {
        segnala(componi(messaggio::nonSiLegge, {{"motivo", motivo(errno)}}));
        std::exit(1);
    }
    if (letti == 0) {
        ingresso.esaurito = true;
        return false;
    }
    ingresso.occupati += static_cast<std::size_t>(letti);
    return true;
}

bool saltaSpazi()
{
    for (;;) {
        while (ingresso.inizio < ingresso.occupati && spazio(buffer[ingresso.inizio]))
            ++ingresso.inizio;
        if (ingresso.inizio < ingresso.occupati)
            return true;
        if (!riempi())
            return false;
    }
}

std::string_view tokenDavanti(std::size_t quanti)
{
    for (std::size_t visti = 0;;) {
        const std::string_view resto = davanti();
        while (visti < resto.size() && visti < quanti && !spazio(resto[visti]))
            ++visti;
        if (visti < resto.size() || visti >= quanti || !riempi())
            return davanti().substr(0, visti);
    }
}

std::string prendiToken(std::size_t quanti)
{
    std::string token;
    for (;;) {
        const std::string_view resto = davanti();
        std::size_t k = 0;
        while (k < resto.size() && !spazio(resto[k]))
            ++k;
        token.append(resto.substr(0, std::min(k, quanti - std::min(quanti, token.size()))));
        prendi(k);
        if (k < resto.size() || !riempi())
            return token;
    }
}

bool aBlocchi()
{
    return sorgente == leggiStandard && ingressoCapiente(capienzaIngresso);
}

void prendiArrivato()
{
    if (ingresso.esaurito)
        return;
    // Once half of the buffer has been taken, the rest first goes to its
    // start: the bytes are moved at most once for every half a buffer read,
    // however few values each call takes (a token refused after every few).
    if (ingresso.inizio >= capienzaIngresso / 2)
        compatta();
    bool finito = false;
    ingresso.occupati += leggiArrivato(buffer + ingresso.occupati, capienzaIngresso - ingresso.occupati, finito);
    ingresso.esaurito = ingresso.esaurito || finito;
}
