/*
 * Holds one pending redraw request, set from signal handlers and read in the program's own flow,
 * and repaints the window with the tail of the screen record that fits its current size.
 */
#include "ridisegno.h"
#include "disposizione.h"
#include "tastiera.h"

#include "../schermo/schermata.h"
#include "../schermo/schermo.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <string_view>

namespace {

volatile std::sig_atomic_t chiesto = 0; // a Ridisegno

void ridisegna(std::string_view testo, std::size_t righe)
{
    const auto larghezza = static_cast<std::size_t>(larghezzaFinestra());
    const auto altezza = static_cast<std::size_t>(altezzaFinestra());
    scriviSubito(
        sopraLaFinestra(testo.substr(inizioCheEntra(testo, larghezza, std::min(righe, altezza))), larghezza, altezza));
}

} // namespace

void chiediRidisegno(Ridisegno come)
{
    // Stored before the wake, or the woken reader could find nothing asked and wait again.
    chiesto = static_cast<std::sig_atomic_t>(come);
    svegliaTastiera();
}

Ridisegno ridisegnoChiesto()
{
    return static_cast<Ridisegno>(chiesto);
}

void ridisegnoFatto()
{
    chiesto = static_cast<std::sig_atomic_t>(Ridisegno::nessuno);
}

void ridisegnaFinestra()
{
    ridisegna(schermata(), static_cast<std::size_t>(altezzaFinestra()));
}

void ridisegnaSopraLaRiga(std::size_t righeDellaRiga)
{
    const auto altezza = static_cast<std::size_t>(altezzaFinestra());
    // The record's last row is also the line's first, hence the + 1: 24 rows and a line of 3 give
    // 22.
    ridisegna(schermataFinoAllaRiga(), altezza > righeDellaRiga ? altezza - righeDellaRiga + 1 : 1);
}
