#!/bin/bash
# Runs one acceptance step against the real Orreryide: copies the program folder to a temporary
# folder, starts a virtual X server of its own and runs steps/<step>.sh on it.
#   acceptance.sh <step> <program folder> <screenshot folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--on-display" ]; then
  step=$2 program=$3 shots=$4 work=$5
  # shellcheck source=lib.sh
  source "$here/lib.sh"
  # shellcheck disable=SC1090
  source "$here/steps/$step.sh"
  echo "acceptance step $step passed"
  exit 0
fi

step=$1
[ -f "$here/steps/$step.sh" ] || { echo "no acceptance step \"$step\""; exit 2; }
mkdir -p "$3"
shots=$(cd "$3" && pwd)
rm -f "$shots/$step"-*.png
work=$(mktemp -d)
xvfb=""
end_display() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  rm -rf "$work"
}
trap end_display EXIT
cp -a "$2" "$work/program"

# The X server picks a free display itself and names it once it takes connections, so steps can
# run side by side without racing for a display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 1 200); do
  [ "$(wc -l <"$work/display")" -ge 1 ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
[ "$(wc -l <"$work/display")" -ge 1 ] || { cat "$work/xvfb.log"; echo "Xvfb named no display within 10 s"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")" "$0" --on-display "$step" "$work/program" "$shots" "$work"
