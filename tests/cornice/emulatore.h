// What a person sees: the bytes a program writes to its terminal, rendered
// by a terminal emulator (libvterm) into rows of characters, the rows that
// scrolled off the top kept above them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

class Emulatore {
public:
    Emulatore(int righe, int colonne);
    ~Emulatore();
    Emulatore(const Emulatore&) = delete;
    Emulatore& operator=(const Emulatore&) = delete;

    void scrivi(std::string_view byte);
    void ridimensiona(int righe, int colonne);
    // What the terminal answers (to a question about the cursor, say).
    std::string risposte();
    // From now on it also has default colours that a program can ask for
    // (OSC 10 / 11 ; ?) and set: as a terminal does that rewraps its lines
    // (VTE, Konsole, Alacritty), where libvterm alone knows none.
    // `cambiabili` false: it tells its colours, and keeps them (Konsole).
    void conColoriPredefiniti(bool cambiabili = true)
    {
        coloriPredefiniti_ = true;
        cambiabili_ = cambiabili;
    }
    // From now on a resize also mangles the rows, as terminals do that wrap
    // their lines again (VTE inserts rows, Konsole cuts the cursor's,
    // tmux leaves copies): a blank row goes in above the cursor's row,
    // which is wiped, and the cursor ends one row lower.
    void rimescolaAlRidimensionamento() { rimescola_ = true; }
    // From now on an erase of the screen from its top-left corner (CSI J,
    // CSI 0 J, CSI 2 J) first moves the rows down to the last one written
    // into the history, as tmux (scroll-on-clear) and GNU screen do.
    void storiaAlPulire() { storiaAlPulire_ = true; }
    inline static const std::string TESTO_DI_PRIMA = "rgb:1111/2222/3333";
    inline static const std::string SFONDO_DI_PRIMA = "rgb:dddd/eeee/ffff";
    // Its default colours now ("10;rgb:..." and "11;rgb:..." as set last).
    const std::string& coloreTesto() const { return testo_; }
    const std::string& coloreSfondo() const { return sfondo_; }

    // Every row, the scrolled-off ones first, without the blanks that end
    // them; the rows below the last one written are left out.
    std::vector<std::string> righe() const;
    // The screen's rows as they are, each as wide as the screen.
    std::vector<std::string> schermo() const;
    int rigaCursore() const;
    int colonnaCursore() const;

private:
    static int salvaRiga(int colonne, const void* celle, void* questo);
    static int comando(const char* testo, std::size_t lunghezza, void* questo);
    std::string riga(int r) const;
    void scriviAllaStoria(std::string_view byte);

    VTerm* vt_;
    VTermScreen* schermo_;
    int righe_, colonne_;
    std::vector<std::string> passate_;
    bool coloriPredefiniti_ = false;
    bool cambiabili_ = true;
    bool rimescola_ = false;
    bool storiaAlPulire_ = false;
    std::string sequenzaInteressata_; // an escape sequence cut between two writes
    std::string testo_ = TESTO_DI_PRIMA, sfondo_ = SFONDO_DI_PRIMA;
    std::string risposteProprie_; // before libvterm's own: given in the order asked
};
