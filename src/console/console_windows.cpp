// The Windows console: the command interpreter's own commands and the C
// runtime's key wait, where there is a console for them to act on.
//
// What the program has is decided once, from the standard handles: with
// standard input not a console there is no key to wait for (and a pause
// must never read a byte of the input meant for the dialogue); with
// standard output not a console there is no screen to clear or colour, and
// a redirected output holds the screens' text alone.
#include "console.h"
#include "invito_pausa.h"

#include "../io/dialogo.h"
#include "../schermo/schermo.h"
#include "../sistema/sistema.h"

#include <conio.h>
#include <cstdlib>
#include <io.h>
#include <windows.h>

namespace {

struct Capacita {
    bool tastiera; // standard input is a console
    bool schermo;  // standard output is a console
    bool colori;
};

// The console's colours as the program found them, given back on every way
// out once they have been changed.
WORD coloriOriginali = 0;
volatile LONG coloriImpostati = 0;

bool console(DWORD quale)
{
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(quale), &modo) != 0;
}

// As "color" does: the whole console, text already shown included. Only
// console calls: it also runs in the control handler's thread.
void coloraTutto(WORD attributi)
{
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(uscita, &info))
        return;
    DWORD fatti = 0;
    const DWORD celle = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    FillConsoleOutputAttribute(uscita, attributi, celle, COORD{0, 0}, &fatti);
    SetConsoleTextAttribute(uscita, attributi);
}

void ripristinaColori()
{
    cancellaAvanzamento();
    if (InterlockedExchange(&coloriImpostati, 0))
        coloraTutto(coloriOriginali);
}

void allUscita()
{
    svuotaUscita();
    ripristinaColori();
}

// Ctrl-C, Ctrl-Break, the console closed: the colours back, then the
// system's own handling ends the program.
BOOL WINAPI allaTerminazione(DWORD)
{
    ripristinaColori();
    return FALSE;
}

// What the console can do, from the standard handles and the environment
// alone; `colori` gets the console's colours where there is one.
Capacita decidi(WORD& colori)
{
    Capacita capacita{};
    capacita.tastiera = console(STD_INPUT_HANDLE);
    capacita.schermo = console(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    capacita.colori = capacita.schermo && !dallAmbiente("NO_COLOR") &&
                      GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info);
    if (capacita.colori)
        colori = info.wAttributes;
    return capacita;
}

// Decided once, at start.
Capacita decise{};

// A source for the reader at a console: its lines come with their Enter,
// which the console echoes.
long leggiConsole(char* dove, std::size_t posto)
{
    const long letti = senzaInterruzioni([&] { return ::read(0, dove, static_cast<unsigned>(posto)); });
    if (letti > 0)
        nuovaRiga();
    return letti;
}

} // namespace

void preparaConsole()
{
    decise = decidi(coloriOriginali);
    const bool errori = console(STD_ERROR_HANDLE);
    if (decise.tastiera)
        leggiDa(leggiConsole);
    preparaSchermo({.stessoSchermo = errori && decise.schermo,
                    .calcolo = errori,
                    .lettura = errori && !decise.tastiera,
                    .invitoRipetuto = false});
    if (decise.colori || errori) {
        std::atexit(allUscita);
        SetConsoleCtrlHandler(allaTerminazione, TRUE);
    }
}

void impostaColori()
{
    svuotaUscita();
    if (decise.colori) {
        InterlockedExchange(&coloriImpostati, 1);
        (void)std::system("color 79");
    }
}

void pulisciSchermo()
{
    svuotaUscita();
    if (decise.schermo)
        (void)std::system("cls");
}

void pausa()
{
    if (!decise.tastiera) {
        scrivi(invitoPausa, "\n");
        return;
    }
    svuotaUscita();
    (void)std::system("pause");
}

// The command interpreter's pause takes one key and leaves the rest for it.
void ultimaPausa()
{
    pausa();
}

void attendiTasto()
{
    svuotaUscita();
    if (decise.tastiera)
        (void)_getch();
}
