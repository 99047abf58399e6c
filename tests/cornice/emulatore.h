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

    // Every row, the scrolled-off ones first, without the blanks that end
    // them; the rows below the last one written are left out.
    std::vector<std::string> righe() const;
    // The screen's rows as they are, each as wide as the screen.
    std::vector<std::string> schermo() const;
    int rigaCursore() const;
    int colonnaCursore() const;

private:
    static int salvaRiga(int colonne, const void* celle, void* questo);
    std::string riga(int r) const;

    VTerm* vt_;
    VTermScreen* schermo_;
    int righe_, colonne_;
    std::vector<std::string> passate_;
};
