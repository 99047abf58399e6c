// One random session of the program at a pseudo-terminal of its own, as a
// job of a small shell, drawn from its seed alone: the same seed plays the
// same session again.
#pragma once

#include <cstdint>
#include <string>

enum class Esito {
    riuscita,
    persa,     // something awaited never came
    bloccata,  // the program did not end
    caduta,    // it ended as it was not told to
    sbagliata, // a result that the values typed do not give
    cambiato,  // the terminal's mode or colours not as found, stopped or at the end
};

struct Resoconto {
    Esito esito = Esito::riuscita;
    std::string dettaglio; // what went wrong, and where
};

// `attese` scales every wait (a loaded machine is slower).
Resoconto eseguiSessione(std::uint32_t seme, int attese = 1);

const char* nomeEsito(Esito esito);
