// The terminal's description, as ncurses compiles it: only the number of
// colours is read, from the file itself, where ncurses keeps it.
#include "terminfo.h"

#include "../sistema/sistema.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int indiceColori = 13; // "colors", among the numeric capabilities

std::vector<std::string> cartelle()
{
    std::vector<std::string> dove;
    if (const char* propria = dallAmbiente("TERMINFO"))
        dove.emplace_back(propria);
    if (const char* casa = dallAmbiente("HOME"))
        dove.push_back(std::string(casa) + "/.terminfo");
    const std::vector<std::string> diSistema = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
    if (const char* elenco = dallAmbiente("TERMINFO_DIRS")) {
        std::string voce;
        for (const char* c = elenco;; ++c) {
            if (*c == ':' || *c == '\0') {
                // An empty entry stands for the system's own folders.
                if (voce.empty())
                    dove.insert(dove.end(), diSistema.begin(), diSistema.end());
                else
                    dove.push_back(voce);
                voce.clear();
                if (*c == '\0')
                    break;
            } else {
                voce += *c;
            }
        }
    }
    dove.insert(dove.end(), diSistema.begin(), diSistema.end());
    return dove;
}

int intero(const std::string& dati, std::size_t dove, std::size_t byte)
{
    if (dove + byte > dati.size())
        return -1;
    std::uint32_t valore = 0;
    for (std::size_t k = byte; k-- > 0;)
        valore = valore << 8 | static_cast<unsigned char>(dati[dove + k]);
    if (byte == 2)
        return static_cast<std::int16_t>(valore);
    return static_cast<std::int32_t>(valore);
}

// The number in a compiled description: a header of six 16-bit numbers, the
// names, the booleans, a byte to an even boundary, then the numbers, of 16
// bits (magic 0432) or of 32 (magic 01036).
int coloriNelFile(const std::string& dati)
{
    const int magia = intero(dati, 0, 2);
    const std::size_t byte = magia == 0432 ? 2 : magia == 01036 ? 4 : 0;
    if (byte == 0)
        return -1;
    const int nomi = intero(dati, 2, 2);
    const int booleani = intero(dati, 4, 2);
    const int numeri = intero(dati, 6, 2);
    if (nomi < 0 || booleani < 0 || numeri <= indiceColori)
        return -1;
    std::size_t dove = 12 + static_cast<std::size_t>(nomi) + static_cast<std::size_t>(booleani);
    dove += dove % 2;
    return intero(dati, dove + indiceColori * byte, byte);
}

} // namespace

int coloriDelTerminale(const char* term)
{
    // A name is never a path.
    if (!term || !*term || std::strchr(term, '/') || std::strcmp(term, ".") == 0 || std::strcmp(term, "..") == 0)
        return -1;
    char esadecimale[3];
    std::snprintf(esadecimale, sizeof esadecimale, "%02x", static_cast<unsigned char>(term[0]));
    for (const std::string& cartella : cartelle()) {
        for (const std::string& iniziale : {std::string(1, term[0]), std::string(esadecimale)}) {
            std::ifstream file(cartella + "/" + iniziale + "/" + term, std::ios::binary);
            if (!file)
                continue;
            std::string dati(4096, '\0');
            file.read(dati.data(), static_cast<std::streamsize>(dati.size()));
            dati.resize(static_cast<std::size_t>(file.gcount()));
            return coloriNelFile(dati);
        }
    }
    return -1;
}
