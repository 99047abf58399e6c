// What the program asks of the system, asked the same way everywhere: a
// call that a signal interrupts is made again, and a number in the
// environment is read by one rule.
#pragma once

#include <cerrno>

#ifndef _WIN32
#include <poll.h>
#endif

// The result of `chiamata` (a read, a write, a poll), made again for as long
// as a signal interrupts it before it has done anything.
template <typename Chiamata>
auto senzaInterruzioni(Chiamata chiamata)
{
    for (;;) {
        const auto esito = chiamata();
        if (!(esito < 0 && errno == EINTR))
            return esito;
    }
}

// The same for a read (`scrive` false) or a write of `canale`, which also
// waits for the channel to be ready where someone else has made it
// non-blocking.
template <typename Chiamata>
auto senzaInterruzioni(int canale, bool scrive, Chiamata chiamata)
{
    for (;;) {
        const auto esito = senzaInterruzioni(chiamata);
#ifndef _WIN32
        if (esito < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd attesa{canale, static_cast<short>(scrive ? POLLOUT : POLLIN), 0};
            senzaInterruzioni([&] { return ::poll(&attesa, 1, -1); });
            continue;
        }
#else
        (void)canale;
        (void)scrive;
#endif
        return esito;
    }
}

// The value of the environment variable `nome`, or nullptr where it is not
// set or is empty: an empty one counts as not set, as NO_COLOR's rule has it.
const char* dallAmbiente(const char* nome);

// A whole number from `minimo` to `massimo` in the environment variable
// `nome`; `altrimenti` where it is not set, or is anything else.
unsigned numeroDallAmbiente(const char* nome, unsigned minimo, unsigned massimo, unsigned altrimenti);
