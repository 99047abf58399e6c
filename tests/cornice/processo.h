// Runs the real program with its standard input, output and error on pipes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Esito {
    std::string uscita;
    std::string errori;
    int stato = -1;  // exit status, or -1 when ended by a signal
    int segnale = 0; // the signal that ended it
};

// Where the program's standard streams are, when not on the test's pipes.
struct Canali {
    // presaSenzaCapo: a socket connected to nothing, whose writes fail with
    // an errno the program has no words for (ENOTCONN).
    enum class Uscita { tubo, devFull, chiusa, lettoreAndato, presaSenzaCapo };
    Uscita uscita = Uscita::tubo;
    const char* entrataDa = nullptr; // a path standard input is opened from
    bool entrataPresa = false;       // standard input a socket, not a pipe
    std::string gruppo = {};         // a memory cgroup's folder the program runs in
    const char* poi = nullptr;       // a command run after it on the same streams
    std::string giaScritto = {};     // in the input pipe (made 1 MiB) before the program starts
    // A slow writer: the input written at most `pezzi` bytes at a time (of
    // random sizes from 1 with `pezziACaso`), each once the program has read
    // all before it.
    std::size_t pezzi = 0;
    bool pezziACaso = false;
    // Standard output's reader goes away once it has this many bytes (0:
    // it reads to the end).
    std::size_t lettiPrimaDiAndare = 0;
};

// `ambiente` replaces the environment; TERM is xterm unless it says otherwise.
// A `limiteKiB` caps the program's address space.
Esito esegui(const std::string& ingresso, std::vector<std::string> ambiente = {}, long limiteKiB = 0,
             Canali canali = {});

// The program on pipes, driven a step at a time: each answer is written only
// once its prompt has been read.
class Interlocutore {
public:
    explicit Interlocutore(std::vector<std::string> ambiente = {}, Canali canali = {});
    ~Interlocutore();
    Interlocutore(const Interlocutore&) = delete;
    Interlocutore& operator=(const Interlocutore&) = delete;

    // Waits (up to 5 s) until standard output ends with `testo`.
    bool attendi(const std::string& testo);
    void rispondi(const std::string& testo);
    // Closes standard input and collects the rest.
    Esito fine();
    // How many threads the program has now.
    int fili() const;

private:
    int entrata_ = -1;
    int uscita_ = -1;
    int pid_ = -1;
    std::string letto_;
};
