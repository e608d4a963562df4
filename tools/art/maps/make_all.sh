#!/usr/bin/env bash
# Remakes every map asset: the map scenes' layout, then in Blender each map's model and its
# lightmap, the stage select's area pictures, the menu's backdrop and the kits (Cycles on the CPU,
# a few minutes in all). Same layout and seed, same files.
#   bash tools/art/maps/make_all.sh [MAP...|menu|kits]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
python3 "$root/tools/maps/make_maps.py"
blender -b --python "$root/tools/art/maps/make_map_models.py" -- "$root/assets" "$@" 2>&1 |
  grep -E "^(map_|menu_)|Error|error" || true
test -f "$root/assets/models/maps/map_1.glb"
