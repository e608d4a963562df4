#!/usr/bin/env bash
# Remakes every zombie model under assets/5_Zombie/models/ (needs Debian's blender and
# python3-numpy), then reads each back to check it and renders previews to $PREVIEWS.
#   [JOBS=N] bash tools/art/zombies/make_all.sh [KIND...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out="$root/assets/5_Zombie/models"
previews="${PREVIEWS:-/tmp/zombie_previews}"
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(1 2 3 4 5 6 7 8 9 10)
mkdir -p "$out"
for n in "${kinds[@]}"; do rm -f "$out/$n.glb"; done
# Kinds are independent: ${JOBS:-3} Blenders at a time, each on one thread. Threaded modifiers,
# weighting and unwrapping leave last-bit noise in positions, weights and uvs, and a noisy value
# next to a rounding boundary rounds either way: one thread gives the same values every run.
printf '%s\n' "${kinds[@]}" | xargs -P "${JOBS:-3}" -I{} sh -c \
  'blender -b -t 1 --factory-startup --python "$0/make_zombie.py" -- {} "$1" 2>&1 | grep -E "^zombie|Error: " || true' "$here" "$out"
for n in "${kinds[@]}"; do
  [ -s "$out/$n.glb" ] || { echo "zombie $n was not made" >&2; exit 1; }
done
# Eevee needs a display for its previews: a virtual one when there is none.
run=(blender -b --factory-startup --python "$here/check_models.py" -- "$out" "$previews" "${kinds[@]}")
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"); fi
"${run[@]}" 2>&1 | grep -E "^zombie|Saved|Error"
echo "previews in $previews"
