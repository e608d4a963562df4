#!/usr/bin/python3
"""Renders the desktop icons from the game itself: the spitter of the zombie showcase, framed
as a rounded tile, at the sizes desktops look for. Needs a built game, xvfb-run and Pillow
(Debian's python3-pil).

    tools/icons/make_icons.py build/vantorquill
"""
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFilter

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
# Where the showcase draws its spitter at 1280x720 after 65 frames.
CROP = (880, 235, 1100, 455)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist", "linux", "icons")


def render(program):
    shot = os.path.join(tempfile.mkdtemp(), "showcase.png")
    profile = tempfile.mkdtemp()
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", program, "--scene", "Demo_Zombies",
                    "--frames", "65", "--screenshot", shot, "--profile", profile, "--seed", "1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    return Image.open(shot).convert("RGB")


def tile(picture, size):
    big = 1024
    art = picture.crop(CROP).resize((big, big), Image.LANCZOS)
    # Darken the edges so the figure stands out at small sizes.
    shade = Image.new("L", (big, big), 0)
    ImageDraw.Draw(shade).ellipse((-big // 4, -big // 4, big + big // 4, big + big // 4), fill=255)
    shade = shade.filter(ImageFilter.GaussianBlur(big // 8))
    art = Image.composite(art, Image.new("RGB", (big, big), (8, 10, 14)), shade)
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, big - 1, big - 1), radius=big // 6, fill=255)
    icon = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    icon.paste(art, (0, 0), mask)
    ImageDraw.Draw(icon).rounded_rectangle((8, 8, big - 9, big - 9), radius=big // 6 - 8,
                                           outline=(122, 214, 56, 255), width=24)
    return icon.resize((size, size), Image.LANCZOS)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    picture = render(sys.argv[1])
    for size in SIZES:
        folder = os.path.join(OUT, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        tile(picture, size).save(os.path.join(folder, "vantorquill.png"), optimize=True)


if __name__ == "__main__":
    main()
