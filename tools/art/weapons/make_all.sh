#!/usr/bin/env bash
# Remakes every weapon model (and the thrown grenade and rocket) under
# assets/3_Player_Prefab/models/ (needs Debian's blender and python3-numpy), then reads each back
# to check it.
#   [JOBS=N] bash tools/art/weapons/make_all.sh [INDEX... | props]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out="$root/assets/3_Player_Prefab/models"
models=("$@")
[ ${#models[@]} -eq 0 ] && models=(props $(seq 10000 10016))
mkdir -p "$out"
# Models are independent: ${JOBS:-3} Blenders at a time.
printf '%s\n' "${models[@]}" | xargs -P "${JOBS:-3}" -I{} sh -c \
  'blender -b --factory-startup --python "$0/make_weapon.py" -- {} "$1" 2>&1 | grep -E "^weapon|^prop|Error" || true' "$here" "$out"
python3 "$here/check_models.py" "$out"
