#!/usr/bin/env bash
# No two of the program's files call each other: for every pair of objects,
# at most one uses what the other defines (functions and data that are not
# inline, read off the objects by nm).
#   bash tests/chiamate.sh file.o...
set -euo pipefail
nm=${NM:-nm}
[ "$#" -gt 0 ] || { echo "no objects given" >&2; exit 1; }
# Every object defines something: one that shows no symbol was not read
# (an LTO object, with an nm that has no plugin for it), and would pass
# unseen.
simboli=$(for oggetto in "$@"; do
  nome=$(basename "$oggetto" .o)
  definiti=$("$nm" --defined-only -g "$oggetto")
  if [ -z "$definiti" ]; then
    echo "$nm shows no symbol defined in $oggetto: it cannot be checked" >&2
    exit 1
  fi
  awk -v f="$nome" '$2 ~ /^[TDBR]$/ {print "D", f, $3}' <<<"$definiti"
  "$nm" --undefined-only -g "$oggetto" | awk -v f="$nome" '{print "U", f, $NF}'
done)
awk '
  $1 == "D" { chi[$3] = $2; next }
  { usa[++n] = $2; simbolo[n] = $3 }
  END {
    for (k = 1; k <= n; k++)
      if (simbolo[k] in chi && chi[simbolo[k]] != usa[k])
        arco[usa[k] " " chi[simbolo[k]]] = simbolo[k]
    errori = 0
    for (a in arco) {
      split(a, p, " ")
      if ((p[2] " " p[1]) in arco && p[1] < p[2]) {
        printf "%s and %s call each other (%s, %s)\n", p[1], p[2], arco[a], arco[p[2] " " p[1]] > "/dev/stderr"
        errori++
      }
    }
    if (errori) exit 1
    print "no two files call each other"
  }' <<<"$simboli"
