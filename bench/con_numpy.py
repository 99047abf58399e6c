#!/usr/bin/env python3
"""The same job as one session of matrici, done with numpy: reads the session
from standard input, computes in float32 and writes the result cells in the
program's format ("\\t %g", "\\t%g" for the product), one row per line."""
import sys

import numpy as np


def main():
    testo = sys.stdin.buffer.read()
    parole = testo.split(maxsplit=5)
    operazione = parole[0].lower()
    if operazione == b"s" or operazione == b"t":
        r, c = int(parole[1]), int(parole[2])
        resto = testo.split(maxsplit=3)[3]
        valori = np.array(resto.split()[: (2 if operazione == b"s" else 1) * r * c], dtype=np.float32)
        a = valori[: r * c].reshape(r, c)
        if operazione == b"s":
            risultato = a + valori[r * c :].reshape(r, c)
        else:
            risultato = a.T
        formato = "\t %g"
    elif operazione == b"y":
        r, c = int(parole[1]), int(parole[2])
        k = np.float32(parole[3])
        resto = testo.split(maxsplit=4)[4]
        a = np.array(resto.split()[: r * c], dtype=np.float32).reshape(r, c)
        risultato = a * k
        formato = "\t %g"
    else:
        r, c, rb, cb = (int(x) for x in parole[1:5])
        resto = testo.split(maxsplit=5)[5]
        valori = np.array(resto.split()[: r * c + rb * cb], dtype=np.float32)
        risultato = valori[: r * c].reshape(r, c) @ valori[r * c :].reshape(rb, cb)
        formato = "\t%g"
    np.savetxt(sys.stdout, risultato, fmt=formato, delimiter="", newline="\n")


main()
