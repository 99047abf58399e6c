#!/usr/bin/env bash
# Includes between the program's folders run one way only, from the menu
# down: menu, matrix, console, io, schermo, lavoro, numeri, sistema (numeri
# knows nothing of the screen, the threads or the dialogue). Inside a folder
# a file may include its own folder's files and those of the folders inside
# it, never those of the folder around it.
#   bash tests/inclusioni.sh [src]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
strati=(menu matrix console io schermo lavoro numeri sistema)
rango() {
  for k in "${!strati[@]}"; do
    [ "${strati[$k]}" = "$1" ] && { echo "$k"; return; }
  done
  echo "unknown folder: $1" >&2
  exit 1
}
errori=0
while IFS= read -r file; do
  cartella=$(dirname "$file")
  da=${cartella#"$src"/}
  while IFS= read -r incluso; do
    destino=$(realpath -m "$cartella/$incluso")
    verso=$(dirname "${destino#"$src"/}")
    if [ "${da%%/*}" = "${verso%%/*}" ]; then
      # The same folder, or one inside it.
      case "$verso/" in "$da"/*) continue ;; esac
    elif [ "$(rango "${da%%/*}")" -lt "$(rango "${verso%%/*}")" ]; then
      continue
    fi
    echo "${file#"$src"/} includes $incluso: upward" >&2
    errori=$((errori + 1))
  done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)
[ "$errori" -eq 0 ] && echo "includes run one way: ${strati[*]}"
