// Keys from the terminal, read ahead in blocks and handed out a byte at a
// time. The key wait and the line editor both take them from here, so that
// neither loses what the other read ahead; and here the marks that a
// terminal puts around pasted text are taken out of them (sequenze.h).
#include "tastiera.h"
#include "sequenze.h"

#include "../numeri/utf8.h"
#include "../schermo/schermo.h"
#include "../sistema/sistema.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

unsigned char letti[4096];
std::size_t testa = 0; // the first byte not yet taken
std::size_t coda = 0;  // just past the last byte read
bool incollando = false;
// Without the line editor, the reader takes what follows a key straight
// from the terminal: a key wait then reads no byte beyond the key's.
std::size_t perLettura = 1;

// Written by signal handlers, to wake a wait: a self-pipe.
int sveglia[2] = {-1, -1};

// Waits until the terminal has bytes to read, at most `millisecondi` (-1:
// no limit); with `svegliabile`, or until svegliaTastiera.
Lettura attendiIngresso(int millisecondi, bool svegliabile)
{
    pollfd attese[2] = {{0, POLLIN, 0}, {sveglia[0], POLLIN, 0}};
    const int pronti =
        senzaInterruzioni([&] { return ::poll(attese, svegliabile && sveglia[0] >= 0 ? 2 : 1, millisecondi); });
    if (pronti < 0)
        return Lettura::errore;
    if (pronti == 0)
        return Lettura::scaduta;
    if (attese[1].revents & POLLIN) {
        char scarto[64];
        while (::read(sveglia[0], scarto, sizeof scarto) > 0) {
        }
        return Lettura::sveglia;
    }
    return Lettura::byte;
}

// Reads more behind what is there, waiting at most `millisecondi` (-1: no
// limit).
Lettura altriTasti(int millisecondi, bool svegliabile)
{
    if (testa == coda)
        testa = coda = 0;
    if (coda == sizeof letti) {
        std::memmove(letti, letti + testa, coda - testa);
        coda -= testa;
        testa = 0;
    }
    if (coda == sizeof letti)
        return Lettura::scaduta; // full: no room to read into, which is no end of input
    if (const Lettura pronto = attendiIngresso(millisecondi, svegliabile); pronto != Lettura::byte)
        return pronto;
    const auto n =
        senzaInterruzioni([&] { return ::read(0, letti + coda, std::min(perLettura, sizeof letti - coda)); });
    if (n < 0)
        return Lettura::errore;
    if (n == 0)
        return Lettura::fine;
    coda += static_cast<std::size_t>(n);
    return Lettura::byte;
}

// Whether the bytes that come next are `attesi`; takes them only if so.
bool segue(std::string_view attesi)
{
    for (std::size_t k = 0; k < attesi.size(); ++k) {
        while (coda - testa <= k)
            if (altriTasti(attesaSeguito, false) != Lettura::byte)
                return false;
        if (letti[testa + k] != static_cast<unsigned char>(attesi[k]))
            return false;
    }
    testa += attesi.size();
    return true;
}

} // namespace

void preparaTastiera(bool aBlocchi)
{
    perLettura = aBlocchi ? sizeof letti : 1;
    if (::pipe(sveglia) == 0)
        for (int fd : sveglia) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
}

long leggiTerminale(char* dove, std::size_t posto)
{
    if (testa < coda) {
        const std::size_t quanti = std::min(posto, coda - testa);
        std::memcpy(dove, letti + testa, quanti);
        testa += quanti;
        return static_cast<long>(quanti);
    }
    const auto n = senzaInterruzioni([&] { return ::read(0, dove, posto); });
    if (n > 0)
        nuovaRiga(); // the terminal's lines come with their Enter
    return n;
}

void svegliaTastiera()
{
    const int errnoSalvato = errno;
    if (sveglia[1] >= 0)
        (void)!::write(sveglia[1], "!", 1);
    errno = errnoSalvato;
}

Lettura guardaByte(unsigned char& byte, int millisecondi, Attesa attesa)
{
    while (testa == coda) {
        const Lettura esito = altriTasti(millisecondi, attesa == Attesa::svegliabile);
        if (esito != Lettura::byte)
            return esito;
    }
    byte = letti[testa];
    return Lettura::byte;
}

void prendiByte()
{
    if (testa < coda)
        ++testa;
}

bool tastiLetti()
{
    return testa < coda;
}

void lasciaIlResto()
{
    perLettura = 1;
}

Lettura tastiInCoda(std::size_t& quanti)
{
    quanti = 0;
    if (const Lettura pronto = attendiIngresso(-1, true); pronto != Lettura::byte)
        return pronto;
    int inCoda = 0;
    if (::ioctl(0, FIONREAD, &inCoda) != 0)
        return Lettura::errore;
    quanti = inCoda > 0 ? static_cast<std::size_t>(inCoda) : 0;
    return quanti ? Lettura::byte : Lettura::fine;
}

bool marcaDiIncolla()
{
    if (testa == coda || letti[testa] != esc)
        return false;
    if (segue(inizioIncolla)) {
        incollando = true;
        return true;
    }
    if (segue(fineIncolla)) {
        incollando = false;
        return true;
    }
    return false;
}

bool inIncolla()
{
    return incollando;
}

std::string tastoIntero(unsigned char primo)
{
    std::string tasto(1, static_cast<char>(primo));
    unsigned char byte = 0;
    if (primo == esc) {
        while (!sequenzaCompleta(tasto) && guardaByte(byte, attesaSeguito) == Lettura::byte) {
            prendiByte();
            tasto += static_cast<char>(byte);
        }
        return tasto;
    }
    for (int seguiti = byteUtf8(primo) - 1; seguiti > 0; --seguiti) {
        if (guardaByte(byte, attesaSeguito) != Lettura::byte || !seguitoUtf8(byte))
            break;
        prendiByte();
        tasto += static_cast<char>(byte);
    }
    return tasto;
}

bool piuDiUnTasto()
{
    // What is there now, without waiting for more.
    auto presenti = [](std::size_t quanti) {
        while (coda - testa < quanti && altriTasti(0, false) == Lettura::byte) {
        }
        return coda - testa >= quanti;
    };
    if (!presenti(1))
        return false;
    std::size_t tasto = static_cast<std::size_t>(byteUtf8(letti[testa]));
    if (letti[testa] == esc) {
        std::string sequenza(1, static_cast<char>(esc));
        while (!sequenzaCompleta(sequenza) && presenti(sequenza.size() + 1))
            sequenza += static_cast<char>(letti[testa + sequenza.size()]);
        tasto = sequenza.size();
    }
    return presenti(tasto + 1);
}
