#!/usr/bin/python3
"""Generates src/display/font_tables.cpp: the display's 15 x 20 glyphs.

The ASCII glyphs are rasterised from DejaVu Sans Mono Bold (Debian package
fonts-dejavu-core; its Bitstream Vera licence allows modified, renamed copies,
the notice is reproduced in the generated file). The custom characters are
drawn here: most are composed from the same outlines (digits with a decimal
point or colon, double-height digits, umlauts, inverse letters), the rest are
simple geometric shapes.

Run once after changing it:  /usr/bin/python3 tools/fontgen/make_font.py
Needs python3-pil.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
W, H = 15, 20          # cell
S = 400                # rendering size of the outlines
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "src", "display", "font_tables.cpp")

font = ImageFont.truetype(FONT, S)
CAP = font.getbbox("H", anchor="ls")[1] * -1          # cap height at size S (pixels)
ADV = font.getlength("M")                            # advance width at size S


def render(ch, size=S):
    """Grey image of ch drawn at baseline y = 2S, x = S/2, and the origin."""
    img = Image.new("L", (3 * S, 3 * S), 0)
    ImageDraw.Draw(img).text((S // 2, 2 * S), ch, font=font, fill=255, anchor="ls")
    return img


_cache = {}


def raster(ch, x0, width, baseline, cap, threshold=0.42):
    """Samples ch into a cell bitmap (list of H rows of W ints): the advance box
    of the character maps to columns x0..x0+width, its cap height to `cap`
    rows above row `baseline` (the first row below the letters)."""
    if ch not in _cache:
        _cache[ch] = render(ch).load()
    px = _cache[ch]
    sx = ADV / width
    sy = CAP / cap
    rows = []
    for r in range(H):
        row = []
        for c in range(W):
            # Area average over the source rectangle of this target pixel.
            fx0 = S // 2 + (c - x0) * sx
            fy0 = 2 * S + (r - baseline) * sy
            total = n = 0
            steps = 6
            for i in range(steps):
                for j in range(steps):
                    x = int(fx0 + (i + 0.5) * sx / steps)
                    y = int(fy0 + (j + 0.5) * sy / steps)
                    if 0 <= x < 3 * S and 0 <= y < 3 * S:
                        total += px[x, y]
                    n += 1
            row.append(1 if total / (255 * n) >= threshold else 0)
        rows.append(row)
    return rows


def blank():
    return [[0] * W for _ in range(H)]


def fill(g, x0, y0, x1, y1, v=1):
    for y in range(max(0, y0), min(H, y1 + 1)):
        for x in range(max(0, x0), min(W, x1 + 1)):
            g[y][x] = v
    return g


def overlay(a, b):
    return [[a[y][x] | b[y][x] for x in range(W)] for y in range(H)]


def shift(g, dx=0, dy=0):
    out = blank()
    for y in range(H):
        for x in range(W):
            if 0 <= y - dy < H and 0 <= x - dx < W:
                out[y][x] = g[y - dy][x - dx]
    return out


# Geometry of ordinary characters: caps rows 2..14, baseline row 15,
# descenders to row 19; the advance box covers columns 1..13.
ASC_X0, ASC_W, BASE, CAPH = 1, 13, 15, 13


def ascii_glyph(ch):
    return raster(ch, ASC_X0, ASC_W, BASE, CAPH)


# Digits that share a cell with a decimal point or colon: narrower, moved right.
def narrow_digit(d):
    return raster(str(d), 4, 11, BASE, CAPH)


def point(g, y=13):
    return fill(g, 0, y, 2, y + 2)


def colon(g, y_top=5, y_bottom=11):
    fill(g, 0, y_top, 2, y_top + 2)
    return fill(g, 0, y_bottom, 2, y_bottom + 2)


# Double-height digits are drawn with strokes of one width in a box of
# columns 4..14 and rows 3..37 of the two cells; the lower halves carry a point
# or colon in columns 0..2 without changing the digit's shape.
F = 16                    # supersampling of the stroke drawing
STROKE = 3.6
TL, TR, TT, TB = 4.0, 15.0, 3.0, 38.0
L, R = TL + STROKE / 2, TR - STROKE / 2
T, B = TT + STROKE / 2, TB - STROKE / 2
M = (T + B) / 2
RAD = 4.2


def arc(cx, cy, r, a0, a1, steps=12):
    """Points of an arc, angles in degrees, y pointing down (0 = right, 90 = down)."""
    import math
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def rounded_loop(x0, y0, x1, y1, r):
    pts = []
    pts += arc(x1 - r, y0 + r, r, -90, 0)
    pts += arc(x1 - r, y1 - r, r, 0, 90)
    pts += arc(x0 + r, y1 - r, r, 90, 180)
    pts += arc(x0 + r, y0 + r, r, 180, 270)
    return pts + [pts[0]]


def tall_paths(d):
    """Centre lines of the strokes of tall digit d (lists of points)."""
    xc = (L + R) / 2
    if d == 0:
        return [rounded_loop(L, T, R, B, RAD)]
    if d == 1:
        return [[(xc + 0.8, T - 0.3), (xc + 0.8, B)], [(xc + 0.8, T), (L, T + 6)], [(L, B), (R, B)]]
    if d == 2:
        return [arc(xc, T + RAD + 0.3, (R - L) / 2, 180, 360) + [(R, T + 9), (L, B - 1.5), (L, B), (R + 0.5, B)]]
    if d == 3:
        return [[(L, T)] + arc(R - RAD, T + RAD, RAD, -90, 0) + arc(R - RAD, M - RAD, RAD, 0, 90) + [(L + 2.5, M)],
                [(R - RAD, M)] + arc(R - RAD, M + RAD, RAD, -90, 0) + arc(R - RAD, B - RAD, RAD, 0, 90) + [(L - 0.3, B)]]
    if d == 4:
        sx = R - 1.5
        return [[(sx, T - 0.3), (sx, B + 0.3)], [(sx, T), (L, B - 10), (R + 0.5, B - 10)]]
    if d == 5:
        return [[(R + 0.3, T), (L, T), (L, M - 1)] + arc(R - RAD, M - 1 + RAD, RAD, -90, 0)
                + arc(R - RAD, B - RAD, RAD, 0, 90) + [(L - 0.3, B)]]
    if d == 6:
        return [[(R - 0.3, T + 0.6), (L + RAD, T)] + arc(L + RAD, T + RAD, RAD, 270, 180)
                + arc(L + RAD, B - RAD, RAD, 180, 90) + arc(R - RAD, B - RAD, RAD, 90, 0)
                + arc(R - RAD, M + RAD, RAD, 0, -90) + arc(L + RAD, M + RAD, RAD, -90, -180)]
    if d == 7:
        return [[(L - 0.3, T), (R, T), (R, T + 5), (xc - 0.5, B + 0.3)]]
    if d == 8:
        return [rounded_loop(L + 0.6, T, R - 0.6, M, RAD - 0.6), rounded_loop(L, M, R, B, RAD)]
    if d == 9:
        # Six turned half way round.
        return [[(L + R - x, T + B - y) for (x, y) in path] for path in tall_paths(6)]
    raise ValueError(d)


def draw_strokes(paths, height):
    """Bitmap rows (height x W) of stroked paths."""
    img = Image.new("L", (W * F, height * F), 0)
    dr = ImageDraw.Draw(img)
    width = STROKE * F
    for path in paths:
        pts = [(x * F, y * F) for (x, y) in path]
        dr.line(pts, fill=255, width=int(round(width)), joint="curve")
    px = img.load()
    rows = []
    for r in range(height):
        row = []
        for c in range(W):
            total = sum(px[c * F + i, r * F + j] for i in range(F) for j in range(F))
            row.append(1 if total / (255 * F * F) >= 0.5 else 0)
        rows.append(row)
    return rows


def tall_digit(d):
    rows = draw_strokes(tall_paths(d), 2 * H)
    return rows[:H], rows[H:]


def box(ticked):
    g = blank()
    x0, y0, x1, y1 = 1, 3, 13, 15
    fill(g, x0, y0, x1, y0)
    fill(g, x0, y1, x1, y1)
    fill(g, x0, y0, x0, y1)
    fill(g, x1, y0, x1, y1)
    fill(g, x0 + 1, y0 + 1, x1 - 1, y0 + 1)
    fill(g, x0 + 1, y1 - 1, x1 - 1, y1 - 1)
    fill(g, x0 + 1, y0 + 1, x0 + 1, y1 - 1)
    fill(g, x1 - 1, y0 + 1, x1 - 1, y1 - 1)
    if ticked:
        # A heavy tick from the lower middle up to the right.
        for i, (x, y) in enumerate([(4, 9), (5, 10), (6, 11), (7, 10), (8, 9), (9, 8), (10, 7)]):
            fill(g, x, y - 1, x, y + 1)
        fill(g, 4, 8, 4, 10)
    return g


def arrow_right(wide=False):
    g = blank()
    if wide:
        fill(g, 0, 6, 8, 12)  # shaft
        for i in range(8):    # head from column 7 to 14
            fill(g, 7 + i, 2 + i, 7 + i, 16 - i)
    else:
        fill(g, 1, 8, 9, 10)
        for i in range(6):
            fill(g, 7 + i, 3 + i, 7 + i, 15 - i)
    return g


def arrow_up():
    g = blank()
    fill(g, 6, 6, 8, 16)
    for i in range(7):
        fill(g, 7 - i, 2 + i, 7 + i, 2 + i)
    return g


def arrow_diagonal():
    """An arrow pointing up and to the right."""
    g = blank()
    for i in range(9):  # shaft from lower left to upper right, 3 px thick
        x, y = 2 + i, 15 - i
        fill(g, x, y - 1, x + 1, y)
    fill(g, 6, 4, 12, 5)     # head: top bar
    fill(g, 11, 4, 12, 10)   # head: right bar
    return g


def degree(y0):
    g = blank()
    ring = ["0111110", "1100011", "1000001", "1000001", "1000001", "1100011", "0111110"]
    for j, line in enumerate(ring):
        for i, c in enumerate(line):
            if c == "1":
                g[y0 + j][4 + i] = 1
    return g


def small_letter(ch, top, cap, x0=3, width=9):
    return raster(ch, x0, width, top + cap, cap)


def inverse(ch):
    g = raster(ch, ASC_X0, ASC_W, 16, 13)
    return [[1 - v for v in row] for row in g]


def umlaut(base):
    g = ascii_glyph(base)
    # Clear above the x-height, then two dots.
    for y in range(0, 6):
        g[y] = [0] * W
    fill(g, 3, 2, 5, 4)
    fill(g, 9, 2, 11, 4)
    return g


def a_ring():
    g = ascii_glyph("a")
    for y in range(0, 6):
        g[y] = [0] * W
    for x, y in [(6, 0), (7, 0), (8, 0), (5, 1), (9, 1), (5, 2), (9, 2), (6, 3), (7, 3), (8, 3)]:
        g[y][x] = 1
    return g


def at_sign(scale_cap, x0, width, base):
    return raster("@", x0, width, base, scale_cap)


def ps_symbol():
    p = raster("P", 0, 8, 15, 13)
    s = raster("S", 7, 8, 15, 13)
    return overlay(p, s)


def build_custom():
    cu = [blank() for _ in range(88)]
    for d in range(10):
        cu[0x00 + d] = point(narrow_digit(d))          # 0x80 ".d"
        cu[0x0A + d] = colon(narrow_digit(d))          # 0x8A ":d"
        up, low = tall_digit(d)
        cu[0x16 + d] = up                              # 0x96 upper half
        cu[0x20 + d] = low                             # 0xA0 lower half
        cu[0x2A + d] = point([r[:] for r in low], 15)  # 0xAA lower half with point
        cu[0x4C + d] = colon([r[:] for r in low], 3, 12)  # 0xCC lower half with colon
    cu[0x14] = box(True)                               # 0x94 ticked box
    cu[0x15] = arrow_right()                           # 0x95 arrow right
    # 0xB4/0xB5 tall plus, 0xB6 tall minus (lower half only).
    up, low = blank(), blank()
    fill(low, 4, 0, 14, 2)
    fill(up, 8, 9, 10, 19)
    fill(low, 8, 0, 10, 12)
    cu[0x34], cu[0x35] = up, low
    cu[0x36] = fill(blank(), 4, 0, 14, 2)
    cu[0x37] = at_sign(9, 3, 10, 15)                   # 0xB7 small at-sign
    cu[0x38] = small_letter("x", 8, 7, 3, 9)           # 0xB8 small x
    cu[0x39] = fill(blank(), 1, 2, 13, 17)             # 0xB9 solid block
    cu[0x3A] = umlaut("o")                             # 0xBA o umlaut
    cu[0x3B] = umlaut("u")                             # 0xBB u umlaut
    cu[0x3C] = small_letter("N", 1, 9, 3, 10)          # 0xBC small N (raised)
    cu[0x3D] = ps_symbol()                             # 0xBD "PS"
    cu[0x3E] = box(False)                              # 0xBE empty box
    cu[0x3F] = at_sign(11, 1, 12, 15)                  # 0xBF at-sign
    cu[0x40] = umlaut("a")                             # 0xC0 a umlaut
    cu[0x41] = a_ring()                                # 0xC1 a ring
    cu[0x42] = arrow_diagonal()                        # 0xC2
    cu[0x43] = arrow_right(wide=True)                  # 0xC3
    cu[0x44] = arrow_up()                              # 0xC4
    cu[0x45] = degree(1)                               # 0xC5 raised degree sign
    cu[0x46] = degree(6)                               # 0xC6 centred degree sign
    for i, ch in enumerate("SCVA"):
        cu[0x47 + i] = inverse(ch)                     # 0xC7..0xCA
    cu[0x4B] = at_sign(13, 1, 13, 16)                  # 0xCB at-sign (full size)
    # 0xD6, 0xD7 stay blank.
    return cu


def encode(g):
    out = []
    for row in g:
        b0 = b1 = 0
        for x in range(8):
            b0 |= row[x] << (7 - x)
        for x in range(8, 15):
            b1 |= row[x] << (15 - x)
        out += [b0, b1]
    return out


NOTICE = """\
// The ASCII glyphs are rasterised from DejaVu Sans Mono Bold and renamed as
// the KV42 display font, under the font's licence:
//
// Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is
// a trademark of Bitstream, Inc. DejaVu changes are in public domain.
//
// Permission is hereby granted, free of charge, to any person obtaining a copy
// of the fonts accompanying this license ("Fonts") and associated
// documentation files (the "Font Software"), to reproduce and distribute the
// Font Software, including without limitation the rights to use, copy, merge,
// publish, distribute, and/or sell copies of the Font Software, and to permit
// persons to whom the Font Software is furnished to do so, subject to the
// following conditions:
//
// The above copyright and trademark notices and this permission notice shall
// be included in all copies of one or more of the Font Software typefaces.
//
// The Font Software may be modified, altered, or added to, and in particular
// the designs of glyphs or characters in the Fonts may be modified and
// additional glyphs or characters may be added to the Fonts, only if the fonts
// are renamed to names not containing either the words "Bitstream" or the
// word "Vera".
//
// This License becomes null and void to the extent applicable to Fonts or
// Font Software that has been modified and is distributed under the
// "Bitstream Vera" names.
//
// The Font Software may be sold as part of a larger software package but no
// copy of one or more of the Font Software typefaces may be sold by itself.
//
// THE FONT SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS
// OR IMPLIED, INCLUDING BUT NOT LIMITED TO ANY WARRANTIES OF MERCHANTABILITY,
// FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT OF COPYRIGHT, PATENT,
// TRADEMARK, OR OTHER RIGHT. IN NO EVENT SHALL BITSTREAM OR THE GNOME
// FOUNDATION BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, INCLUDING
// ANY GENERAL, SPECIAL, INDIRECT, INCIDENTAL, OR CONSEQUENTIAL DAMAGES,
// WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF
// THE USE OR INABILITY TO USE THE FONT SOFTWARE OR FROM OTHER DEALINGS IN THE
// FONT SOFTWARE.
//
// Except as contained in this notice, the names of Gnome, the Gnome
// Foundation, and Bitstream Inc., shall not be used in advertising or
// otherwise to promote the sale, use or other dealings in this Font Software
// without prior written authorization from the Gnome Foundation or Bitstream
// Inc., respectively.
"""


def table(name, glyphs, label):
    lines = ["const uint8_t %s[%d][GLYPH_BYTES] = {" % (name, len(glyphs))]
    for i, g in enumerate(glyphs):
        data = ",".join("0x%02X" % b for b in encode(g))
        lines.append("    {%s},  // %s" % (data, label(i)))
    lines.append("};")
    return "\n".join(lines)


def main():
    ascii_glyphs = [ascii_glyph(chr(c)) if c != 0x20 else blank() for c in range(0x20, 0x7F)]
    custom = build_custom()

    def ascii_label(i):
        c = chr(0x20 + i)
        return "0x%02X %s" % (0x20 + i, "' '" if c == " " else ("backslash" if c == "\\" else c))

    text = ("// Generated by tools/fontgen/make_font.py; do not edit by hand.\n//\n" + NOTICE +
            '\n#include "display/fonts.h"\n\n' +
            table("font_ascii", ascii_glyphs, ascii_label) + "\n\n" +
            table("font_custom", custom, lambda i: "0x%02X" % (0x80 + i)) + "\n")
    with open(OUT, "w") as f:
        f.write(text)
    if "--show" in sys.argv:
        for c, g in [(chr(0x20 + i), g) for i, g in enumerate(ascii_glyphs)]:
            print(repr(c))
            for row in g:
                print("".join("#" if v else "." for v in row))


if __name__ == "__main__":
    main()
