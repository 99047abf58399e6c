/*
 * Plays one random session against the program in a Terminale and turns the way it went into a
 * Resoconto. eseguiSessione builds a Sessione from the seed and runs it: either a signal cuts it
 * short, or one to four operations are typed and the program is closed from its menu. Each step
 * waits for a text or a terminal mode before it types, and a failed wait or check throws Fallita,
 * which ends the session at once. Results are compared with risultatoAtteso, and the terminal's
 * mode and colours are checked at each stop and at the end.
 */
#include "sessione.h"
#include "oracolo.h"

#include "terminale.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Caso = std::mt19937;

// A failure of the session: it ends there, and says why.
struct Fallita : std::runtime_error {
    Esito esito;
    Fallita(Esito e, const std::string& perche) : std::runtime_error(perche), esito(e) {}
};

// Bytes as C would write them, for a line of the report.
std::string resocontoDi(const std::string& byte)
{
    // The unsigned char keeps bytes from 0x80 up from being sign-extended: 0xC3 comes out as \xc3,
    // not as \xffffffc3. An escape sequence such as an up arrow reads \x1b[A.
    std::string testo;
    for (const unsigned char c : byte) {
        char uno[8];
        std::snprintf(uno, sizeof uno, c < 0x20 || c >= 0x7F ? "\\x%02x" : "%c", c);
        testo += uno;
    }
    return testo;
}

// Both ends are included, and da must not exceed a. The mapping from generator to number belongs
// to the standard library, so a seed repeats its session with the same library implementation.
int tra(Caso& caso, int da, int a)
{
    return std::uniform_int_distribution<int>(da, a)(caso);
}

// True once in `volte` on average; it takes one draw from the generator whatever the answer.
bool ogni(Caso& caso, int volte)
{
    return tra(caso, 1, volte) == 1;
}

// The list must not be empty. The reference points into it, so a caller that passes a temporary
// vector has to copy the element within the same expression.
template <class T>
const T& uno(Caso& caso, const std::vector<T>& scelte)
{
    return scelte[static_cast<std::size_t>(tra(caso, 0, static_cast<int>(scelte.size()) - 1))];
}

// A value as a person types it, and the float the program must read.
std::string valoreACaso(Caso& caso, float& valore)
{
    // The float is read back from the printed text, not taken from x, because the format may drop
    // digits: 12.34 under "%.0f" is typed as "12" and must count as 12. A small negative such as
    // -0.30 becomes "-0", which reads as negative zero.
    static const std::vector<std::string> forme = {"%.0f", "%.1f", "%.2f", "%.3e"};
    const double x = tra(caso, -9999, 9999) / 100.0;
    char testo[32];
    std::snprintf(testo, sizeof testo, uno(caso, forme).c_str(), x);
    valore = std::strtof(testo, nullptr);
    return testo;
}

// Texts and cells are filled in the same row-major order, so testi[k] is what is typed for
// valori[k].
Matrice matriceACaso(Caso& caso, int righe, int colonne, std::vector<std::string>& testi)
{
    Matrice m{righe, colonne, {}};
    for (int k = 0; k < righe * colonne; ++k) {
        float v = 0;
        testi.push_back(valoreACaso(caso, v));
        m.valori.push_back(v);
    }
    return m;
}

// The lines that carry a matrix's values: a row a line, a value a line or
// all on one; blanks or tabs between them.
std::vector<std::string> righeDi(Caso& caso, const std::vector<std::string>& testi, int colonne)
{
    // 0 gives a line for each row, 1 a line for each value, 2 a single line. With six values and
    // three columns, form 0 starts lines at k = 0 and k = 3.
    const int forma = tra(caso, 0, 2);
    const std::string tra_ = ogni(caso, 3) ? "\t" : " ";
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < testi.size(); ++k) {
        // k == 0 comes first so that righe.back() has a line to extend. The check on colonne keeps
        // the remainder from dividing by zero.
        const bool nuova =
            k == 0 || forma == 1 || (forma == 0 && colonne > 0 && k % static_cast<std::size_t>(colonne) == 0);
        if (nuova)
            righe.push_back(testi[k]);
        else
            righe.back() += tra_ + testi[k];
    }
    return righe;
}

