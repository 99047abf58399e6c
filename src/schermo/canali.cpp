#include "canali.h"
#include "schermo.h"

#include "../sistema/sistema.h"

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
        if (scritti <= 0)
            return scritti < 0 ? errno : EIO;
        testo.remove_prefix(static_cast<std::size_t>(scritti));
    }
    return 0;
}

void scriviSubito(std::string_view testo)
{
    const int errnoSalvato = errno;
    (void)scriviTutto(1, testo);
    errno = errnoSalvato;
}

int larghezzaFinestra()
{
#ifdef _WIN32
    for (const DWORD canale : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(GetStdHandle(canale), &info))
            return info.srWindow.Right - info.srWindow.Left + 1;
    }
#else
    for (const int canale : {1, 2}) {
        winsize finestra{};
        if (::ioctl(canale, TIOCGWINSZ, &finestra) == 0 && finestra.ws_col > 0)
            return finestra.ws_col;
    }
#endif
    return 80;
}
