// The console's own texts, on every platform.
#pragma once

// The prompt of a pause where the command interpreter does not write its own.
inline constexpr char invitoPausa[] = "Premi un tasto per continuare . . . ";
