// Many values at once (the subset of grammatica.h that decimale_comune.h
// takes; fuzz/lettura_fuzz.cpp checks it on 1 to 7 threads): a run of text
// parsed by the reader's quick way, in place on one thread, and a long run in
// parts cut at white space on several. A token the quick way leaves ends the
// run there: the plain reader takes it, one token at a time, so that every
// message and every rejection is the one it gives.
#pragma once

#include <cstddef>

// How a run is shared: its first `daSolo` bytes on the calling thread
// alone, where a token the quick way leaves (a typing mistake, a comma) is
// met early and cheaply; the rest, where it is four parts or more, on every
// thread in parts of `perParte` bytes or more, many more than the threads,
// so that the last to finish keeps the others waiting little.
struct Ripartizione {
    std::size_t daSolo = 1 << 16;
    std::size_t perParte = 1 << 15;
};

// The values in [inizio, fine) on up to `fili` threads, into `dove` in
// order: at most `quanti`, up to the first token that the quick way leaves.
// [inizio, fine) ends at white space; `leggibile` is the end of the text
// that may be read beyond it. Returns how many, and in `ripresa` where
// reading goes on, right after the last value taken. The places in `dove`
// past those values, up to `quanti`, may have been written too.
std::size_t decimaliInsieme(const char* inizio, const char* fine, const char* leggibile, float* dove,
                            std::size_t quanti, unsigned fili, const char*& ripresa, Ripartizione ripartizione = {});
