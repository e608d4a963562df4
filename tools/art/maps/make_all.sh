#!/usr/bin/env bash
# Remakes every map asset: the map scenes' layout, then in Blender each map's model and its
# lightmap, the stage select's area pictures and the menu's backdrop (Cycles on the CPU, a few
# minutes in all); "kits" also writes each mood's pieces side by side, to look at. Same layout
# and seed, same files.
#   bash tools/art/maps/make_all.sh [MAP...|menu|kits]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
python3 "$root/tools/maps/make_maps.py"
blender -b --python "$root/tools/art/maps/make_map_models.py" -- "$root/assets" "$@" 2>&1 |
  grep -E "^(map_|menu_)|Error|error" || true
test -f "$root/assets/models/maps/map_1.glb"
