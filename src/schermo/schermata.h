// What the screen shows since it was last cleared, as the program and the
// line editor wrote it, so that the editor can draw all of it again after
// the window changes width. Whatever a terminal does with its rows on a
// resize (wraps them again or not, cuts the row the cursor is on, inserts or
// wipes rows), what it shows afterwards is the program's own. Every menu
// and every operation starts with a clear, so this stays short; past 512
// KiB it is cut to its last 256 KiB, from a line's start.
#pragma once

#include <cstddef>
#include <string_view>

// From now on the screen is recorded (a line editor draws the lines).
void tieniSchermata();
// The screen was cleared: the record starts again.
void schermataPulita();
// `testo` was written on the screen.
void aggiungiASchermata(std::string_view testo);
// All of the record.
std::string_view schermata();
// The record up to the screen's current line, whose text the editor draws
// as its prompt: up to the last line end or carriage return, from the top
// of the screen as it was cleared (or from a line's start, where only the
// end is kept).
std::string_view schermataFinoAllaRiga();
