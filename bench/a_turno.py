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


def main():
    giri, uscita, comandi = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    # Each command's runner: one in this cgroup, one in each named.
    gruppi = []
    for comando in comandi:
        gruppo = comando[1:].split(" ", 1)[0] if comando.startswith("@") else ""
        if gruppo not in gruppi:
            gruppi.append(gruppo)
    esecutori = {}
    for gruppo in gruppi:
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
    shell = {gruppo: [] for gruppo in gruppi}
    for giro in range(giri + 1):
        for gruppo in gruppi:
            t = tempo(gruppo, ":")
            if giro > 0:
                shell[gruppo].append(t)
        for k, comando in enumerate(comandi):
            gruppo, testo = (comando[1:].split(" ", 1) if comando.startswith("@") else ("", comando))
            t = tempo(gruppo, testo)
            if giro > 0:
                tempi[k].append(t)
    for e in esecutori.values():
        e.stdin.close()
        e.wait()
    risultati = []
    for comando, t in zip(comandi, tempi):
        gruppo = comando[1:].split(" ", 1)[0] if comando.startswith("@") else ""
        via = statistics.median(shell[gruppo])
        t = [x - via for x in t]
        risultati.append({"command": comando, "median": statistics.median(t), "times": t})
    json.dump({"results": risultati}, open(uscita, "w"), indent=1)


if len(sys.argv) > 1 and sys.argv[1] == "--esegui":
    esegui()
else:
    main()
