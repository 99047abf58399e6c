// The screens of the dialogue as a pipe receives them, written out by hand.
#pragma once

#include "testi.h"

#include <string>

// Holds the text expected from the program, screen by screen, so that a test can join the pieces
// in the order of the dialogue. Fixed screens are constants; those that depend on the dimensions
// are built by functions, which put in the numbers and, but for the single-matrix screen, the echo
// of the values from eco. What is typed does not appear, as a pipe echoes nothing, so one question
// directly follows another. Spaces, tabs and line ends are part of the text.
inline const std::string MENU = "\n\t\tOperazioni con le Matrici.\n\n\n"
                                "\t\t    Menu' principale : \n\n\n\n"
                                "\t - S - Somma di due matrici\n\n"
                                "\t - P - Prodotto di due matrici\n\n"
                                "\t - Y - Prodotto di una matrice con un numero scalare\n\n"
                                "\t - T - Matrice trasposta\n\n"
                                "\t - E - Esci\n\n\n\n"
                                "\t Digita la lettera corrispondente alla scelta e premi invio...";

// Defined ahead of the screens that end with it, as they copy its text when they are initialized.
inline const std::string PAUSA = INVITO_PAUSA + "\n";

// The farewell also waits for a key, so the pause closes it.
inline const std::string FINE =
    "\n\n\tFine del programma\n\n\n\n"
    "\n\n\n\tGrazie per aver usato il programma delle operazioni con le matrici.\n\n\n\n\n" +
    PAUSA;

// Shown for a refused choice; the pause is included, so a test need not add it.
inline const std::string NON_CONSENTITA = "\n\n Scelta non consentita.\n\n" + PAUSA;

// What element entry writes around `quanti` values.
inline std::string eco(int quanti)
{
    // One tab, two spaces and a carriage return per value, with no line end: eco(2) is that group
    // twice, and eco(0) is empty.
    std::string testo;
    for (int k = 0; k < quanti; ++k)
        testo += "\t  \r";
    return testo;
}

// The screens where the values are typed in, with the echo of all of them:
// the sum's two matrices of `righe` x `colonne`,
inline std::string caricamentoSomma(int righe, int colonne)
{
    // Both matrices have the same dimensions, so one echo serves twice: for 2 x 3 it holds six
    // groups, and the whole screen twelve.
    const std::string valori = eco(righe * colonne);
    return "\n\tDimensione matrici = " + std::to_string(righe) + " X " + std::to_string(colonne) +
           "\n\n per ogni riga inserire " + std::to_string(colonne) +
           " valori separati da spazio.\n\n"
           "\n\tCaricamento dei valori nella matrice A : \n\n" +
           valori + "\n\n\t Caricamento dei dati nella matrice B : \n\n" + valori;
}

// the product's A and B,
inline std::string caricamentoProdotto(int righeA, int colonneA, int righeB, int colonneB)
{
    // Unlike the sum's screen, each matrix here states its own dimensions and repeats the
    // instruction with its own number of columns. The title ends in two spaces because the row
    // count is appended straight to it.
    auto matrice = [](const std::string& titolo, int righe, int colonne) {
        return titolo + std::to_string(righe) + " X " + std::to_string(colonne) +
               "\n\n"
               "\n     per ogni riga inserire " +
               std::to_string(colonne) + " valori separati da spazio.\n\n" + eco(righe * colonne);
    };
    // The four dimensions are written as given, without checking that the columns of A match the
    // rows of B.
    return matrice("\n\tCaricamento dei valori nella matrice A  ", righeA, colonneA) +
           matrice("\n\n\t Caricamento dei dati nella matrice B  ", righeB, colonneB);
}

// and the one matrix of the product by a scalar or of the transpose, whose
// echo follows as far as the values go.
inline std::string caricamento(int righe, int colonne)
{
    // Stops before the echo, which the caller appends: for a full 2 x 3 matrix, caricamento(2, 3)
    // + eco(6); for input that ends early, fewer groups.
    return "\n\n\tCaricamento dei valori nella matrice " + std::to_string(righe) + " X " + std::to_string(colonne) +
           " : \n"
           "\n\n per ogni riga inserire " +
           std::to_string(colonne) + " valori separati da spazio.\n\n";
}

inline const std::string SOMMA_DIMENSIONI = "\n\n\t Somma di due matrici\n\n\n"
                                            " Dimensioni delle matrici \n\n"
                                            " Inserisci il numero di righe : = "
                                            "\n\n Inserisci il numero di colonne : = ";

// The same pair of questions twice, each under the heading of its matrix.
inline const std::string PRODOTTO_DIMENSIONI = "\n\n\t Prodotto di due matrici\n\n"
                                               " Dimensioni delle matrici \n\n"
                                               "\n\t Matrice A \n\n"
                                               " Inserisci il numero di righe : = "
                                               "\n\n Inserisci il numero di colonne : = "
                                               "\n\n\t Matrice B \n\n"
                                               " Inserisci il numero di righe : = "
                                               "\n\n Inserisci il numero di colonne : = ";

// The question for the rows ends in a colon and a space, without the equals sign that the sum and
// the product have there; the one for the columns keeps it.
inline const std::string SCALARE_DIMENSIONI = "\n\n\t Prodotto di una matrice con un numero scalare\n\n"
                                              " Dati della matrice \n\n"
                                              " Inserisci il numero di righe : "
                                              "\n\n Inserisci il numero di colonne : = ";

// Differs from the scalar product's screen only in its title; the questions are the same,
// character for character.
inline const std::string TRASPOSTA_DIMENSIONI = "\n\n\t Conversione di una matrice in una matrice trasposta\n\n"
                                                " Dati della matrice \n\n"
                                                " Inserisci il numero di righe : "
                                                "\n\n Inserisci il numero di colonne : = ";