// Each random choice comes from caso_, in the order the code asks for it, which is what lets a
// seed replay a session. A draw added, removed or moved changes whatever follows it for existing
// seeds.
class Sessione {
public:
    Sessione(std::uint32_t seme, int attese) : caso_(seme), attese_(attese)
    {
        // The size is drawn first because the terminal is created with it.
        larghezza_ = tra(caso_, 20, 200);
        altezza_ = tra(caso_, 10, 50);
        t_ =
            std::make_unique<Terminale>(std::vector<std::string>{"TERM=xterm", "PATH=/usr/bin:/bin", "LC_CTYPE=C.UTF-8",
                                                                 "HOME=/nonexistent", "MATRICI_AVANZAMENTO=60000"},
                                        "", altezza_, larghezza_);
        if (ogni(caso_, 2))
            t_->conColoriPredefiniti(ogni(caso_, 2));
        // 1 makes the terminal's answers late and 2 suppresses them; 0 and 3 leave it as created,
        // so half the sessions run with its usual answers.
        const int risposte = tra(caso_, 0, 3);
        if (risposte == 1)
            t_->rispondeDopo(tra(caso_, 250, 1500));
        else if (risposte == 2)
            t_->senzaRisposte();
    }

    void esegui()
    {
        // One session in six ends by a signal and so skips both the operations and the orderly
        // close.
        if (ogni(caso_, 6))
            return conUnSegnale();
        for (int k = tra(caso_, 1, 4); k > 0; --k)
            operazione();
        chiudi();
    }

private:
    int ms(int base) const { return base * attese_; }

    void attendi(const std::string& testo, const char* dove, int base = 10000)
    {
        if (!t_->attendi(testo, ms(base)))
            throw Fallita(Esito::persa, std::string("never came: ") + dove);
    }
    void attendiTasto(const char* dove)
    {
        if (!t_->attendiModoTasto(true, ms(10000)))
            throw Fallita(Esito::persa, std::string("no key wait: ") + dove);
    }
    // Leaving the key mode is the sign that the key was taken; without this wait, the next text
    // could be typed while the pause is still on.
    void dopoIlTasto(const char* dove)
    {
        if (!t_->attendiModoTasto(false, ms(10000)))
            throw Fallita(Esito::persa, std::string("the key wait went on: ") + dove);
    }

    // The terminal as found: its mode, its colours reset after the
    // program's, its own default colours.
    void comeTrovato(const char* quando) const
    {
        // Only the local and input flags are compared; they hold settings such as echo, line
        // editing and carriage return translation.
        const termios ora = t_->modo(), prima = t_->modoIniziale();
        if (ora.c_lflag != prima.c_lflag || ora.c_iflag != prima.c_iflag)
            throw Fallita(Esito::cambiato, std::string("mode changed ") + quando);
        const std::string& s = t_->schermo();
        // The last reset must come after the last colour setting. Output that never set the
        // colours passes without a reset.
        if (s.rfind(COLORI) != std::string::npos &&
            (s.rfind(NORMALE) == std::string::npos || s.rfind(NORMALE) < s.rfind(COLORI)))
            throw Fallita(Esito::cambiato, std::string("colours left ") + quando);
        if (t_->video().coloreTesto() != Emulatore::TESTO_DI_PRIMA ||
            t_->video().coloreSfondo() != Emulatore::SFONDO_DI_PRIMA)
            throw Fallita(Esito::cambiato, std::string("default colours changed ") + quando);
    }

    // Now and then, where the program waits: a resize, or a stop and fg.
    void forse(bool aUnTasto)
    {
        // One call in four resizes the window: the width is drawn anew each time, the height in a
        // third of those cases.
        if (ogni(caso_, 4)) {
            larghezza_ = tra(caso_, 20, 200);
            if (ogni(caso_, 3))
                altezza_ = tra(caso_, 10, 50);
            t_->ridimensiona(altezza_, larghezza_);
        }
        if (ogni(caso_, 8)) {
            // The stop comes either from the keyboard, as Ctrl-Z, or as a signal sent directly, so
            // both ways in are exercised.
            if (ogni(caso_, 2))
                t_->digita("\x1a");
            else
                t_->segnala(SIGTSTP);
            if (!t_->attendiSospensione(ms(5000)))
                throw Fallita(Esito::persa, "no stop");
            // Checked before continua, while the program is stopped and the terminal should be
            // back as it was found.
            comeTrovato("while stopped");
            t_->continua();
            // The mode awaited is the one the program was in before the stop: a key wait at a
            // pause, line input at the menu. Typing sooner could reach it before it has set its
            // mode again.
            const bool pronto = aUnTasto ? t_->attendiModoTasto(true, ms(5000)) : t_->attendiModoRiga(ms(5000));
            if (!pronto)
                throw Fallita(Esito::persa, "not back from the stop");
        }
    }

