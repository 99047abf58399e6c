/*
 * Writes text whole to a descriptor, and asks for the window's size afresh at each call, so that a
 * resize shows at the next one. Where finestra finds no size, its zeros become 80 columns and 24
 * rows.
 */
#include "canali.h"
#include "schermo.h"

#include "../sistema/sistema.h"

#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

int scriviTutto(int canale, std::string_view testo)
{
    while (!testo.empty()) {
        const auto scritti = senzaInterruzioni(
            canale, true, [&] { return ::write(canale, testo.data(), static_cast<unsigned>(testo.size())); });
        // A write that takes nothing ends as EIO, or the loop could spin forever.
        if (scritti <= 0)
            return scritti < 0 ? errno : EIO;
        testo.remove_prefix(static_cast<std::size_t>(scritti));
    }
    return 0;
}

void scriviSubito(std::string_view testo)
{
    // The caller finds its errno unchanged even after a failed write.
    const int errnoSalvato = errno;
    (void)scriviTutto(1, testo);
    errno = errnoSalvato;
}

namespace {

// The window's columns and rows, where a terminal says (0 where not).
std::pair<int, int> finestra()
{
#ifdef _WIN32
    for (const DWORD canale : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(GetStdHandle(canale), &info))
            return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
    }
#else
    // Standard error comes second, for when only the output is redirected.
    for (const int canale : {1, 2}) {
        winsize dimensioni{};
        if (::ioctl(canale, TIOCGWINSZ, &dimensioni) == 0 && dimensioni.ws_col > 0)
            return {dimensioni.ws_col, dimensioni.ws_row};
    }
#endif
    return {0, 0};
}

} // namespace

int larghezzaFinestra()
{
    const int colonne = finestra().first;
    return colonne > 0 ? colonne : 80;
}

int altezzaFinestra()
{
    // May be 0 with the columns known: finestra checks ws_col alone.
    const int righe = finestra().second;
    return righe > 0 ? righe : 24;
}
