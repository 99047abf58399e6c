#!/usr/bin/env python3
"""Writes a whole session for one operation on random matrices, fixed seed.

    genera.py OPERATION N   (OPERATION: s, p, y or t; N x N matrices)
"""
import random
import sys


def matrice(caso, n):
    righe = []
    for _ in range(n):
        righe.append(" ".join("%.6g" % caso.uniform(-100, 100) for _ in range(n)))
    return "\n".join(righe) + "\n"


def main():
    operazione, n = sys.argv[1], int(sys.argv[2])
    caso = random.Random(20261216)
    out = sys.stdout
    if operazione == "s":
        out.write("s\n%d\n%d\n" % (n, n))
        out.write(matrice(caso, n))
        out.write(matrice(caso, n))
    elif operazione == "p":
        out.write("p\n%d\n%d\n%d\n%d\n" % (n, n, n, n))
        out.write(matrice(caso, n))
        out.write(matrice(caso, n))
    elif operazione == "y":
        out.write("y\n%d\n%d\n%s\n" % (n, n, "%.6g" % caso.uniform(-10, 10)))
        out.write(matrice(caso, n))
    elif operazione == "t":
        out.write("t\n%d\n%d\n" % (n, n))
        out.write(matrice(caso, n))
    else:
        sys.exit("operation: s, p, y or t")
    out.write("e\n")


main()
