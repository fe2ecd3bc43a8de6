#!/usr/bin/python3
"""Draws the seven banner pictures of the strip at the top of the main window.

Run it from anywhere:  /usr/bin/python3 resources/banners/make_banners.py

For each banner it writes the vector drawing to src/imageN.svg (the form to open and look
at), renders it with rsvg-convert at 1:1 and stores the result beside this script in the
format the picture holder expects:

  image1.png  404 x 75   PNG, 8-bit RGB, no alpha, not interlaced
  image2.png  300 x 47   PNG, as image1
  image3.png  486 x 60   PNG, as image1
  image4.png  468 x 60   PNG, as image1
  image5.bmp  486 x 60   BMP, 24 bits a pixel, uncompressed, rows bottom-up
  image6.bmp  469 x 60   BMP, as image5 (rows padded to 1408 bytes)
  image7.jpg  442 x 95   JPEG, baseline, JFIF, YCbCr with colour at half resolution both ways

The drawings live here, not in the SVG files: change them here and run the script again.
Every line of text is measured with the real font before it is written, so a line that
would run out of its banner stops the script instead of being cut off on screen.

Needs: rsvg-convert (librsvg2-bin), Pillow, the DejaVu and Liberation fonts.
"""

import io
import math
import pathlib
import subprocess
import sys

from PIL import Image, ImageFont

HERE = pathlib.Path(__file__).resolve().parent
SRC = HERE / "src"

FONT_FILES = {
    ("DejaVu Serif", "bold", "normal"): "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    ("Liberation Sans", "normal", "normal"):
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    ("Liberation Sans", "bold", "normal"):
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    ("Liberation Sans", "normal", "italic"):
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    ("Liberation Serif", "bold", "normal"):
        "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
}

# Colours shared by the set, so the five banners of a cycle look like one family.
NAVY = "#1d3557"
SEA = "#2f6690"
SEA_LIGHT = "#9cc3dd"
PARCHMENT_TOP = "#fcf7ea"
PARCHMENT_BOTTOM = "#efe2c1"
INK = "#2b2b2b"
BRASS = "#9a6a12"
GOLD = "#e2b85a"
HULL = "#3d2a1c"
HULL_STRIPE = "#c99a3c"
SAIL = "#fbf6e6"
SAIL_EDGE = "#8c7b5c"
ROPE = "#4b3f33"
WOOD = "#8a5a32"


def fmt(v):
    """Short numbers keep the SVG readable."""
    return f"{v:.2f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


# --- text -----------------------------------------------------------------------------------

def text(x, y, s, size, family="Liberation Sans", weight="normal", style="normal",
         fill=INK, right=None, anchor="start"):
    """One line of text with its baseline at y. right is the last column it may reach."""
    font = ImageFont.truetype(FONT_FILES[(family, weight, style)], size)
    width = font.getlength(s)
    left = x if anchor == "start" else x - width if anchor == "end" else x - width / 2
    if right is not None and left + width > right:
        sys.exit(f"text too long by {left + width - right:.1f} px: {s!r}")
    esc = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{family}" font-size="{size}" '
            f'font-weight="{weight}" font-style="{style}" fill="{fill}" '
            f'text-anchor="{anchor}">{esc}</text>')


# --- drawing pieces -------------------------------------------------------------------------

def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u**3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t**3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


# The sheer (the deck edge seen from the side) of the ship drawing, stern to bow.
SHEER = ((16, 67.6), (36, 70.5), (66, 70), (90, 61))


def sheer_y(x):
    # The curve is close to a function of x; a few bisection steps find the point.
    lo, hi = 0.0, 1.0
    for _ in range(30):
        mid = (lo + hi) / 2
        if bezier(*SHEER, mid)[0] < x:
            lo = mid
        else:
            hi = mid
    return bezier(*SHEER, lo)[1]


