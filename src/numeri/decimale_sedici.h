// The quickest way through the shortest tokens, a subset of the grammar of
// grammatica.h that changes with it (fuzz/lettura_fuzz.cpp checks the two
// agree): white space, then a token of an optional sign and at most eight
// digits (up to 2^24), with an optional point among, before or after them,
// then white space, all within sixteen bytes; found with a few vector
// instructions, so that finding where the next token starts does not wait on
// reading this one's digits. Where the processor has no such instructions, or
// the text is anything else, the quick way of decimale_comune.h goes on from
// the same place.
#pragma once

#include <cstddef>

// The end of the token taken at `p`, its value in `numero`; null, with
// nothing taken, elsewhere. At least `leggibiliDalBreve` bytes from `p`
// may be read.
inline constexpr long leggibiliDalBreve = 24;
const char* decimaleBreve(const char* p, float& numero);

// The tokens in a row from `p` that this way takes, each ending within the
// sixteen bytes and at most `entro` bytes from `p`: at most `quanti`, into
// `dove`; how many, and in `dopo` where the last one ends (`p` for none).
// At least `leggibiliDalBreve` bytes from `p` may be read.
std::size_t decimaliBrevi(const char* p, long entro, float* dove, std::size_t quanti, const char*& dopo);
