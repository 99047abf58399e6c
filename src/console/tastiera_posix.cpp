// Keys from the terminal, read ahead in blocks and handed out a byte at a
// time. The key wait and the line editor both take them from here, so that
// neither loses what the other read ahead; and here the marks that a
// terminal puts around pasted text, and its answer to where the cursor is,
// are taken out of them (sequenze.h).
#include "tastiera.h"
#include "sequenze.h"

#include "../io/dialogo.h"
#include "../schermo/schermo.h"
#include "../sistema/sistema.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A terminal answers at once, if it answers at all.
constexpr int attesaRisposta = 200; // milliseconds

unsigned char letti[4096];
std::size_t primo = 0; // first byte not yet taken
std::size_t ultimo = 0;
bool incollando = false;
// Without the line editor, the reader takes what follows a key straight
// from the terminal: a key wait then reads no byte beyond the key's.
std::size_t perLettura = 1;

// Written by signal handlers, to wake a wait: a self-pipe.
int sveglia[2] = {-1, -1};

// The terminal's answer at [da, a) of what is read, taken out of it: the
// keys around it stay, in their order.
void togli(std::size_t da, std::size_t a)
{
    std::memmove(letti + da, letti + a, ultimo - a);
    ultimo -= a - da;
}

// Reads more behind what is there, waiting at most `millisecondi` (-1: no
// limit).
Lettura altriTasti(int millisecondi, bool svegliabile)
{
    if (primo == ultimo)
        primo = ultimo = 0;
    if (ultimo == sizeof letti) {
        std::memmove(letti, letti + primo, ultimo - primo);
        ultimo -= primo;
        primo = 0;
    }
    if (ultimo == sizeof letti)
        return Lettura::scaduta; // full: no room to read into, which is no end of input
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
    const auto n =
        senzaInterruzioni([&] { return ::read(0, letti + ultimo, std::min(perLettura, sizeof letti - ultimo)); });
    if (n < 0)
        return Lettura::errore;
    if (n == 0)
        return Lettura::fine;
    ultimo += static_cast<std::size_t>(n);
    return Lettura::byte;
}

// Whether the bytes that come next are `attesi`; takes them only if so.
bool segue(std::string_view attesi)
{
    for (std::size_t k = 0; k < attesi.size(); ++k) {
        while (ultimo - primo <= k)
            if (altriTasti(attesaSeguito, false) != Lettura::byte)
                return false;
        if (letti[primo + k] != static_cast<unsigned char>(attesi[k]))
            return false;
    }
    primo += attesi.size();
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
    if (primo < ultimo) {
        const std::size_t quanti = std::min(posto, ultimo - primo);
        std::memcpy(dove, letti + primo, quanti);
        primo += quanti;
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
    while (primo == ultimo) {
        const Lettura esito = altriTasti(millisecondi, attesa == Attesa::svegliabile);
        if (esito != Lettura::byte)
            return esito;
    }
    byte = letti[primo];
    return Lettura::byte;
}

void prendiByte()
{
    if (primo < ultimo)
        ++primo;
}

bool tastiLetti()
{
    return primo < ultimo;
}

void lasciaIlResto()
{
    perLettura = 1;
}

std::size_t tastiInCoda()
{
    pollfd attesa{0, POLLIN, 0};
    int quanti = 0;
    if (senzaInterruzioni([&] { return ::poll(&attesa, 1, -1); }) <= 0 || ::ioctl(0, FIONREAD, &quanti) != 0)
        return 0;
    return quanti > 0 ? static_cast<std::size_t>(quanti) : 0;
}

bool marcaDiIncolla()
{
    if (primo == ultimo || letti[primo] != esc)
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
        while (ultimo - primo < quanti && altriTasti(0, false) == Lettura::byte) {
        }
        return ultimo - primo >= quanti;
    };
    if (!presenti(1))
        return false;
    std::size_t tasto = static_cast<std::size_t>(byteUtf8(letti[primo]));
    if (letti[primo] == esc) {
        std::string sequenza(1, static_cast<char>(esc));
        while (!sequenzaCompleta(sequenza) && presenti(sequenza.size() + 1))
            sequenza += static_cast<char>(letti[primo + sequenza.size()]);
        tasto = sequenza.size();
    }
    return presenti(tasto + 1);
}

bool posizioneCursore(int& riga, int& colonna)
{
    // Keys typed before the answer stay, in their order, for the reads; the
    // wait is one, however many of them come meanwhile.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(attesaRisposta);
    for (;;) {
        for (std::size_t k = primo; k + 1 < ultimo; ++k) {
            if (letti[k] != esc || letti[k + 1] != '[')
                continue;
            int numeri[2] = {0, 0};
            std::size_t q = k + 2;
            int quale = 0;
            for (; q < ultimo; ++q) {
                const unsigned char c = letti[q];
                if (c >= '0' && c <= '9')
                    numeri[quale] = numeri[quale] * 10 + (c - '0');
                else if (c == ';' && quale == 0)
                    quale = 1;
                else
                    break;
            }
            if (q == ultimo || letti[q] != 'R' || quale != 1)
                continue;
            riga = numeri[0];
            colonna = numeri[1];
            togli(k, q + 1);
            return true;
        }
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now()).count();
        if (resta <= 0 || altriTasti(static_cast<int>(resta), false) != Lettura::byte)
            return false;
    }
}

std::string rispostaColore(int quale)
{
    const std::string inizio = inizioColore + std::to_string(quale) + ";";
    const std::string_view fine = fineColore;
    for (std::size_t k = primo; k + inizio.size() <= ultimo; ++k) {
        if (std::memcmp(letti + k, inizio.data(), inizio.size()) != 0)
            continue;
        // A colour's text is short, and of letters, digits, ':', '/' and '#' alone.
        std::size_t q = k + inizio.size();
        const auto diColore = [](unsigned char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' ||
                   c == '/' || c == '#';
        };
        while (q < ultimo && q - k < 64 && diColore(letti[q]))
            ++q;
        std::size_t dopo = 0;
        if (q < ultimo && letti[q] == '\a')
            dopo = q + 1;
        else if (q + fine.size() <= ultimo && std::memcmp(letti + q, fine.data(), fine.size()) == 0)
            dopo = q + fine.size();
        if (dopo == 0 || q == k + inizio.size())
            continue;
        std::string risposta(reinterpret_cast<const char*>(letti + k), q - k);
        risposta += fine;
        togli(k, dopo);
        return risposta;
    }
    return {};
}
