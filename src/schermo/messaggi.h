// Every message the program writes of its own, on standard error or on the
// line that says how far long work is, as a whole sentence: what stands
// between braces is a place that `componi` fills with a value, by name.
// A reason ({perche}) is one of the phrases below it, or one with a
// clause added to it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#ifdef MATRICI_MESSAGGI_SEVERI
#include <cstdio>
#include <cstdlib>

// The name that a message and its caller disagree on, and the end.
[[noreturn]] inline void sbagliato(std::string_view modello, std::string_view nome)
{
    std::fprintf(stderr, "matrici: componi: {%.*s} in \"%.*s\" has no value, or no place\n",
                 static_cast<int>(nome.size()), nome.data(), static_cast<int>(modello.size()), modello.data());
    std::abort();
}
#endif

namespace messaggio {

// The input, and the output.
inline constexpr char inputFinito[] = "l'input e' finito prima che l'operazione fosse completa.";
inline constexpr char nonSiLegge[] = "non si puo' leggere lo standard input: {motivo}.";
inline constexpr char nonSiScrive[] = "non si puo' scrivere lo standard output: {motivo}.";

// Why a system call failed, as the user can meet it.
inline constexpr char spazioEsaurito[] = "spazio esaurito sul dispositivo (ENOSPC)";
inline constexpr char erroreDelDispositivo[] = "errore di input/output del dispositivo (EIO)";
inline constexpr char canaleChiuso[] = "il canale e' chiuso (EBADF)";
inline constexpr char unaCartella[] = "e' una cartella (EISDIR)";
inline constexpr char fileAlMassimo[] = "il file ha raggiunto la dimensione massima (EFBIG)";
inline constexpr char quotaSuperata[] = "quota del disco superata (EDQUOT)";
inline constexpr char permessoNegato[] = "permesso negato (EACCES)";
inline constexpr char nonPermesso[] = "il canale non permette questa operazione (EINVAL)";
inline constexpr char dispositivoSparito[] = "il dispositivo non esiste piu' (ENXIO)";
inline constexpr char erroreNumero[] = "errore di sistema numero {numero}";

// A token refused, and a number taken from the front of a longer token.
inline constexpr char scartato[] = "valore scartato \"{token}\": {perche}.";
inline constexpr char presoInParte[] = "in \"{token}\" e' stato preso {numero}: {perche}.";
// Why it was refused.
inline constexpr char serveIntero[] = "serve un numero intero, 0 o maggiore";
inline constexpr char serveNumero[] = "serve un numero, per esempio 3, -2.5 o 1e-3";
inline constexpr char troppoLungo[] = "il valore e' troppo lungo";
inline constexpr char esponenteVuoto[] = "dopo la e dell'esponente servono delle cifre, per esempio 1e5";
inline constexpr char dimensioneNegativa[] = "il numero di righe o di colonne deve essere 0 o maggiore";
inline constexpr char dimensioneTroppoGrande[] = "il numero e' troppo grande (al massimo 2147483647)";
inline constexpr char fuoriIntervallo[] = "il numero e' fuori dall'intervallo consentito (circa da -3.4e38 a 3.4e38)";
// Why a number was taken from the front of it.
inline constexpr char dimensioneIntera[] = "il numero di righe o di colonne e' un numero intero";
inline constexpr char unPuntoSolo[] = "un numero ha un punto solo";
inline constexpr char usaIlPunto[] = "per i decimali usa il punto, per esempio {numero}";
inline constexpr char altroValore[] = "quello che segue e' letto come un altro valore";
// Clauses added to a reason: a token that starts with a comma, and the
// first character in it that looks like another.
inline constexpr char conVirgola[] = "{perche}; per i decimali usa il punto \".\" al posto della virgola";
inline constexpr char spazioSomigliante[] =
    "{perche}; {carattere} e' uno spazio che non separa i valori: scrivi uno spazio normale";
inline constexpr char somigliante[] =
    "{perche}; {carattere} somiglia a \"{come}\" ma e' un altro carattere: scrivi \"{come}\"";
// The last clause of a value refused inside a matrix: the element that the
// next value fills, counted from 1.
inline constexpr char prossimoInMatrice[] =
    "{perche}; il prossimo valore va nella riga {riga}, colonna {colonna} della matrice {matrice}";
inline constexpr char prossimoNellaMatrice[] =
    "{perche}; il prossimo valore va nella riga {riga}, colonna {colonna} della matrice";

// Matrices that cannot be had.
inline constexpr char nonSiCrea[] = "una matrice {righe} X {colonne} non si puo' creare: {perche}.";
inline constexpr char memoriaInsufficiente[] = "memoria insufficiente";
inline constexpr char troppiElementi[] = "ha piu' di {massimo} elementi";

// Cells beyond the range of floats, after a result.
inline constexpr char unaCellaOltre[] = "attenzione: 1 cella del risultato va oltre l'intervallo dei numeri "
                                        "(circa da -3.4e38 a 3.4e38) ed e' scritta inf o -inf.";
inline constexpr char celleOltre[] = "attenzione: {quante} celle del risultato vanno oltre l'intervallo dei numeri "
                                     "(circa da -3.4e38 a 3.4e38) e sono scritte inf o -inf.";

// How far long work is: what it is, and how much of it is done.
inline constexpr char avanzamento[] = "{lavoro} al {percento}% ({fatti} {unita} di {totale}){resto}";
inline constexpr char mancanoSecondi[] = ", mancano circa {secondi} s";
inline constexpr char mancaPoco[] = ", manca meno di 1 s";
inline constexpr char prodotto[] = "prodotto";
inline constexpr char letturaDi[] = "lettura di {matrice}";
inline constexpr char letturaDellaMatrice[] = "lettura della matrice";
inline constexpr char righe[] = "righe";
inline constexpr char valori[] = "valori";

} // namespace messaggio

// `modello` with each {name} in it replaced by its value. Built with
// MATRICI_MESSAGGI_SEVERI (the tests' builds), a place that no value fills,
// or a value that fills no place, ends the program at once, loudly: a
// message and its caller that disagree are a fault of the program's.
inline std::string componi(std::string_view modello,
                           std::initializer_list<std::pair<std::string_view, std::string_view>> valori)
{
    [[maybe_unused]] unsigned usati = 0; // a bit a value
    std::string testo;
    for (std::size_t k = 0; k < modello.size();) {
        const std::size_t apre = modello.find('{', k);
        const std::size_t chiude = apre == std::string_view::npos ? apre : modello.find('}', apre);
        if (chiude == std::string_view::npos) {
            testo += modello.substr(k);
            break;
        }
        testo += modello.substr(k, apre - k);
        const std::string_view nome = modello.substr(apre + 1, chiude - apre - 1);
        [[maybe_unused]] bool trovato = false;
        unsigned quale = 0;
        for (const auto& [chi, valore] : valori) {
            if (chi == nome) {
                testo += valore;
                trovato = true;
                usati |= 1u << quale;
            }
            ++quale;
        }
#ifdef MATRICI_MESSAGGI_SEVERI
        if (!trovato)
            sbagliato(modello, nome);
#endif
        k = chiude + 1;
    }
#ifdef MATRICI_MESSAGGI_SEVERI
    unsigned quale = 0;
    for (const auto& [chi, valore] : valori)
        if ((usati >> quale++ & 1) == 0)
            sbagliato(modello, chi);
#endif
    return testo;
}
