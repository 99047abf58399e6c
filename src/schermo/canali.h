// Inside the screen: the two channels it writes to.
#pragma once

#include <string_view>

// All of `testo` to `canale` (1 or 2); 0, or the errno of the write that
// failed. Async-signal-safe.
int scriviTutto(int canale, std::string_view testo);