    void unTasto(const char* dove)
    {
        attendiTasto(dove);
        forse(true);
        // Each entry counts as one key even when it is several bytes: an arrow, F1, or an accented
        // letter in UTF-8. Bytes left over from one would spill into the next question.
        static const std::vector<std::string> tasti = {" ", "k", "\n", "\033[A", "\033", "\xc3\xa8", "\033OP"};
        t_->digita(uno(caso_, tasti));
        dopoIlTasto(dove);
    }

    // A line typed key by key, edited on the way to `riga`.
    void digitaRiga(const std::string& riga)
    {
        // Each case must leave exactly `riga`, give or take a trailing blank, once the editing
        // keys are applied. `riga` must not be empty, since substr(1) would throw.
        std::string tasti;
        switch (tra(caso_, 0, 6)) {
        case 0:
            tasti = riga;
            break;
        case 1:
            // A wrong digit, then Backspace.
            tasti = riga + "9\x7f";
            break;
        case 2:
            // The first character is typed last: "t 1 2" goes in as " 1 2", Home, "t", End. Home
            // and End are sent as control keys or as escape sequences.
            tasti = riga.substr(1) + (ogni(caso_, 2) ? "\x01" : "\033[H") + riga.substr(0, 1) +
                    (ogni(caso_, 2) ? "\x05" : "\033[F");
            break;
        case 3:
            // Ctrl-U wipes the false start before the real line.
            tasti = "123\x15" + riga;
            break;
        case 4:
            // Ctrl-W takes back the word 77; the blank before it may remain, which should not
            // matter to the reading of the line.
            tasti = riga + " 77\x17";
            break;
        case 5:
            // Left puts the cursor on the extra x, and Delete removes it.
            tasti = riga + "x\033[D\033[3~";
            break;
        case 6:
            // Up may recall an earlier line, so Ctrl-U clears whatever it brought.
            tasti = "\033[A\x15" + riga;
            break;
        }
        tasti += ogni(caso_, 2) ? "\r" : "\n";
        // In two or three pieces, a moment apart.
        for (std::size_t fatto = 0; fatto < tasti.size();) {
            // At least one byte goes out each turn, so the loop ends. A cut can fall inside an
            // escape sequence, leaving the program to join ESC with the "[H" that comes a moment
            // later.
            const auto pezzo = static_cast<std::size_t>(tra(caso_, 1, static_cast<int>(tasti.size() - fatto)));
            t_->digita(tasti.substr(fatto, pezzo));
            fatto += pezzo;
            std::this_thread::sleep_for(std::chrono::milliseconds(tra(caso_, 0, 3)));
        }
    }

    // Lines given at once, as a paste, marked as the terminal marks one, or
    // raw, with their line ends.
    void incolla(const std::vector<std::string>& righe)
    {
        const std::string fine = uno(caso_, std::vector<std::string>{"\n", "\r", "\r\n"});
        std::string testo;
        for (const std::string& riga : righe)
            testo += riga + fine;
        // The bracketed paste marks enclose the whole block, not each line.
        if (ogni(caso_, 2))
            testo = "\033[200~" + testo + "\033[201~";
        t_->digita(testo);
    }

