// Runs the real program with its standard input, output and error on pipes.
#pragma once

#include <string>
#include <vector>

struct Esito {
    std::string uscita;
    std::string errori;
    int stato = -1;      // exit status, or -1 when ended by a signal
    int segnale = 0;     // the signal that ended it
};

// `ambiente` replaces the environment; TERM is xterm unless it says otherwise.
Esito esegui(const std::string& ingresso, std::vector<std::string> ambiente = {});
