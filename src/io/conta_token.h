// How many tokens a run of text holds: a scan of its white space alone, many
// times quicker than reading the values.
#pragma once

#include <cstddef>

// The tokens (runs of characters that are not white space, as
// caratteri.h's spazio tells) that start in [inizio, fine), where *inizio
// is white space: each starts right after white space.
std::size_t contaToken(const char* inizio, const char* fine);
