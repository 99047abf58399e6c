#include "schermata.h"

#include <string>

namespace {

constexpr std::size_t tenuti = std::size_t{1} << 18;

bool tenuta = false;
std::string schermata;

} // namespace

void tieniSchermata()
{
    tenuta = true;
}

void schermataPulita()
{
    schermata.clear();
}

void aggiungiASchermata(std::string_view testo)
{
    if (!tenuta)
        return;
    schermata += testo;
    if (schermata.size() > 2 * tenuti) {
        // From the start of a line, as the rows above the window are gone.
        const std::size_t taglio = schermata.find('\n', schermata.size() - tenuti);
        schermata.erase(0, taglio == std::string::npos ? schermata.size() - tenuti : taglio + 1);
    }
}

std::string_view schermataFinoAllaRiga()
{
    const std::string_view tutta = schermata;
    return tutta.substr(0, tutta.find_last_of("\r\n") + 1); // nothing where there is no line end
}
