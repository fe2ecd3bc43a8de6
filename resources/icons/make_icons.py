#!/usr/bin/python3
"""Re-render Wantomierz's pictures from their SVG sources.

    /usr/bin/python3 resources/icons/make_icons.py            # write every picture
    /usr/bin/python3 resources/icons/make_icons.py --sheet FILE.png
                                                              # also lay them all out, x4

Needs rsvg-convert (Debian: librsvg2-bin) and Pillow (Debian: python3-pil).
Every output is written next to this script; see README.md for what is what.
"""

import argparse
import io
import os
import shutil
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "src")

# Program icon: size -> source. The small sizes have their own pixel-tuned drawings.
PROGRAM_ICON = [
    (16, "src/wantomierz-16.svg"),
    (32, "src/wantomierz-32.svg"),
    (48, "wantomierz.svg"),
    (64, "wantomierz.svg"),
    (128, "wantomierz.svg"),
    (256, "wantomierz.svg"),
]

# Picture lists, in index order: (output name, source subject).
IMAGE_LIST_1 = [  # 36 x 36, list36/
    ("00-calculator", "calculator"),
    ("01-printer", "printer"),
    ("02-page-crossed", "page-crossed"),
    ("03-book", "book"),
    ("04-page-new", "page-new"),
    ("05-flag-gb", "flag-gb"),
    ("06-flag-de", "flag-de"),
    ("07-flag-pl", "flag-pl"),
]
IMAGE_LIST_2 = [  # 18 x 18, list18/
    ("00-flag-gb", "flag-gb"),
    ("01-flag-de", "flag-de"),
    ("02-flag-pl", "flag-pl"),
    ("03-printer", "printer"),
    ("04-calculator", "calculator"),
    ("05-page-new", "page-new"),
    ("06-page-crossed", "page-crossed"),
    ("07-book", "book"),
]

GLYPH_SOURCE = "src/flag-pl-glyph.svg"
GLYPH_OUTPUT = "flag-pl-glyph.bmp"
MAGENTA = (255, 0, 255)


def render(source, size):
    """Render an SVG at size x size and return it as an RGBA image."""
    path = os.path.join(HERE, source)
    png = subprocess.run(
        ["rsvg-convert", "--width", str(size), "--height", str(size), path],
        check=True, stdout=subprocess.PIPE).stdout
    image = Image.open(io.BytesIO(png))
    image.load()
    if image.size != (size, size):
        sys.exit(f"{source}: rendered {image.size}, wanted {size} x {size}")
    return image.convert("RGBA")


def opaque_rgb(image, source):
    """The image as 24-bit RGB; it must not have a single see-through pixel."""
    lowest = image.getchannel("A").getextrema()[0]
    if lowest != 255:
        sys.exit(f"{source}: has transparent pixels, but this picture must be opaque")
    return image.convert("RGB")


def save_png(image, name):
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "PNG", optimize=True)
    return path


def make_program_icon():
    written = []
    for size, source in PROGRAM_ICON:
        image = opaque_rgb(render(source, size), source)
        written.append(save_png(image, f"wantomierz-{size}.png"))
    return written


def make_list(entries, size, folder):
    written = []
    for name, subject in entries:
        source = f"src/{subject}-{size}.svg"
        written.append(save_png(render(source, size), f"{folder}/{name}.png"))
    return written


def make_glyph():
    image = opaque_rgb(render(GLYPH_SOURCE, 18), GLYPH_SOURCE)
    corner = image.getpixel((0, 0))
    if corner != MAGENTA:
        sys.exit(f"{GLYPH_SOURCE}: corner is {corner}, it must be magenta {MAGENTA}")
    path = os.path.join(HERE, GLYPH_OUTPUT)
    # Pillow writes RGB as an uncompressed, bottom-up, 24 bits per pixel
    # BITMAPINFOHEADER file, which is what the program reads.
    image.save(path, "BMP")
    with open(path, "rb") as f:
        header = f.read(54)
    height = int.from_bytes(header[22:26], "little", signed=True)
    bits = int.from_bytes(header[28:30], "little")
    compression = int.from_bytes(header[30:34], "little")
    if header[:2] != b"BM" or height <= 0 or bits != 24 or compression != 0:
        sys.exit(f"{GLYPH_OUTPUT}: not a bottom-up uncompressed 24-bit BMP")
    return [path]


def contact_sheet(paths, out, scale=4):
    """Every picture scaled up with nearest neighbour, on a dialog-gray face."""
    face = (212, 208, 200)
    font = ImageFont.load_default()
    rows = [
        ("program icon 16-256", [p for p in paths if os.path.basename(p).startswith("wantomierz-")]),
        ("ImageList1 (36)", [p for p in paths if "/list36/" in p]),
        ("ImageList2 (18)", [p for p in paths if "/list18/" in p]),
        ("glyph (magenta shown)", [p for p in paths if p.endswith(".bmp")]),
    ]
    # and the small ones once more at 1:1, as the program shows them
    rows.append(("1:1", [p for p in paths if p.endswith(".bmp") or "/list" in p
                         or os.path.basename(p) in ("wantomierz-16.png", "wantomierz-32.png")]))
    pad, label_h = 8, 14
    laid = []
    width = 0
    y = pad
    for title, files in rows:
        images = []
        for f in files:
            im = Image.open(f).convert("RGBA")
            s = 1 if im.width > 64 or title == "1:1" else scale
            images.append((im.resize((im.width * s, im.height * s), Image.NEAREST), f))
        row_h = max(im.height for im, _ in images)
        laid.append((title, images, y))
        width = max(width, pad + sum(im.width + pad for im, _ in images))
        y += label_h + row_h + label_h + pad
    sheet = Image.new("RGBA", (width, y), face + (255,))
    draw = ImageDraw.Draw(sheet)
    for title, images, top in laid:
        draw.text((pad, top), title, fill=(0, 0, 0), font=font)
        x = pad
        for im, f in images:
            sheet.alpha_composite(im, (x, top + label_h))
            caption = os.path.splitext(os.path.basename(f))[0] if im.width >= 48 else ""
            draw.text((x, top + label_h + im.height + 1), caption[:im.width // 6],
                      fill=(60, 60, 60), font=font)
            x += im.width + pad
    sheet.convert("RGB").save(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sheet", metavar="FILE.png",
                        help="also write a contact sheet of every picture to FILE.png")
    args = parser.parse_args()
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert not found (Debian package librsvg2-bin)")

    written = []
    written += make_program_icon()
    written += make_list(IMAGE_LIST_1, 36, "list36")
    written += make_list(IMAGE_LIST_2, 18, "list18")
    written += make_glyph()
    for path in written:
        print(os.path.relpath(path, HERE))
    if args.sheet:
        contact_sheet(written, args.sheet)
        print(f"contact sheet: {args.sheet}")


if __name__ == "__main__":
    main()
