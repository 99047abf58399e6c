#!/usr/bin/env python3
"""Times shell commands in turn: one round of warm-up, then ROUNDS rounds,
each running every command once, one after the other, so that the slow
minutes a virtual machine has now and then fall on all of them alike (one
command's runs all together, then the next's, put them on one alone).
A command written "@FILE COMMAND" runs inside a cgroup: FILE is the
cgroup's list of processes (tasks, or cgroup.procs), into which the process
that runs such commands is moved once, at the start: moving a process into
a cgroup costs tens of milliseconds here, which would be counted in every
run. Writes the wall clock of each run, less that of the shell that starts
it (its median over the rounds, as hyperfine takes it off), to JSON shaped
as hyperfine's export: results[k].command, .median and .times, in seconds.
  a_turno.py ROUNDS OUT.json COMMAND...
Standard output goes to /dev/null; a command that fails stops it all."""
import json
import os
import statistics
import subprocess
import sys
import time


def esegui():
    """The runner: a command a line on standard input, its time on standard output."""
    for riga in sys.stdin:
        inizio = time.perf_counter()
        subprocess.run(riga.rstrip("\n"), shell=True, check=True, stdout=subprocess.DEVNULL)
        print(time.perf_counter() - inizio, flush=True)


def diviso(comando):
    """The cgroup's list of processes a command runs in ("" for this one's), and the command itself."""
    if comando.startswith("@"):
        gruppo, testo = comando[1:].split(" ", 1)
        return gruppo, testo
    return "", comando


def main():
    giri, uscita, comandi = int(sys.argv[1]), sys.argv[2], [diviso(c) for c in sys.argv[3:]]
    # Each command's runner: one in this cgroup, one in each named.
    esecutori = {}
    for gruppo, _ in comandi:
        if gruppo not in esecutori:
            entra = "echo $$ > '%s'; " % gruppo if gruppo else ""
            esecutori[gruppo] = subprocess.Popen(
                ["sh", "-c", entra + "exec /usr/bin/python3 '%s' --esegui" % os.path.abspath(__file__)],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def tempo(gruppo, comando):
        e = esecutori[gruppo]
        e.stdin.write(comando + "\n")
        e.stdin.flush()
        riga = e.stdout.readline()
        if not riga:
            sys.exit("a_turno.py: failed: " + comando)
        return float(riga)

    tempi = [[] for _ in comandi]
    shell = {gruppo: [] for gruppo in esecutori}
    for giro in range(giri + 1):
        for gruppo, misure in shell.items():
            t = tempo(gruppo, ":")
            if giro > 0:
                misure.append(t)
        for misure, (gruppo, testo) in zip(tempi, comandi):
            t = tempo(gruppo, testo)
            if giro > 0:
                misure.append(t)
    for e in esecutori.values():
        e.stdin.close()
        e.wait()
    risultati = []
    for comando, (gruppo, _), misure in zip(sys.argv[3:], comandi, tempi):
        via = statistics.median(shell[gruppo])
        misure = [x - via for x in misure]
        risultati.append({"command": comando, "median": statistics.median(misure), "times": misure})
    json.dump({"results": risultati}, open(uscita, "w"), indent=1)


if len(sys.argv) > 1 and sys.argv[1] == "--esegui":
    esegui()
else:
    main()
