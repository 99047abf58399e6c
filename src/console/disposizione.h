// Inside the POSIX console: how a terminal lays text out on its rows
// (disposizione.cpp), the program's text with its escape sequences and the
// lines typed as the editor shows them. Tabs stop every 8 columns, a UTF-8
// character takes one column, a control character two (the editor shows
// ^X), an escape sequence none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Columns `testo` takes from column `da` on, on a row without end; its
// escape sequences taking none where `sequenzeInvisibili` (the program's
// text), else each byte of them shown (a typed line).
std::size_t colonneOccupate(std::string_view testo, std::size_t da, bool sequenzeInvisibili);

// `testo` written from the start of a row, at `larghezza` columns: the
// offset of the first of its lines (the start, or just after a line end)
// from which its rows, down to the one it ends on, are `righe` or fewer
// (CSI n A goes n rows up); its end where none is.
std::size_t inizioCheEntra(std::string_view testo, std::size_t larghezza, std::size_t righe);

// `testo` as it is written again from the window's top-left corner, at
// `larghezza` columns, over what the window shows, on a window of `altezza`
// rows: every row it reaches is erased to its end as it reaches it (after
// a line end, or after the first character that wrapped onto it), and the
// rows below where it ends are erased after it. No erase starts from the
// top-left corner, which tmux and GNU screen take for a clear of the
// screen, and scroll into their history first.
std::string sopraLaFinestra(std::string_view testo, std::size_t larghezza, std::size_t altezza);
