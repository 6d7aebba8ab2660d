#!/usr/bin/env bash
# Shows the progress of a Ninja build whose output is kept in a log: reads the build's output on
# standard input, writes all of it to LOG, and prints its status lines ("[3/70] Packing
# animal_cat") with LABEL in front as they come, so that a long build inside another is seen to
# be working. Usage: BuildProgress.sh LABEL INTERVAL LOG
#
# INTERVAL 0 prints every status line; otherwise at most one every INTERVAL seconds, the last
# one held back meanwhile and printed when its build ends. The build's last step is always
# printed. Status lines of no finished step ("[0/2] Re-checking globbed directories...") and
# everything else (commands, compiler output) go to the log only.
set -uo pipefail
label="$1"
interval="$2"
log="$3"

exec 3>"$log"
status='^\[([0-9]+)/([0-9]+)\] '
printed_at=-1
held=""
while IFS= read -r line || [[ -n "$line" ]]; do
  printf '%s\n' "$line" >&3
  [[ "$line" =~ $status ]] || continue
  finished="${BASH_REMATCH[1]}"
  total="${BASH_REMATCH[2]}"
  ((finished > 0)) || continue
  if ((interval == 0 || finished == total || printed_at < 0 || SECONDS - printed_at >= interval)); then
    printf '%s%s\n' "$label" "$line"
    printed_at=$SECONDS
    held=""
  else
    held="$line"
  fi
done
[[ -z "$held" ]] || printf '%s%s\n' "$label" "$held"
exit 0
