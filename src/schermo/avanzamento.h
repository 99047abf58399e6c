// Inside the screen: the progress line's settings, from preparaSchermo.
#pragma once

void preparaAvanzamento(bool calcolo, bool lettura);
