# The sessions and the shapes of input that bench/run and bench/confronta
# measure, and the one way their inputs are made. Sourced, with $dati set.
# SESSIONI="s 2000, p 1000" or FORME="misto numpy" measures fewer; "s 1x1000000"
# is a sum of matrices of one row, a result whose one line is ten megabytes.
IFS=, read -r -a sessioni <<<"${SESSIONI:-p 1000,p 2000,s 2000,y 2000,t 2000,s 1x1000000}"
read -r -a forme <<<"${FORME:-uniforme misto numpy interi risultato colonna}"

# The file of session "$1" ("s 2000") with values of shape $2, made once.
ingresso() {
  local op n
  read -r op n <<<"$1"
  local file="$dati/$op$n-$2.txt"
  [ -s "$file" ] || /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/genera.py" "$op" "$n" "$2" >"$file"
  echo "$file"
}
