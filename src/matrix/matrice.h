// What the four operations share: the program-wide dimensions and indices,
// matrix storage, element entry and the product's arithmetic.
#pragma once

#include "../sistema/pagine.h"

#include <cstddef>
#include <initializer_list>
#include <memory>

// Rows and columns of the first (or only) matrix of the current operation.
extern int righe;
extern int colonne;
// Row and column of the entry loop, and of the loops of the sum and of the
// product by a scalar that compute their results' cells.
extern int i;
extern int j;

// rows x columns elements, row by row, laid as Posa::secondoMisura says:
// whole huge pages from 2 MiB on, else from a cache line.
using Matrice = Grande<float>;

// i and j as the loops over the rows and the columns of a matrix of
// `righeM` x `colonneM` leave them.
void fineDeiCicli(int righeM, int colonneM);

// A result of `righeM` x `colonneM`, row by row, each cell after `prefisso`;
// then a line on standard error if any cell went beyond the range of floats.
void scriviRisultato(const char* prefisso, const float* matrice, int righeM, int colonneM);

// Storage for all the matrices of an operation, their elements not yet set:
// each `righe` x `colonne`. False, with a line on standard error about the
// first that cannot be had, when they do not all fit in what the process
// can really have, or one has more elements than a dimension can count.
struct Richiesta {
    Matrice& matrice;
    int righe;
    int colonne;
};
bool acquisisci(std::initializer_list<Richiesta> richieste);

// Reads every element of the matrix, row by row, each with its echo. The
// word of how far the reading is names it: "lettura di A" (`nome` "A"), or
// "lettura della matrice" without a name.
void caricaMatrice(float* matrice, int righeM, int colonneM, const char* nome = nullptr);

// The dimensions of an operation's one matrix, read into righe and colonne,
// and the screen where its elements are typed in.
void datiDellaMatrice();
void caricaLUnicaMatrice(float* matrice);

// c (n x p) = a (n x m) times b (m x p). Each cell sums its products in
// ascending order, adding in double precision and rounding to single at
// every step. Large products use every core the program may run on.
void moltiplica(const float* a, const float* b, float* c, int n, int m, int p);
