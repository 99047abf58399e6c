// The Windows console: the command interpreter's own commands and the C
// runtime's key wait.
#include "console.h"

#include "../io/io.h"

#include <conio.h>
#include <cstdlib>

void impostaColori()
{
    svuotaUscita();
    (void)std::system("color 79");
}

void pulisciSchermo()
{
    svuotaUscita();
    (void)std::system("cls");
}

void pausa()
{
    svuotaUscita();
    (void)std::system("pause");
}

void attendiTasto()
{
    svuotaUscita();
    (void)_getch();
}
