#!/usr/bin/env bash
# Remakes every map asset: the map scenes' layout, then in Blender the kits, each map's model and
# its lightmap (Cycles on the CPU, a few minutes in all). Same layout and seed, same files.
#   bash tools/art/maps/make_all.sh [MAP...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
python3 "$root/tools/maps/make_maps.py"
blender -b --python "$root/tools/art/maps/make_map_models.py" -- "$root/assets" "$@" 2>&1 |
  grep -E "^map |Error|error" || true
test -f "$root/assets/models/maps/map_1.glb"
