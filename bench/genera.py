#!/usr/bin/env python3
"""Writes a whole session for one operation on random matrices, fixed seed.

    genera.py OPERATION N [SHAPE]   (OPERATION: s, p, y or t; N x N matrices,
                                     or R x C where N is written RxC: for p,
                                     A is R x C and B is C x R)

SHAPE is how the values are written, as people's inputs have them:
    uniforme   decimals in +-100 with 6 significant digits (the default)
    misto      decimals of 1 to 3 places, whole numbers of 1 to 3 digits, and
               about 2 % of small values in exponent form (-3.45728e-06)
    numpy      numpy's savetxt by default (-7.312715117751974958e+01)
    interi     whole numbers of 1 or 2 digits
    risultato  the program's own result table: a tab and a space before
               each value, as its output feeds the next operation
    colonna    one value per line
"""
import random
import sys


def valore(caso, forma):
    if forma == "uniforme" or forma == "colonna":
        return "%.6g" % caso.uniform(-100, 100)
    if forma == "misto":
        tipo = caso.random()
        if tipo < 0.02:
            return "%.6g" % (caso.uniform(-1, 1) * 10 ** caso.randint(-12, -5))
        if tipo < 0.35:
            return "%d" % caso.randint(-999, 999)
        return "%.*f" % (caso.randint(1, 3), caso.uniform(-100, 100))
    if forma == "numpy":
        return "%.18e" % caso.uniform(-100, 100)
    if forma == "interi":
        return "%d" % caso.randint(-99, 99)
    if forma == "risultato":
        return "%g" % caso.uniform(-1000, 1000)
    sys.exit("shape: uniforme, misto, numpy, interi, risultato or colonna")


def matrice(caso, r, c, forma):
    if forma == "colonna":
        return "".join(valore(caso, forma) + "\n" for _ in range(r * c))
    if forma == "risultato":
        return "".join("".join("\t " + valore(caso, forma) for _ in range(c)) + "\n" for _ in range(r))
    return "".join(" ".join(valore(caso, forma) for _ in range(c)) + "\n" for _ in range(r))


def main():
    operazione = sys.argv[1]
    r, _, c = sys.argv[2].partition("x")
    r, c = int(r), int(c or r)
    forma = sys.argv[3] if len(sys.argv) > 3 else "uniforme"
    caso = random.Random(20261216)
    out = sys.stdout
    if operazione == "s":
        out.write("s\n%d\n%d\n" % (r, c))
        out.write(matrice(caso, r, c, forma))
        out.write(matrice(caso, r, c, forma))
    elif operazione == "p":
        out.write("p\n%d\n%d\n%d\n%d\n" % (r, c, c, r))
        out.write(matrice(caso, r, c, forma))
        out.write(matrice(caso, c, r, forma))
    elif operazione == "y":
        out.write("y\n%d\n%d\n%s\n" % (r, c, "%.6g" % caso.uniform(-10, 10)))
        out.write(matrice(caso, r, c, forma))
    elif operazione == "t":
        out.write("t\n%d\n%d\n" % (r, c))
        out.write(matrice(caso, r, c, forma))
    else:
        sys.exit("operation: s, p, y or t")
    out.write("e\n")


main()
