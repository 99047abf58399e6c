#include "schermata.h"

#include <string>

namespace {

constexpr std::size_t tenuti = std::size_t{1} << 18;

bool tenuta = false;
std::string registro;

} // namespace

void tieniSchermata()
{
    tenuta = true;
}

void schermataPulita()
{
    registro.clear();
}

void aggiungiASchermata(std::string_view testo)
{
    if (!tenuta)
        return;
    registro += testo;
    if (registro.size() > 2 * tenuti) {
        // From the start of a line, as the rows above the window are gone.
        const std::size_t taglio = registro.find('\n', registro.size() - tenuti);
        registro.erase(0, taglio == std::string::npos ? registro.size() - tenuti : taglio + 1);
    }
}

std::string_view schermata()
{
    return registro;
}

std::string_view schermataFinoAllaRiga()
{
    const std::string_view tutta = registro;
    return tutta.substr(0, tutta.find_last_of("\r\n") + 1); // nothing where there is no line end
}
