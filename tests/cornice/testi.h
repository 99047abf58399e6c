// Texts of the program that the tests look for, through pipes and at a
// terminal alike, and the environments of the terminal tests.
#pragma once

#include <string>
#include <vector>

inline const std::string INVITO_MENU = "premi invio...";
inline const std::string INVITO_PAUSA = "Premi un tasto per continuare . . . ";
inline const std::string RIGHE = " Inserisci il numero di righe : = ";
// The prompt of the product by a scalar and of the transpose, without "= ".
inline const std::string RIGHE_DI_UNA_MATRICE = " Inserisci il numero di righe : ";
inline const std::string COLONNE = " Inserisci il numero di colonne : = ";
inline const std::string FINITO = "matrici: l'input e' finito prima che l'operazione fosse completa.";

// The line about a token refused where a value is read (without its line
// end), and the reasons for a dimension and for an element.
inline const std::string INTERO = "serve un numero intero, 0 o maggiore";
inline const std::string NUMERO = "serve un numero, per esempio 3, -2.5 o 1e-3";
inline std::string rigaScartato(const std::string& token, const std::string& motivo)
{
    return "matrici: valore scartato \"" + token + "\": " + motivo + ".";
}
// The clause that ends the reason of a value refused inside a matrix: the
// element the next value fills, counted from 1 ("": the only matrix).
inline std::string prossimo(int riga, int colonna, const std::string& matrice = "")
{
    return "; il prossimo valore va nella riga " + std::to_string(riga) + ", colonna " + std::to_string(colonna) +
           " della matrice" + (matrice.empty() ? "" : " " + matrice);
}

// An xterm; and one with UTF-8 characters and no user's ~/.editrc.
inline const std::vector<std::string> XTERM = {"TERM=xterm", "PATH=/usr/bin:/bin"};
inline const std::vector<std::string> XTERM_UTF8 = {"TERM=xterm", "PATH=/usr/bin:/bin", "LC_CTYPE=C.UTF-8",
                                                    "HOME=/nonexistent"};