def ship(x, y, scale, sails=True, ports=True, sea=True, sea_colour=SEA_LIGHT,
         pennant=True, ratlines=False):
    """A three-masted square-rigger, bow to the right, drawn in a 110 x 88 unit box.

    (x, y) is where the box's top-left corner lands, scale is pixels per unit. Line widths
    are given in pixels and converted, so the rigging stays a hairline at every size.
    """
    px = 1 / scale
    out = [f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})">']

    masts = {  # name: (x, foot, top)
        "mizzen": (27, 67, 15),
        "main": (47, 68, 3),
        "fore": (68, 66, 9),
    }
    # Square sails (top, bottom, half width at the head, half width at the foot).
    square = {
        "mizzen": [(18, 29, 4.5, 5.8), (30, 43, 6.0, 7.6)],
        "main": [(7, 20, 6.0, 7.5), (21, 38, 8.0, 10.0), (39, 60, 10.0, 12.0)],
        "fore": [(13, 25, 5.5, 7.0), (26, 41, 7.5, 9.5), (42, 59, 9.5, 11.5)],
    }

    rope = f'stroke="{ROPE}" stroke-width="{fmt(0.55 * px)}" fill="none"'
    # Stays run forward and down from each masthead; the fore stays end on the bowsprit.
    out.append(f'<path {rope} d="M27,17 L47,40 M47,5 L68,42 M68,11 L105,50 M68,27 L89,60 '
               f'M47,22 L68,58"/>')
    # Shrouds from the tops down to the ship's side, behind the sails.
    for name, (mx, foot, top) in masts.items():
        first = square[name][-1][0] if sails else top + 3
        for k in range(3):
            dx = 4 + 3 * k
            out.append(f'<line x1="{mx}" y1="{fmt(first)}" x2="{fmt(mx - dx)}" '
                       f'y2="{fmt(sheer_y(mx - dx) - 0.5)}" {rope}/>')
        if ratlines:
            for ry in range(int(first) + 4, foot - 2, 4):
                t = (ry - first) / (foot - first)
                out.append(f'<line x1="{fmt(mx - 4 * t)}" y1="{ry}" x2="{fmt(mx - 10 * t)}" '
                           f'y2="{ry}" stroke="{ROPE}" stroke-width="{fmt(0.35 * px)}"/>')

    # Bowsprit and jib boom.
    out.append(f'<line x1="84" y1="63.5" x2="106" y2="49.5" stroke="{HULL}" '
               f'stroke-width="{fmt(1.1 * px)}" stroke-linecap="round"/>')

    # Masts.
    for mx, foot, top in masts.values():
        out.append(f'<line x1="{mx}" y1="{foot}" x2="{mx}" y2="{top}" stroke="{HULL}" '
                   f'stroke-width="{fmt(1.2 * px)}" stroke-linecap="round"/>')

    sail_style = (f'fill="{SAIL}" stroke="{SAIL_EDGE}" stroke-width="{fmt(0.5 * px)}" '
                  f'stroke-linejoin="round"')
    yard = f'stroke="{HULL}" stroke-width="{fmt(0.8 * px)}" stroke-linecap="round"'
    for name, (mx, foot, top) in masts.items():
        for s_top, s_bottom, head, foot_w in square[name]:
            if sails:
                out.append(
                    f'<path {sail_style} d="M{fmt(mx - head)},{s_top} L{fmt(mx + head)},{s_top} '
                    f'L{fmt(mx + foot_w)},{fmt(s_bottom - 1)} Q{mx},{fmt(s_bottom + 2.2)} '
                    f'{fmt(mx - foot_w)},{fmt(s_bottom - 1)} Z"/>')
            out.append(f'<line x1="{fmt(mx - head - 0.8)}" y1="{s_top}" '
                       f'x2="{fmt(mx + head + 0.8)}" y2="{s_top}" {yard}/>')
        if not sails:
            # The lowest yard, where the course would hang.
            if name != "mizzen":
                low = square[name][-1]
                out.append(f'<line x1="{fmt(mx - low[3])}" y1="{low[1] - 1}" '
                           f'x2="{fmt(mx + low[3])}" y2="{low[1] - 1}" {yard}/>')

    # Spanker on the mizzen, head and jibs forward.
    if sails:
        out.append(f'<path {sail_style} d="M26.5,42 L11,37 L7.5,62.5 L26.5,64 Z"/>')
        out.append(f'<path {sail_style} d="M67.5,13 L102,51.5 L84,54 Z"/>')
        out.append(f'<path {sail_style} d="M67.5,29 L89.5,59.5 L75,59 Z"/>')
    out.append(f'<line x1="27" y1="42.5" x2="10" y2="37" {yard}/>')
    out.append(f'<line x1="27" y1="64" x2="4" y2="62.5" {yard}/>')

    if pennant:
        out.append('<path fill="#c8102e" d="M47,3 L58,4.6 L47,6.2 Z"/>')
        out.append('<path fill="#ffffff" stroke="#c8102e" stroke-width="0.2" '
                   'd="M47,3 L58,4.6 L47,4.6 Z"/>')

    # Hull: raised stern, sheer, round bow; a painted band with gun ports.
    out.append(f'<path fill="{HULL}" d="M3,58 L16,60 L16,67.6 C36,70.5 66,70 90,61 L87,72 '
               f'C84,81 76,85.5 64,85.5 L22,85.5 C14,85.5 9,80 7,73 Z"/>')
    band = [(x0, sheer_y(x0) + 3.2) for x0 in range(17, 88, 2)]
    out.append(f'<polyline fill="none" stroke="{HULL_STRIPE}" stroke-width="2.2" '
               f'points="{pts(band)}"/>')
    out.append(f'<path fill="none" stroke="{HULL_STRIPE}" stroke-width="0.9" '
               f'd="M4,61 L15.5,62.6"/>')
    if ports:
        for px0 in range(22, 84, 7):
            py = sheer_y(px0) + 2.4
            out.append(f'<rect x="{px0}" y="{fmt(py)}" width="2.2" height="1.7" '
                       f'fill="{HULL}"/>')

    if sea:
        crest = [(-6 + 4 * k, 81 + 1.3 * math.sin(k * 1.7)) for k in range(31)]
        out.append(f'<path fill="{sea_colour}" d="M{pts(crest)} L114,90 L-6,90 Z"/>')
    out.append("</g>")
    return "\n".join(out)


