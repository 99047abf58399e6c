#!/usr/bin/env python3
"""Times shell commands in turn: one round of warm-up, then ROUNDS rounds,
each running every command once, one after the other, so that the slow
minutes a virtual machine has now and then fall on all of them alike (one
command's runs all together, then the next's, put them on one alone).
Writes the wall clock of each run, less that of the shell that starts it
(its median over the rounds, as hyperfine takes it off), to JSON shaped as
hyperfine's export: results[k].command, .median and .times, in seconds.
  a_turno.py ROUNDS OUT.json COMMAND...
Standard output goes to /dev/null; a command that fails stops it all."""
import json
import statistics
import subprocess
import sys
import time


def main():
    giri, uscita, comandi = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    tempi = [[] for _ in comandi]
    shell = []
    for giro in range(giri + 1):
        for k, comando in enumerate([":"] + comandi):
            inizio = time.perf_counter()
            subprocess.run(comando, shell=True, check=True, stdout=subprocess.DEVNULL)
            if giro > 0:
                (tempi[k - 1] if k else shell).append(time.perf_counter() - inizio)
    via = statistics.median(shell)
    tempi = [[x - via for x in t] for t in tempi]
    json.dump({"results": [{"command": c, "median": statistics.median(t), "times": t}
                           for c, t in zip(comandi, tempi)]}, open(uscita, "w"), indent=1)


main()
