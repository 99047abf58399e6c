// Every escape sequence the console writes to a terminal or recognises in
// what it reads from one, with what it does. (The line editor writes its own
// besides, from the terminal's description; so does the command interpreter
// on Windows.) ESC is written here alone.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#define ESC "\033"
#define CSI ESC "["

inline constexpr unsigned char esc = 0x1B; // a byte read

// Written, only where standard output is a terminal and TERM names one
// (console_posix.cpp; the way back, segnali_posix.cpp):
inline constexpr char sequenzaPulisci[] = CSI "H" CSI "2J"; // cursor to the top-left corner, screen cleared
inline constexpr char sequenzaColori[] = CSI "94;47m";      // light blue text on white, where the terminal
                                                            // has 8 colours or more and NO_COLOR is not set
inline constexpr char sequenzaNormale[] = CSI "0m";         // the terminal's default colours, on every way out

// Bracketed paste: on with the line editor's first line (riga_posix.cpp)
// and again after a stop, off on every way out (segnali_posix.cpp) and at
// the closing pause (attese_posix.cpp). Pasted text then comes between two
// marks, which the keys are read without (tastiera_posix.cpp).
inline constexpr char sequenzaIncollaSi[] = CSI "?2004h";
inline constexpr char sequenzaIncollaNo[] = CSI "?2004l";
inline constexpr char inizioIncolla[] = CSI "200~"; // read: a paste starts
inline constexpr char fineIncolla[] = CSI "201~";   // read: a paste ends

// The screen drawn again after a resize (disposizione.cpp,
// ridisegno_posix.cpp): from the top-left corner, each row erased to its end
// as it is reached, the rest of the window erased below the last one (from
// its second row, where the text leaves the cursor in the corner); a line
// drawn again goes n rows up, to where it starts (riga_posix.cpp).
inline constexpr char sequenzaInizioSchermo[] = CSI "H";
inline constexpr char sequenzaCancellaRiga[] = CSI "K";
inline constexpr char sequenzaCancellaSotto[] = CSI "J";
inline constexpr char sequenzaCancellaSottoLaPrima[] = CSI "2H" CSI "J" CSI "H";
inline std::string sequenzaSu(std::size_t righe)
{
    return righe ? CSI + std::to_string(righe) + "A" : std::string();
}

// Keys the line editor knows whatever the terminal's description says, as
// most terminals send them (an old or wrong TERM is common over ssh and in
// containers); any other escape sequence of a key is dropped whole.
struct Tasto {
    const char* sequenza; // as the terminal sends it
    const char* comando;  // the editor's
};
inline constexpr Tasto tasti[] = {
    {CSI "A", "ed-prev-history"}, // the arrows
    {CSI "B", "ed-next-history"},      {CSI "C", "ed-next-char"},
    {CSI "D", "ed-prev-char"},         {ESC "OA", "ed-prev-history"}, // and in keypad mode
    {ESC "OB", "ed-next-history"},     {ESC "OC", "ed-next-char"},
    {ESC "OD", "ed-prev-char"},        {CSI "H", "ed-move-to-beg"}, // Home
    {ESC "OH", "ed-move-to-beg"},      {CSI "1~", "ed-move-to-beg"},
    {CSI "7~", "ed-move-to-beg"},      {CSI "F", "ed-move-to-end"}, // End
    {ESC "OF", "ed-move-to-end"},      {CSI "4~", "ed-move-to-end"},
    {CSI "8~", "ed-move-to-end"},      {CSI "3~", "ed-delete-next-char"}, // Delete
    {CSI "2~", "em-toggle-overwrite"},                                    // Insert: overwrite on and off
    {CSI "1;5C", "em-next-word"},                                         // Ctrl-right
    {CSI "1;5D", "ed-prev-word"},                                         // and Ctrl-left
};
// Keys some terminals send otherwise, handed to the editor as the sequence
// bound above. (The editor's own binding of ESC [ P did nothing on s390x,
// where the one of ESC [ 3 ~ works.)
struct Sinonimo {
    const char* sequenza;
    const char* come;
};
inline constexpr Sinonimo sinonimi[] = {{CSI "P", CSI "3~"}}; // Delete, as st sends it outside keypad mode

#undef CSI
#undef ESC

// The one reader of an escape sequence's syntax, written or read. From an
// ESC: "[", parameters and a final byte from 0x40 to 0x7E (CSI: arrows,
// function keys, colours, moves); "]" and text up to BEL or ST, or 64 bytes
// in all (OSC: a terminal's answer, which may come late, among the keys);
// "O" and one byte (SS3: keys in application mode); any other byte (Alt
// with a key).
struct Sequenza {
    std::size_t fine = 0;       // just past it; the text's end where it is cut short
    char introduttore = 0;      // '[', ']', 'O' or the byte after ESC; 0 where none has come
    std::string_view parametri; // CSI's between "[" and the final byte; OSC's text
    char finale = 0;            // CSI's final byte, SS3's key; 0 where none
    bool completa = false;

    bool csi() const { return introduttore == '['; }
    // Alt with a key: no introducer of a sequence of its own.
    bool alt() const { return completa && introduttore != '[' && introduttore != ']' && introduttore != 'O'; }
};

inline constexpr std::size_t oscMassima = 64;

inline Sequenza leggiSequenza(std::string_view testo, std::size_t k = 0)
{
    Sequenza letta;
    letta.fine = testo.size();
    if (k + 1 >= testo.size())
        return letta;
    letta.introduttore = testo[k + 1];
    const std::size_t dentro = k + 2;
    switch (letta.introduttore) {
    case '[':
        for (std::size_t q = dentro; q < testo.size(); ++q)
            if (testo[q] >= 0x40 && testo[q] <= 0x7E) {
                letta = {q + 1, '[', testo.substr(dentro, q - dentro), testo[q], true};
                break;
            }
        if (!letta.completa)
            letta.parametri = testo.substr(dentro);
        return letta;
    case ']':
        for (std::size_t q = dentro; q < testo.size() && q - k < oscMassima; ++q) {
            const bool bel = testo[q] == '\a';
            if (bel || (testo[q] == '\\' && testo[q - 1] == '\033' && q > dentro))
                return {q + 1, ']', testo.substr(dentro, q - dentro - (bel ? 0 : 1)), 0, true};
        }
        letta.completa = testo.size() - k >= oscMassima;
        letta.fine = std::min(testo.size(), k + oscMassima);
        letta.parametri = testo.substr(dentro, letta.fine - dentro);
        return letta;
    case 'O':
        if (dentro < testo.size())
            letta = {dentro + 1, 'O', {}, testo[dentro], true};
        return letta;
    default:
        return {dentro, letta.introduttore, {}, 0, true};
    }
}

// Whether `sequenza`, which starts with ESC, is a whole escape sequence.
inline bool sequenzaCompleta(std::string_view sequenza)
{
    const Sequenza letta = leggiSequenza(sequenza);
    return letta.completa && letta.fine == sequenza.size();
}

// Where the escape sequence that starts at testo[k] ends (or the text does).
inline std::size_t fineSequenza(std::string_view testo, std::size_t k)
{
    return leggiSequenza(testo, k).fine;
}