def frame(w, h, colour=NAVY, top=0):
    """A one-pixel border around rows top ... top + h - 1."""
    return (f'<rect x="0.5" y="{fmt(top + 0.5)}" width="{w - 1}" height="{h - 1}" '
            f'fill="none" stroke="{colour}" stroke-width="1"/>')


def vertical_gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


def parchment(w, h):
    return (f'<defs>{vertical_gradient("paper", PARCHMENT_TOP, PARCHMENT_BOTTOM)}</defs>'
            f'<rect width="{w}" height="{h}" fill="url(#paper)"/>')


def more_button(right, y, label, h=15, fill=NAVY, ink="#ffffff"):
    """A small rounded 'read on' tab ending at column right, top at y."""
    font = ImageFont.truetype(FONT_FILES[("Liberation Sans", "bold", "normal")], 11)
    w = font.getlength(label) + 14
    x = right - w
    return (f'<rect x="{fmt(x)}" y="{y}" width="{fmt(w)}" height="{h}" rx="3" fill="{fill}"/>'
            + text(x + w / 2, y + h - 4, label, 11, weight="bold", fill=ink, anchor="middle"))


# --- the banners ----------------------------------------------------------------------------

def image1():
    """Polish slot 0: rigging, the Polish encyclopedia's article.

    The strip is as high as this picture but shows it two rows down, so its last two rows
    never show: the banner ends above them, and they are left the strip's white.
    """
    w, h = 404, 75
    shown = h - 2
    body = [f'<rect width="{w}" height="{h}" fill="#ffffff"/>', parchment(w, shown)]
    body.append(ship(8, 2, 0.78, sails=False, ratlines=True))
    body.append(text(104, 30, "Takielunek", 27, "DejaVu Serif", "bold", fill=NAVY, right=396))
    body.append(text(105, 48, "maszty, reje i liny żaglowca — co, gdzie i po co",
                     13, fill=INK, right=396))
    body.append(text(105, 65, "Wikipedia, wolna encyklopedia", 11, style="italic",
                     fill=BRASS, right=300))
    body.append(more_button(395, 53, "czytaj »"))
    body.append(frame(w, shown))
    return w, h, body