    void operazione()
    {
        Operazione op;
        op.lettera = uno(caso_, std::vector<char>{'s', 'p', 'y', 't'});
        int r = tra(caso_, 1, 4), c = tra(caso_, 1, 4), c2 = tra(caso_, 1, 4);
        // One product in forty is large: 512x16 by 16x512, with 262144 result cells, or 300x4 by
        // 4x240.
        if (op.lettera == 'p' && ogni(caso_, 40)) {
            const bool grande = ogni(caso_, 2);
            r = grande ? 512 : 300;
            c = grande ? 16 : 4;
            c2 = grande ? 512 : 240;
        }
        // A product names both matrices, the shared dimension twice: 2x3 by 3x4 is typed "p 2 3 3
        // 4". The others give only rows and columns.
        std::vector<int> numeri = {r, c};
        if (op.lettera == 'p')
            numeri.insert(numeri.end(), {c, c2});
        std::string dimensioni(1, op.lettera);
        for (const int n : numeri)
            dimensioni.append(" ").append(std::to_string(n));
        op.a = matriceACaso(caso_, r, c, op.testiA);
        if (op.lettera == 's')
            op.b = matriceACaso(caso_, r, c, op.testiB);
        if (op.lettera == 'p')
            op.b = matriceACaso(caso_, c, c2, op.testiB);
        if (op.lettera == 'y')
            op.testoScalare = valoreACaso(caso_, op.scalare);
        std::vector<std::string> valori = righeDi(caso_, op.testiA, c);
        // For the scalar product and the transpose testiB is empty and adds no lines, though
        // righeDi still makes its draws.
        for (const std::string& riga : righeDi(caso_, op.testiB, op.b.colonne))
            valori.push_back(riga);
        // True only for the large products, whose first matrix has 8192 or 1200 values; the
        // ordinary ones stop at 16. Their values are pasted rather than typed, and their result
        // gets a longer wait.
        const bool grande = r * c > 1000;

        attendi(INVITO_MENU, "the menu");
        if (!t_->attendiModoRiga(ms(10000)))
            throw Fallita(Esito::persa, "no line at the menu");
        forse(false);
        if (!grande && ogni(caso_, 5)) {
            // The whole operation pasted at the menu: its pause takes none of it.
            std::vector<std::string> tutto = {dimensioni};
            // The scalar goes between the dimensions and the values, the order in which the typed
            // branch answers the questions.
            if (op.lettera == 'y')
                tutto.push_back(op.testoScalare);
            tutto.insert(tutto.end(), valori.begin(), valori.end());
            incolla(tutto);
        } else {
            digitaRiga(dimensioni);
            if (op.lettera == 'y') {
                attendi("scalare : = ", "the scalar's question");
                digitaRiga(op.testoScalare);
            }
            // A product goes straight on to its values, so waiting for a pause here would time
            // out.
            if (op.lettera != 'p')
                unTasto("the pause after the dimensions");
            if (grande || ogni(caso_, 3)) {
                incolla(valori);
            } else {
                for (const std::string& riga : valori)
                    digitaRiga(riga);
            }
        }
        const std::string atteso = risultatoAtteso(op);
        if (!t_->attendi(atteso, ms(grande ? 60000 : 10000))) {
            // When the full text does not come, its heading tells the two failures apart: heading
            // on the screen means different values, no heading means no result.
            const std::string inizio = atteso.substr(0, atteso.find("\r\n"));
            const bool intestazione = t_->schermo().find(inizio) != std::string::npos;
            throw Fallita(intestazione ? Esito::sbagliata : Esito::persa,
                          std::string("the result of ") + dimensioni + (intestazione ? ": other values" : ": none"));
        }
        unTasto("the wait after the result");
    }

