// The bytes of UTF-8 text: how many a character takes, and its code point.
#pragma once

#include <string_view>

// How many bytes the UTF-8 character that starts with `primo` takes: 2 to 4
// for a lead byte (0xC2 to 0xF4), 1 for any other byte.
constexpr int byteUtf8(unsigned char primo)
{
    return primo < 0xC2 || primo > 0xF4 ? 1 : primo >= 0xF0 ? 4 : primo >= 0xE0 ? 3 : 2;
}

// Whether `byte` is one of the bytes after the first of a UTF-8 character.
constexpr bool seguitoUtf8(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 character that `testo` holds whole (its
// byteUtf8 bytes, and no more than those counted), an ASCII byte as itself;
// `altrimenti` where the bytes are no such character.
constexpr char32_t codiceUtf8(std::string_view testo, char32_t altrimenti)
{
    if (testo.empty())
        return altrimenti;
    const auto primo = static_cast<unsigned char>(testo[0]);
    const int lunghezza = byteUtf8(primo);
    if (lunghezza == 1)
        return primo < 0x80 && testo.size() == 1 ? primo : altrimenti;
    if (testo.size() != static_cast<std::size_t>(lunghezza))
        return altrimenti;
    char32_t codice = primo & (0x7F >> lunghezza);
    for (int k = 1; k < lunghezza; ++k) {
        const auto seguito = static_cast<unsigned char>(testo[static_cast<std::size_t>(k)]);
        if (!seguitoUtf8(seguito))
            return altrimenti;
        codice = codice << 6 | (seguito & 0x3F);
    }
    return codice;
}