def image2():
    """Polish slot 1, also German and English slot 2: the frigate."""
    w, h = 300, 47
    body = [f'<defs>{vertical_gradient("night", SEA, NAVY)}</defs>',
            f'<rect width="{w}" height="{h}" fill="url(#night)"/>']
    body.append(ship(6, 1.5, 0.5, sea_colour="#5d8fb8"))
    body.append(text(68, 21, "Fregata", 19, "DejaVu Serif", "bold", fill="#ffffff", right=292))
    body.append(text(69, 37, "żaglowy okręt wojenny — w Wikipedii",
                     12, fill="#dce9f4", right=293))
    body.append(frame(w, h, "#0f2238"))
    return w, h, body


def image3():
    """Polish slot 2: the full-rigged ship, an English article."""
    w, h = 486, 60
    body = [parchment(w, h),
            f'<defs>{vertical_gradient("sky", "#d8ebf7", "#f7fbfe")}</defs>',
            f'<rect x="1" y="1" width="84" height="{h - 2}" fill="url(#sky)"/>',
            f'<line x1="85.5" y1="1" x2="85.5" y2="{h - 1}" stroke="{SEA_LIGHT}"/>']
    body.append(ship(9, 4, 0.6, sea_colour=SEA_LIGHT))
    body.append(text(96, 23, "Pełnorejowiec", 21, "DejaVu Serif", "bold", fill=NAVY, right=478))
    body.append(text(97, 39, "trzy maszty, a na każdym same żagle rejowe", 13,
                     fill=INK, right=478))
    body.append(text(97, 53, "artykuł w angielskiej Wikipedii (full-rigged ship)", 11,
                     style="italic", fill=BRASS, right=400))
    body.append(more_button(478, 42, "czytaj »"))
    body.append(frame(w, h))
    return w, h, body


def bow(x, y):
    """The fore part of a ship seen from port, bow to the left, in pixels from (x, y).

    The bowsprit is the subject: drawn heavy and steeply raked, with the jib boom beyond
    it, the dolphin striker under it and the stays that make it work.
    """
    rope = f'stroke="{ROPE}" stroke-width="0.7" fill="none"'
    spar = f'stroke="{HULL}" stroke-linecap="round"'
    out = [f'<g transform="translate({fmt(x)},{fmt(y)})">']
    # Fore stays from the foremast to bowsprit and jib boom; bobstay and martingale below.
    out.append(f'<path {rope} d="M104,15 L40,25 M104,5 L23,16 M104,2 L5,10 '
               f'M23,17 L59,45 M5,10.5 L35,32 L60,39"/>')
    # Shrouds of the foremast and of the mainmast behind it.
    out.append(f'<path {rope} d="M104,14 L93,37 M104,14 L98,37 M104,14 L113,38 '
               f'M162,10 L150,39 M162,10 L155,39 M162,10 L170,40 M162,4 L104,3"/>')
    # A staysail set on the lowest stay.
    out.append(f'<path fill="{SAIL}" stroke="{SAIL_EDGE}" stroke-width="0.6" '
               f'd="M101,16.5 L44,25 L78,32 Z"/>')
    # Masts with the foretop.
    out.append(f'<line x1="104" y1="37" x2="104" y2="0" {spar} stroke-width="2"/>')
    out.append(f'<line x1="99" y1="14" x2="109" y2="14" {spar} stroke-width="1.6"/>')
    out.append(f'<line x1="162" y1="40" x2="162" y2="0" {spar} stroke-width="2"/>')
    # Jib boom, bowsprit, dolphin striker.
    out.append(f'<line x1="4" y1="10" x2="44" y2="24" {spar} stroke-width="1.3"/>')
    out.append(f'<line x1="22" y1="16.5" x2="84" y2="37" {spar} stroke-width="2.8"/>')
    out.append(f'<line x1="34" y1="21" x2="35" y2="32" {spar} stroke-width="1"/>')
    # Hull: the stem curves down from the head to the cutwater; it runs off the right edge.
    out.append(f'<path fill="{HULL}" d="M56,32 C76,35 112,38 175,38 L175,60 L74,60 '
               f'C66,52 60,44 56,32 Z"/>')
    out.append(f'<path fill="none" stroke="{HULL_STRIPE}" stroke-width="2" '
               f'd="M60,38.5 C80,41 115,43 175,43"/>')
    for port in range(82, 175, 12):
        out.append(f'<rect x="{port}" y="{fmt(41.6 - 4.5 * (175 - port) / 120)}" '
                   f'width="3" height="2.4" fill="{HULL}"/>')
    # The figurehead under the bowsprit, gilded.
    out.append(f'<path fill="{GOLD}" d="M56,32 C52,33 51,37 54,39 C55,36 57,35 60,35 Z"/>')
    out.append("</g>")
    return "\n".join(out)


