// What the tests of the screen share: keys typed at their prompt, the end
// by Ctrl-C, the rows a person sees, and lines of values to type.
#pragma once

#include "terminale.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <vector>

inline void rispondi(Terminale& t, const std::string& invito, const std::string& tasti)
{
    ASSERT_TRUE(t.attendi(invito));
    t.digita(tasti);
}

inline void chiudiConCtrlC(Terminale& t)
{
    t.digita("\x03");
    const int stato = t.attendiFine();
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(t.modo().c_lflag, t.modoIniziale().c_lflag);
}

inline std::string righeViste(const Terminale& t)
{
    std::string tutte;
    for (const auto& riga : t.video().righe())
        tutte += riga + "\n";
    return tutte;
}

// "100 101 102 ...", `quanti` values.
inline std::string daCento(int quanti)
{
    std::string valori;
    for (int k = 0; k < quanti; ++k)
        valori += (k ? " " : "") + std::to_string(100 + k);
    return valori;
}

// `testo` as a terminal shows it in rows of `larghezza` columns, the
// blanks that end each left out.
inline std::vector<std::string> aCapoOgni(const std::string& testo, std::size_t larghezza)
{
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < testo.size(); k += larghezza) {
        righe.push_back(testo.substr(k, larghezza));
        righe.back().erase(righe.back().find_last_not_of(' ') + 1);
    }
    return righe;
}

// The values of a transposed 1 x `colonne` matrix typed on one line, Enter
// not yet pressed.
inline void scriviUnaRiga(Terminale& t, int colonne, const std::string& valori)
{
    rispondi(t, "premi invio...", "t 1 " + std::to_string(colonne) + "\n");
    ASSERT_TRUE(t.attendi("Premi un tasto"));
    ASSERT_TRUE(t.attendiModoTasto(true));
    t.digita("k");
    rispondi(t, "valori separati da spazio.", valori);
}
