# The menus' pictures rendered from the game's own models, headless:
#   blender -b --python tools/art/menus/make_pictures.py [-- NAME...]
# writes the lucky draw's prize pictures and the tutorial's illustrations into
# tools/ui_atlas/sprites/pictures/ and their sprite files (atlases "100_Image/Prizes" and
# "100_Image/Tutorial"), which the build packs. Given names, only those pictures. Same files each run.
import json
import os
import sys

from PIL import Image, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prizes  # noqa: E402
import stage  # noqa: E402
import tutorial  # noqa: E402

ARGS = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
SPRITES = os.path.dirname(stage.PICTURES)


def with_shadow(rgba):
    """A cut-out picture with a soft shadow under it, so it sits on the tile."""
    picture = Image.fromarray(rgba, "RGBA")
    alpha = picture.getchannel("A")
    shadow = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    shadow.putalpha(alpha.point(lambda a: a * 0.55).filter(ImageFilter.GaussianBlur(3)))
    shadow = shadow.transform(picture.size, Image.AFFINE, (1, 0, -2, 0, 1, -4))
    return Image.alpha_composite(shadow, picture)


def save(image, name):
    path = os.path.join(stage.PICTURES, f"{name}.png")
    image.save(path, optimize=True)
    print(f"{name}: {image.size[0]} x {image.size[1]}, {os.path.getsize(path)} bytes")


def write_sprites(file_name, atlas, names):
    sprites = {}
    for name in names:
        with Image.open(os.path.join(stage.PICTURES, f"{name}.png")) as image:
            sprites[name] = {"size": list(image.size), "picture": f"pictures/{name}.png", "shapes": []}
    with open(os.path.join(SPRITES, file_name), "w") as out:
        json.dump({"atlas": atlas, "sprites": sprites}, out, indent=1)
        out.write("\n")


for name, make in prizes.PRIZES.items():
    if not ARGS or name in ARGS:
        save(with_shadow(make()), name)
for name, make in tutorial.PAGES.items():
    if not ARGS or name in ARGS:
        save(Image.fromarray(make()[..., :3], "RGB"), name)
write_sprites("menu_prizes.json", "100_Image/Prizes", prizes.PRIZES)
write_sprites("menu_tutorial.json", "100_Image/Tutorial", tutorial.PAGES)