def image4():
    """Polish slot 3: the bowsprit, the Polish encyclopedia's article."""
    w, h = 468, 60
    body = [f'<defs>{vertical_gradient("foam", "#f3f8fb", "#dbe9f2")}</defs>',
            f'<rect width="{w}" height="{h}" fill="url(#foam)"/>']
    crest = [(300 + 6 * k, 53 + 1.2 * math.sin(k * 1.3)) for k in range(30)]
    body.append(bow(296, 1))
    body.append(f'<path fill="{SEA_LIGHT}" d="M{pts(crest)} L{w},{h} L300,{h} Z"/>')
    body.append(text(12, 25, "Bukszpryt", 23, "DejaVu Serif", "bold", fill=NAVY, right=300))
    body.append(text(13, 41, "drzewce wysunięte przed dziób żaglowca", 13, fill=INK,
                     right=340))
    body.append(text(13, 54, "hasło w Wikipedii: budowa i olinowanie", 11, style="italic",
                     fill=BRASS, right=290))
    body.append(more_button(312, 41, "czytaj »"))
    body.append(frame(w, h))
    return w, h, body


def standing_rigging(x, y, scale):
    """A lower mast and topmast with shrouds, deadeyes, ratlines, stays and a backstay."""
    px = 1 / scale
    out = [f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})">']
    rope = f'stroke="{ROPE}" fill="none"'
    # Deck and the channel (the ledge the shrouds are set up to).
    out.append(f'<rect x="0" y="86" width="120" height="6" fill="{WOOD}"/>')
    out.append(f'<rect x="20" y="78" width="62" height="3" fill="{HULL}"/>')
    # Mast, top and topmast.
    out.append(f'<line x1="50" y1="92" x2="50" y2="28" stroke="{HULL}" '
               f'stroke-width="{fmt(3 * px)}"/>')
    out.append(f'<rect x="40" y="26" width="20" height="3" fill="{HULL}"/>')
    out.append(f'<line x1="52" y1="30" x2="52" y2="0" stroke="{HULL}" '
               f'stroke-width="{fmt(2 * px)}"/>')
    # Lower shrouds from the masthead to deadeyes on the channel, with ratlines across.
    feet = [24, 33, 42, 58, 67, 76]
    for fx in feet:
        out.append(f'<line x1="50" y1="27" x2="{fx}" y2="72" {rope} '
                   f'stroke-width="{fmt(0.8 * px)}"/>')
        out.append(f'<line x1="{fx}" y1="72" x2="{fx}" y2="78" {rope} '
                   f'stroke-width="{fmt(0.6 * px)}"/>')
        out.append(f'<circle cx="{fx}" cy="72" r="1.8" fill="{HULL}"/>')
        out.append(f'<circle cx="{fx}" cy="76.5" r="1.8" fill="{HULL}"/>')
    for ry in range(33, 70, 5):
        t = (ry - 27) / 45
        for side in (-1, 1):
            a, b = 50 + side * (8 * t), 50 + side * (26 * t)
            out.append(f'<line x1="{fmt(a)}" y1="{ry}" x2="{fmt(b)}" y2="{ry}" {rope} '
                       f'stroke-width="{fmt(0.45 * px)}"/>')
    # Topmast shrouds to the top, the stays forward and a backstay aft.
    out.append(f'<path {rope} stroke-width="{fmt(0.7 * px)}" d="M52,4 L41,27 M52,4 L59,27"/>')
    out.append(f'<path {rope} stroke-width="{fmt(0.9 * px)}" '
               f'd="M52,2 L118,70 M50,28 L112,86 M52,3 L4,84"/>')
    out.append("</g>")
    return "\n".join(out)


