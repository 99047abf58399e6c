// The console controls every screen uses. Each one shows what was written
// before it, and has taken effect when it returns.
#pragma once

// Once, first thing: decides what the terminal can do, puts the line editor
// in place where there is one, and the handlers that give the terminal back
// on every way out. Before it, and where there is no terminal, the controls
// act on none.
void preparaConsole();

// Once, before the first screen: light blue text on white for the whole run.
void impostaColori();

// A blank screen with the cursor at its top-left corner.
void pulisciSchermo();

// A line asking for a key, then one key press.
void pausa();
// The same before the program ends: what is typed or pasted beyond the one
// key is left unread, for whoever reads the terminal next.
void ultimaPausa();

// One key press, without echo and without a prompt.
void attendiTasto();
