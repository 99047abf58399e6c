// Inside the POSIX console: what the terminal can do, decided once, first
// thing, from the environment and the standard streams alone
// (capacita_posix.cpp); only read after.
#pragma once

#include <termios.h>

struct Capacita {
    bool sequenze;      // escape sequences reach a terminal that understands them
    bool colori;        // and it shows colours: 8 or more, NO_COLOR not set
    bool tastiera;      // standard input is a terminal: key waits wait
    bool editor;        // and so is standard output: lines are edited
    bool stessoSchermo; // standard output and standard error are both terminals: taken for one screen
    bool errori;        // standard error is a terminal
    bool avanzamento;   // that can show a line rewritten in place
};

// `modo` gets the terminal's mode where standard input is one.
Capacita decidiCapacita(termios& modo);
