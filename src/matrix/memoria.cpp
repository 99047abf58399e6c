#include "matrice.h"

#include "disponibile.h"
#include "moltiplica.h"

#include "../io/dialogo.h"
#include "../sistema/pagine.h"

#include <cstdint>
#include <new>
#include <string>

// The fuzzing build lowers the limit, and applies it to each side too, so
// that a huge but valid size (a million empty rows) is not taken for a hang.
#ifdef MATRICI_MAX_ELEMENTI
constexpr bool latiLimitati = true;
#else
#define MATRICI_MAX_ELEMENTI INT32_MAX
constexpr bool latiLimitati = false;
#endif

namespace {

// The largest block whose bytes a pointer difference can count.
constexpr std::uint64_t bloccoMassimo = PTRDIFF_MAX;

// The bytes of a matrix's elements.
std::uint64_t byteDegliElementi(const Richiesta& richiesta)
{
    return static_cast<std::uint64_t>(richiesta.righe) * static_cast<std::uint64_t>(richiesta.colonne) * sizeof(float);
}

bool nonSiCrea(const Richiesta& richiesta, const std::string& perche)
{
    segnala(componi(messaggio::nonSiCrea, {{"righe", std::to_string(richiesta.righe)},
                                           {"colonne", std::to_string(richiesta.colonne)},
                                           {"perche", perche}}));
    return false;
}

} // namespace

bool acquisisci(std::initializer_list<Richiesta> richieste)
{
    // Beside its matrices an operation needs the table writer's buffers,
    // and the product's.
    std::uint64_t servono = memoriaDelleTabelle() + memoriaDelProdotto();
    const std::uint64_t disponibile = memoriaDisponibile();
    for (const Richiesta& richiesta : richieste) {
        const std::int64_t elementi = static_cast<std::int64_t>(richiesta.righe) * richiesta.colonne;
        const bool latoTroppoLungo =
            latiLimitati && (richiesta.righe > MATRICI_MAX_ELEMENTI || richiesta.colonne > MATRICI_MAX_ELEMENTI);
        if (elementi > MATRICI_MAX_ELEMENTI || latoTroppoLungo)
            return nonSiCrea(richiesta,
                             componi(messaggio::troppiElementi, {{"massimo", std::to_string(MATRICI_MAX_ELEMENTI)}}));
        const std::uint64_t byte = bytePosati(byteDegliElementi(richiesta), Posa::secondoMisura);
        servono += byte + confineDi(byte, Posa::secondoMisura);
        // With 32-bit addresses a matrix of fewer elements than an int
        // counts can still have more bytes than one block, or all of them
        // together, can span.
        if (byte > bloccoMassimo || servono > SIZE_MAX || servono > disponibile)
            return nonSiCrea(richiesta, messaggio::memoriaInsufficiente);
    }
    // A large matrix is whole huge pages, its last one too: left in small
    // pages, the last 1.9 MB of a matrix of 4,000,000 bytes took 465 faults.
    for (const Richiesta& richiesta : richieste) {
        richiesta.matrice = grandeOppureNiente<float>(static_cast<std::size_t>(richiesta.righe) *
                                                          static_cast<std::size_t>(richiesta.colonne),
                                                      Posa::secondoMisura);
        if (!richiesta.matrice)
            return nonSiCrea(richiesta, messaggio::memoriaInsufficiente);
    }
    return true;
}
