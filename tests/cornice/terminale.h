// Runs the real program on a pseudo-terminal, as a job of a small shell, so
// that Ctrl-Z stops it as it would under a real one.
#pragma once

#include "emulatore.h"
#include "testi.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>
#include <utility>
#include <vector>

// Whether the C library can load a UTF-8 locale here (C.UTF-8), as the
// program does for its editor. Under qemu-user a big-endian program meets the
// host's little-endian locale files, which it cannot load.
bool localeUtf8();
inline const char SENZA_UTF8[] = "no UTF-8 locale that this build's C library can load";

inline const std::string RESTO_ALLA_SHELL = "\nla shell legge: [";

// What the program writes on a terminal, as the tests look for it.
inline const std::string COLORI = "\033[94;47m";
inline const std::string PULISCI = "\033[H\033[2J";
inline const std::string NORMALE = "\033[0m";
class Terminale {
public:
    // `ambiente` is the whole environment. With `uscitaVerso` standard
    // output goes to that file, with `entrataDa` standard input comes from
    // that file (or pipe). The window has `righe` rows of `colonne` columns.
    explicit Terminale(std::vector<std::string> ambiente, const std::string& uscitaVerso = "", int righe = 24,
                       int colonne = 80, const std::string& entrataDa = "");
    ~Terminale();
    Terminale(const Terminale&) = delete;
    Terminale& operator=(const Terminale&) = delete;

    void digita(std::string_view tasti);
    // Waits until the screen shows `testo` after what earlier waits found.
    bool attendi(std::string_view testo, int millisecondi = 5000);
    // Everything the program wrote on the terminal so far.
    const std::string& schermo() const { return schermo_; }
    // And what a person sees of it.
    const Emulatore& video() const { return *video_; }
    // Waits until the last rows a person sees (down to the cursor's, or to
    // the last one written) are `attese`, their blanks at the end left out.
    bool attendiRighe(const std::vector<std::string>& attese, int millisecondi = 5000);
    // The window takes a new size, as when a person drags its border.
    void ridimensiona(int righe, int colonne);
    // From now on the terminal answers no question (where is the cursor?).
    void senzaRisposte() { risponde_ = false; }
    // Its answers come `millisecondi` late, as over a slow link.
    void rispondeDopo(int millisecondi) { ritardo_ = millisecondi; }
    // The terminal has default colours that a program can ask for and set
    // (Emulatore::conColoriPredefiniti); before anything is read.
    void conColoriPredefiniti(bool cambiabili = true) { video_->conColoriPredefiniti(cambiabili); }
    // Its rows mangled at every resize (Emulatore::rimescolaAlRidimensionamento).
    void rimescolaAlRidimensionamento() { video_->rimescolaAlRidimensionamento(); }
    // An erase from the top-left corner keeps the screen in the history, as
    // tmux and GNU screen do (Emulatore::storiaAlPulire).
    void storiaAlPulire() { video_->storiaAlPulire(); }

    termios modo() const;
    // The mode of the new terminal, before the program started.
    const termios& modoIniziale() const { return iniziale_; }
    // Waits until the terminal is (or is no longer) in the key-wait mode.
    bool attendiModoTasto(bool tasto, int millisecondi = 5000);
    // Waits until the line editor is reading a line.
    bool attendiModoRiga(int millisecondi = 5000);

    // The program's process group, once the shell has started it; and a
    // signal sent to it, as from another terminal.
    pid_t job();
    void segnala(int segnale);
    // Waits until the job stops; then lets it go on (fg), or tells it to
    // end, as kill %1 does: SIGTERM, then SIGCONT, the terminal left to the
    // shell.
    bool attendiSospensione(int millisecondi = 5000);
    void continua();
    void terminaSospeso();
    // Waits until the job ends; its wait status, or -1 on time out. Then
    // the shell reads what the program left unread on the terminal and,
    // where there is any, writes it: RESTO_ALLA_SHELL, the bytes, "]\n".
    int attendiFine(int millisecondi = 5000);
    // The end by E from the menu, once its prompt is there: the closing
    // screen, a key at its pause, and the wait status.
    int chiudiConE();

private:
    bool inModoTasto() const;
    bool inModoRiga() const;
    void leggi(int millisecondi);
    void rispondiOra();
    std::string evento(int millisecondi);

    int master_ = -1;
    int eventi_ = -1;  // from the shell: "S" stopped, "X<status>" ended
    int comandi_ = -1; // to the shell: "C" continue
    int shell_ = -1;
    std::string schermo_;
    std::unique_ptr<Emulatore> video_;
    std::size_t visto_ = 0;
    termios iniziale_{};
    bool risponde_ = true;
    int ritardo_ = 0;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::string>> tardive_;
    pid_t job_ = -1;
};
