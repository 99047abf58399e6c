// Inside the reader: the input, read ahead in one large buffer, where the
// values are taken from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Room for many values read ahead, parsed together where they can be.
inline constexpr std::size_t capienzaIngresso = 1 << 20;

// What has been read and not yet taken, at the front of the input; valid
// until more is read (by any call below but prendi and prendiFino).
std::string_view davanti();
// Whether standard input has ended: davanti() is all there is.
bool esaurito();
// Takes the first `quanti` bytes of davanti(), or those before `fine`, a
// place in it.
void prendi(std::size_t quanti);
void prendiFino(const char* fine);

// Reads more input behind what is still buffered; false once input has
// ended. Whatever is written so far is on the screen first, unless more of
// a file or a pipe is already there to be read. Input that cannot be read
// ends the program with status 1.
bool riempi();
// Skips white space; false when input ends first.
bool saltaSpazi();

// The token at the front, up to the white space, reading more while it goes
// on: at most its first `quanti` bytes, without taking them.
std::string_view tokenDavanti(std::size_t quanti);
// The same, taken whole, however long; its first `quanti` bytes.
std::string prendiToken(std::size_t quanti);

// Whether values may be read in large blocks: standard input is the source,
// and a file or a pipe large enough to hold much at once, never a person
// typing.
bool aBlocchi();
// Reads what has come in by now, without waiting for more, up to a full
// buffer.
void prendiArrivato();
