#!/usr/bin/env python3
"""The same job as one session of matrici, done with numpy: reads the session
from standard input, parses the values, computes in float32 and writes the
result cells in the program's format ("\\t %g", "\\t%g" for the product),
one row per line."""
import sys

import numpy as np


def valori(resto, quanti):
    return np.fromstring(resto, dtype=np.float32, count=quanti, sep=" ")


def main():
    testo = sys.stdin.buffer.read().decode("ascii")
    operazione = testo.split(maxsplit=1)[0].lower()
    if operazione == "p":
        *dimensioni, resto = testo.split(maxsplit=5)[1:]
        r, c, rb, cb = (int(x) for x in dimensioni)
        v = valori(resto, r * c + rb * cb)
        risultato = v[: r * c].reshape(r, c) @ v[r * c :].reshape(rb, cb)
        formato = "\t%g"
    elif operazione == "y":
        r, c, k, resto = testo.split(maxsplit=4)[1:]
        r, c = int(r), int(c)
        risultato = valori(resto, r * c).reshape(r, c) * np.float32(k)
        formato = "\t %g"
    else:
        r, c, resto = testo.split(maxsplit=3)[1:]
        r, c = int(r), int(c)
        if operazione == "s":
            v = valori(resto, 2 * r * c)
            risultato = v[: r * c].reshape(r, c) + v[r * c :].reshape(r, c)
        else:
            risultato = valori(resto, r * c).reshape(r, c).T
        formato = "\t %g"
    np.savetxt(sys.stdout, risultato, fmt=formato, delimiter="", newline="\n")


main()
