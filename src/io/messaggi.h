// The program's messages, in one table: each line it writes on standard
// error about input, output, values, matrices and results is made of these
// (after the program's prefix, with the values and quotations it names).
// The progress line's words are those of the work it describes.
#pragma once

namespace messaggio {

// How far floats reach.
inline constexpr char intervalloDeiFloat[] = "(circa da -3.4e38 a 3.4e38)";

// The input, and the output.
inline constexpr char inputFinito[] = "l'input e' finito prima che l'operazione fosse completa.";
inline constexpr char nonSiLegge[] = "non si puo' leggere lo standard input: ";   // then why, and "."
inline constexpr char nonSiScrive[] = "non si puo' scrivere lo standard output: "; // then why, and "."

// A token refused: `scartato`, the token quoted, `scartatoPerche`, and why.
inline constexpr char scartato[] = "valore scartato \"";
inline constexpr char scartatoPerche[] = "\": ";
inline constexpr char serveIntero[] = "serve un numero intero, 0 o maggiore";
inline constexpr char serveNumero[] = "serve un numero, per esempio 3, -2.5 o 1e-3";
inline constexpr char troppoLungo[] = "il valore e' troppo lungo";
inline constexpr char esponenteVuoto[] = "dopo la e dell'esponente servono delle cifre, per esempio 1e5";
inline constexpr char dimensioneNegativa[] = "il numero di righe o di colonne deve essere 0 o maggiore";
inline constexpr char dimensioneTroppoGrande[] = "il numero e' troppo grande (al massimo 2147483647)";
inline constexpr char fuoriIntervallo[] = "il numero e' fuori dall'intervallo consentito "; // then the range
inline constexpr char conVirgola[] = "; per i decimali usa il punto \".\" al posto della virgola";

// A character in a quoted token that looks like another: its code, then
// `spazioSomigliante`, or `somigliaA`, the character it looks like,
// `somigliaPoi`, the same character and a closing quote.
inline constexpr char spazioSomigliante[] = " e' uno spazio che non separa i valori: scrivi uno spazio normale";
inline constexpr char somigliaA[] = " somiglia a \"";
inline constexpr char somigliaPoi[] = "\" ma e' un altro carattere: scrivi \"";

// A number taken from the front of a longer token: `in`, the token quoted,
// `preso`, the number, ": " and why.
inline constexpr char in[] = "in \"";
inline constexpr char preso[] = "\" e' stato preso ";
inline constexpr char dimensioneIntera[] = "il numero di righe o di colonne e' un numero intero";
inline constexpr char unPuntoSolo[] = "un numero ha un punto solo";
inline constexpr char usaIlPunto[] = "per i decimali usa il punto, per esempio "; // then the number
inline constexpr char altroValore[] = "quello che segue e' letto come un altro valore";

// Matrices that cannot be had: `unaMatrice`, R X C, `nonSiCrea`, and why.
inline constexpr char unaMatrice[] = "una matrice ";
inline constexpr char nonSiCrea[] = " non si puo' creare: ";
inline constexpr char memoriaInsufficiente[] = "memoria insufficiente";
inline constexpr char haPiuDi[] = "ha piu' di "; // then how many, and `elementi`
inline constexpr char elementi[] = " elementi";

// Cells beyond the range of floats, after a result.
inline constexpr char unaCellaOltre[] = "attenzione: 1 cella del risultato va oltre l'intervallo dei numeri ";
inline constexpr char unaCellaScritta[] = " ed e' scritta inf o -inf.";
inline constexpr char attenzione[] = "attenzione: "; // then how many, and `celleOltre`
inline constexpr char celleOltre[] = " celle del risultato vanno oltre l'intervallo dei numeri ";
inline constexpr char celleScritte[] = " e sono scritte inf o -inf.";

} // namespace messaggio