def image5():
    """German and English slot 0: standing rigging, an English article."""
    w, h = 486, 60
    body = [parchment(w, h)]
    body.append(standing_rigging(10, 1, 0.63))
    body.append(text(96, 24, "Olinowanie stałe", 21, "DejaVu Serif", "bold", fill=NAVY,
                     right=478))
    body.append(text(97, 40, "wanty, sztagi i baksztagi, które trzymają maszty", 13,
                     fill=INK, right=478))
    body.append(text(97, 54, "artykuł w angielskiej Wikipedii (standing rigging)", 11,
                     style="italic", fill=BRASS, right=400))
    body.append(more_button(478, 42, "czytaj »"))
    body.append(frame(w, h))
    return w, h, body


def image6():
    """German and English slot 1: ship models, an English article."""
    w, h = 469, 60
    body = [f'<defs>{vertical_gradient("warm", "#fbf3e4", "#ead3ad")}</defs>',
            f'<rect width="{w}" height="{h}" fill="url(#warm)"/>']
    # The model stands on two brass pedestals on a wooden base board.
    body.append(ship(14, 1, 0.56, sea=False, pennant=True))
    body.append(f'<rect x="22" y="49" width="3" height="5" fill="{GOLD}"/>')
    body.append(f'<rect x="48" y="49" width="3" height="5" fill="{GOLD}"/>')
    body.append(f'<rect x="10" y="54" width="62" height="4" rx="1" fill="{WOOD}"/>')
    body.append(f'<rect x="34" y="55" width="14" height="2" fill="{GOLD}"/>')
    body.append(text(86, 24, "Modele okrętów", 21, "DejaVu Serif", "bold", fill=NAVY,
                     right=461))
    body.append(text(87, 40, "rodzaje modeli, ich dzieje i sposoby budowy", 13,
                     fill=INK, right=461))
    body.append(text(87, 54, "artykuł w angielskiej Wikipedii (ship model)", 11,
                     style="italic", fill=BRASS, right=380))
    body.append(more_button(461, 42, "czytaj »"))
    body.append(frame(w, h))
    return w, h, body


def lines_plan(x, y, scale):
    """A draughtsman's sheer plan: hull outline, waterlines and stations, in white ink."""
    out = [f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})" fill="none" '
           f'stroke="#e8f1f8" stroke-linecap="round">']
    outline = "M4,14 C40,20 110,20 150,8 L146,26 C140,44 124,52 104,54 L34,54 C20,54 10,44 7,30 Z"
    out.append(f'<path stroke-width="1.4" d="{outline}"/>')
    out.append('<clipPath id="hull"><path d="' + outline + '"/></clipPath>')
    inner = ['<g clip-path="url(#hull)" stroke-width="0.6" stroke-opacity="0.75">']
    for wl in range(24, 54, 6):
        inner.append(f'<line x1="0" y1="{wl}" x2="160" y2="{wl}"/>')
    for st in range(20, 150, 14):
        inner.append(f'<line x1="{st}" y1="0" x2="{st}" y2="60"/>')
    for k in range(1, 4):
        bow_x = 150 - 10 * k
        inner.append(f'<path d="M{4 + 6 * k},{14 + 2 * k} C50,{20 + 9 * k} 100,{20 + 9 * k} '
                     f'{bow_x},{8 + 4 * k}"/>')
    inner.append("</g>")
    out.extend(inner)
    # The load waterline, in brass, and the keel's baseline with its scale marks.
    out.append(f'<line x1="-4" y1="36" x2="158" y2="36" stroke="{GOLD}" stroke-width="0.9" '
               f'stroke-dasharray="6 3"/>')
    out.append('<line x1="20" y1="62" x2="140" y2="62" stroke-width="0.7"/>')
    for k in range(0, 7):
        out.append(f'<line x1="{20 + 20 * k}" y1="60" x2="{20 + 20 * k}" y2="64" '
                   f'stroke-width="0.7"/>')
    out.append("</g>")
    return "\n".join(out)


