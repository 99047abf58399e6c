// Inside the POSIX console: whether the terminal wraps its lines again when
// the window changes width, as far as the environment tells
// (riflusso_posix.cpp).
#pragma once

// 1 where it does (tmux, GNU screen, the VTE terminals, Konsole, kitty), 0
// where it does not (xterm, st, rxvt-unicode), -1 where nothing tells.
int rifluisceLeRighe();
