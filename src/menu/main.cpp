// The program's entry and its menu loop.
#include "../io/dialogo.h"
#include "../matrix/operazioni.h"
#include "../console/console.h"

// Carries the choice from menu, which sets it, to the switch in main.
char scelta = 0;

void menu()
{
    pulisciSchermo();
    scrivi("\n\t\tOperazioni con le Matrici.\n\n\n");
    scrivi("\t\t    Menu' principale : \n\n\n\n");
    scrivi("\t - S - Somma di due matrici\n\n");
    scrivi("\t - P - Prodotto di due matrici\n\n");
    scrivi("\t - Y - Prodotto di una matrice con un numero scalare\n\n");
    scrivi("\t - T - Matrice trasposta\n\n");
    scrivi("\t - E - Esci\n\n\n\n");
    scrivi("\t Digita la lettera corrispondente alla scelta e premi invio...");
    // When nothing more can be read, the user has left as with E.
    if (!leggiScelta(scelta))
        scelta = 'E';
    // Folds lower case onto the capitals, so the switch needs one case per letter: 's' is 115 - 97
    // + 65 = 83, 'S'.
    if (scelta >= 'a' && scelta <= 'z')
        scelta = static_cast<char>(scelta - 'a' + 'A');
}

void fine()
{
    pulisciSchermo();
    scrivi("\n\n\tFine del programma\n\n\n\n");
    scrivi("\n\n\n\tGrazie per aver usato il programma delle operazioni con le matrici.\n\n\n\n\n");
    ultimaPausa();
}

int main()
{
    preparaConsole();
    impostaColori();
    // No condition ends this loop: the way out is case 'E'. An operation that stops early simply
    // returns, and the menu is shown again.
    for (;;) {
        menu();
        switch (scelta) {
        case 'S':
            pulisciSchermo();
            somma();
            break;
        case 'P':
            pulisciSchermo();
            prodotto();
            break;
        case 'Y':
            pulisciSchermo();
            prodottoK();
            break;
        case 'T':
            pulisciSchermo();
            trasposta();
            break;
        case 'E':
            fine();
            termina(0);
        default:
            pulisciSchermo();
            scrivi("\n\n Scelta non consentita.\n\n");
            // Holds the message on screen: the next turn of the loop calls menu, which begins by
            // clearing it.
            pausa();
        }
    }
}
