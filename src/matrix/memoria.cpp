#include "matrice.h"

#include "disponibile.h"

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

void LiberaMatrice::operator()(float* elementi) const noexcept
{
    ::operator delete[](elementi, std::align_val_t{confine});
}

namespace {

// The largest block whose bytes a pointer difference can count.
constexpr std::uint64_t bloccoMassimo = PTRDIFF_MAX;

std::size_t confinePer(std::uint64_t byte)
{
    return byte >= paginaGrande ? paginaGrande : allineamento;
}

// The bytes of a matrix's storage: its elements', rounded up to its
// boundary, so that a large one is whole huge pages.
std::uint64_t bytePresi(const Richiesta& richiesta)
{
    const std::uint64_t byte =
        static_cast<std::uint64_t>(richiesta.righe) * static_cast<std::uint64_t>(richiesta.colonne) * sizeof(float);
    const std::uint64_t confine = confinePer(byte);
    return (byte + confine - 1) / confine * confine;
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
    // Beside its matrices an operation needs the reader's and the table
    // writer's buffers, and a little for the product's.
    std::uint64_t servono = memoriaDellaLettura() + memoriaDelleTabelle() + (std::uint64_t{1} << 20);
    const std::uint64_t disponibile = memoriaDisponibile();
    for (const Richiesta& richiesta : richieste) {
        const std::int64_t elementi = static_cast<std::int64_t>(richiesta.righe) * richiesta.colonne;
        const bool latoTroppoLungo =
            latiLimitati && (richiesta.righe > MATRICI_MAX_ELEMENTI || richiesta.colonne > MATRICI_MAX_ELEMENTI);
        if (elementi > MATRICI_MAX_ELEMENTI || latoTroppoLungo)
            return nonSiCrea(richiesta, componi(messaggio::troppiElementi,
                                                {{"massimo", std::to_string(MATRICI_MAX_ELEMENTI)}}));
        const std::uint64_t byte = bytePresi(richiesta);
        servono += byte + confinePer(byte);
        // With 32-bit addresses a matrix of fewer elements than an int
        // counts can still have more bytes than one block, or all of them
        // together, can span.
        if (byte > bloccoMassimo || servono > SIZE_MAX || servono > disponibile)
            return nonSiCrea(richiesta, messaggio::memoriaInsufficiente);
    }
    for (const Richiesta& richiesta : richieste) {
        const auto byte = static_cast<std::size_t>(bytePresi(richiesta));
        const std::size_t confine = confinePer(byte);
        richiesta.matrice = Matrice(
            static_cast<float*>(::operator new[](byte, std::align_val_t{confine}, std::nothrow)), LiberaMatrice{confine});
        if (!richiesta.matrice)
            return nonSiCrea(richiesta, messaggio::memoriaInsufficiente);
        // A large matrix is whole huge pages, its last one too: left in
        // small pages, the last 1.9 MB of a matrix of 4,000,000 bytes took
        // 465 faults.
        if (confine == paginaGrande)
            chiediPagineGrandi(richiesta.matrice.get(), byte);
    }
    return true;
}