    void chiudi()
    {
        attendi(INVITO_MENU, "the menu at the end");
        if (!t_->attendiModoRiga(ms(10000)))
            throw Fallita(Esito::persa, "no line at the menu at the end");
        digitaRiga("e");
        attendi("Fine del programma", "the closing screen");
        attendiTasto("the closing pause");
        forse(true);
        // With "kzz" the output must end with the shell's marker followed by "kzz]"; with "k"
        // alone the marker must not appear at all.
        const bool conResto = ogni(caso_, 3);
        t_->digita(conResto ? "kzz" : "k");
        const int stato = t_->attendiFine(ms(10000));
        if (stato == -1)
            throw Fallita(Esito::bloccata, "it did not end");
        // Only a normal exit with status 0 counts; a death by signal is reported as a crash too.
        if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
            throw Fallita(Esito::caduta, "status " + std::to_string(stato));
        comeTrovato("at the end");
        const std::string& s = t_->schermo();
        const std::size_t resto = s.find(RESTO_ALLA_SHELL);
        if ((resto != std::string::npos) != conResto ||
            (conResto && s.compare(resto, std::string::npos, RESTO_ALLA_SHELL + "kzz]\r\n") != 0))
            throw Fallita(Esito::sbagliata,
                          std::string("what was left for the shell: ")
                              .append(resocontoDi(s.substr(s.size() - std::min<std::size_t>(s.size(), 80)))));
        // After the closing pause's line (or the window drawn again, at its
        // end): line ends, and escape sequences that give the terminal back.
        std::string dopo = s.substr(0, resto);
        // The search for the final byte starts at k + 2 because "[" is itself in the set and would
        // end the sequence too early. For "\033[0m" it finds the m at k + 3 and erases four
        // characters.
        for (std::size_t k; (k = dopo.find("\033[")) != std::string::npos;)
            dopo.erase(k,
                       dopo.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", k + 2) +
                           1 - k);
        // The last prompt is the one that counts, as a redrawn window shows it again. Sequences
        // are removed first, so that only line ends may follow it.
        dopo.erase(0, dopo.rfind(INVITO_PAUSA) + INVITO_PAUSA.size());
        if (dopo.find_first_not_of("\r\n") != std::string::npos)
            throw Fallita(Esito::sbagliata, std::string("printed after the closing pause: ").append(resocontoDi(dopo)));
    }

    // A signal at a random moment, from the first instruction on.
    void conUnSegnale()
    {
        const int segnale = uno(caso_, std::vector<int>{SIGINT, SIGTERM, SIGHUP, SIGTSTP});
        if (t_->job() <= 0)
            throw Fallita(Esito::persa, "no job");
        // Half the signals fall within 20 ms of the start, perhaps before the menu is up; the
        // others land within 50 ms of a command line, while it is being handled.
        if (ogni(caso_, 2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(tra(caso_, 0, 20)));
        } else {
            attendi(INVITO_MENU, "the menu");
            digitaRiga("t 1 2");
            std::this_thread::sleep_for(std::chrono::milliseconds(tra(caso_, 0, 50)));
        }
        t_->segnala(segnale);
        // A stop does not end the program, so it is continued and then ended with SIGTERM, which
        // becomes the signal expected below.
        if (segnale == SIGTSTP) {
            if (!t_->attendiSospensione(ms(5000)))
                throw Fallita(Esito::persa, "no stop");
            comeTrovato("while stopped");
            t_->continua();
            t_->segnala(SIGTERM);
        }
        const int stato = t_->attendiFine(ms(10000));
        if (stato == -1)
            throw Fallita(Esito::bloccata, "it did not end after a signal");
        const int atteso = segnale == SIGTSTP ? SIGTERM : segnale;
        // The program must die of the signal itself, so that its parent sees the true cause; an
        // ordinary exit, whatever its status, fails here.
        if (!WIFSIGNALED(stato) || WTERMSIG(stato) != atteso)
            throw Fallita(Esito::caduta,
                          "status " + std::to_string(stato) + " after signal " + std::to_string(segnale));
        comeTrovato("after a signal");
    }

    Caso caso_;
    int attese_;
    int larghezza_ = 80, altezza_ = 24;
    std::unique_ptr<Terminale> t_;
};

} // namespace

// Does not let a standard exception out, so one failed session does not stop the worker that runs
// the next seeds. The Sessione is a temporary, destroyed with its terminal before the outcome is
// returned.
Resoconto eseguiSessione(std::uint32_t seme, int attese)
{
    try {
        Sessione(seme, attese).esegui();
        return {};
    } catch (const Fallita& f) {
        // Fallita must be caught before std::exception, its base, or each failure would be
        // reported as persa.
        return {f.esito, f.what()};
    } catch (const std::exception& e) { // the terminal could not be made
        return {Esito::persa, e.what()};
    }
}

// soak.cpp writes these names between tabs, one session a line, and counts outcomes by them, so
// they must stay distinct and free of tabs and line ends.
const char* nomeEsito(Esito esito)
{
    switch (esito) {
    case Esito::riuscita:
        return "ok";
    case Esito::persa:
        return "lost";
    case Esito::bloccata:
        return "hung";
    case Esito::caduta:
        return "crashed";
    case Esito::sbagliata:
        return "wrong";
    case Esito::cambiato:
        return "terminal left changed";
    }
    return "?";
}
