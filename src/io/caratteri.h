// The classes of characters the reader's grammar is made of.
#pragma once

// White space between values: blanks, tabs, line ends.
inline bool spazio(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

inline bool cifra(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

inline bool segno(char c)
{
    return c == '+' || c == '-';
}