def image7():
    """German and English slots 3 and 4, Polish slot 4: a museum's collection online.

    In the 75-pixel strip this picture stands 8 rows above the top, so only rows 8 to 82
    show: everything that has to be read lies inside them, the rest is only background.
    """
    w, h = 442, 95
    body = [f'<defs>{vertical_gradient("deep", "#24466e", "#0f2238")}</defs>',
            f'<rect width="{w}" height="{h}" fill="url(#deep)"/>']
    # A faint drafting grid, as on a plan sheet.
    grid = [f'<line x1="{gx}" y1="0" x2="{gx}" y2="{h}"/>' for gx in range(0, w, 16)]
    grid += [f'<line x1="0" y1="{gy}" x2="{w}" y2="{gy}"/>' for gy in range(3, h, 16)]
    body.append('<g stroke="#ffffff" stroke-opacity="0.06" stroke-width="1">' + "".join(grid)
                + "</g>")
    body.append(lines_plan(10, 14, 0.78))
    body.append(text(144, 34, "Royal Museums Greenwich", 23, "Liberation Serif", "bold",
                     fill=GOLD, right=434))
    body.append(text(145, 54, "Zbiory online: modele i plany okrętów", 15,
                     fill="#ffffff", right=434))
    body.append(text(145, 72, "zdjęcia i rysunki z muzeum w Londynie", 12,
                     style="italic", fill="#c9d9e8", right=370))
    body.append(more_button(434, 62, "zobacz »", fill=GOLD, ink="#0f2238"))
    # A gilded rule around exactly the rows the strip shows, so it looks framed there.
    body.append(frame(w, 75, GOLD, top=8))
    return w, h, body


BANNERS = [
    ("image1.png", image1),
    ("image2.png", image2),
    ("image3.png", image3),
    ("image4.png", image4),
    ("image5.bmp", image5),
    ("image6.bmp", image6),
    ("image7.jpg", image7),
]


def svg_document(w, h, body, name):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<!-- {name}: written by make_banners.py; change the drawing there. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "\n".join(body) + "\n</svg>\n")


def render(svg_path, w, h):
    png = subprocess.run(["rsvg-convert", "--width", str(w), "--height", str(h),
                          str(svg_path)], check=True, capture_output=True).stdout
    picture = Image.open(io.BytesIO(png)).convert("RGBA")
    if picture.size != (w, h):
        sys.exit(f"{svg_path.name}: rendered {picture.size}, wanted {(w, h)}")
    # No picture has transparency: flatten on white and drop the alpha channel.
    flat = Image.new("RGBA", (w, h), "white")
    flat.alpha_composite(picture)
    return flat.convert("RGB")


def save(picture, path):
    suffix = path.suffix
    if suffix == ".png":
        picture.save(path, "PNG", optimize=True)  # mode RGB: colour type 2, 8 bits, no Adam7
    elif suffix == ".bmp":
        picture.save(path, "BMP")  # mode RGB: 24 bits, BI_RGB, bottom-up
    elif suffix == ".jpg":
        # Baseline with JFIF; subsampling 2 halves the colour planes both ways (4:2:0).
        picture.save(path, "JPEG", quality=92, subsampling=2, progressive=False,
                     optimize=False)
    else:
        sys.exit(f"unknown format: {path.name}")


def main():
    SRC.mkdir(exist_ok=True)
    for name, draw in BANNERS:
        w, h, body = draw()
        svg_path = SRC / (pathlib.Path(name).stem + ".svg")
        svg_path.write_text(svg_document(w, h, body, name), encoding="utf-8")
        save(render(svg_path, w, h), HERE / name)
        print(f"{name}: {w} x {h}")


if __name__ == "__main__":
    main()
