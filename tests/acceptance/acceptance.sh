#!/bin/bash
# Runs one acceptance step against the real Orreryide: copies the program folder to a temporary
# folder, starts a virtual X server and a session bus of its own and runs steps/<step>.sh on them.
#   acceptance.sh <step> <program folder> <screenshot folder> [<accessible_text reader>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--on-display" ]; then
  step=$2 program=$3 shots=$4 work=$5 accessible_text=$6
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
trap 'rm -rf "$work"' EXIT
cp -a "$2" "$work/program"
"$here/../own_display.sh" dbus-run-session -- "$0" --on-display "$step" "$work/program" "$shots" "$work" "${4:-}"
