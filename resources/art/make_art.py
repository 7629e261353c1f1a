#!/usr/bin/python3
"""Makes Rundfang's pictures in resources/images and resources/icons.

Run resources/art/remake.sh: it installs the two Debian packages this needs (python3-pil,
fonts-liberation2) and runs this script, which rewrites every picture, the same on each run.

The small pictures are character maps in maps/, in the colours of palette.txt. Drawn here:
the greyed twin beside a button picture, the desktop icons from 48 pixels up, the web page's
icons and the splash, one for each language.
"""
import io
import os
import struct

from PIL import Image, ImageDraw, ImageFont

ART = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(ART)
FONTS = "/usr/share/fonts/truetype/liberation2/"

PALETTE = [(f[1], tuple(bytes.fromhex(f[3]))) for f in map(str.split, open(os.path.join(ART, "palette.txt")))
           if f and not f[0].startswith("#")]     # (map character, rgb) in index order
RGB = dict(PALETTE)
DARK = {c for c, (r, g, b) in PALETTE if 0.30 * r + 0.59 * g + 0.11 * b <= 128}
INDEX = {c: i for i, (c, _) in enumerate(PALETTE)} | {"-": 8}   # transparent is silver in a bitmap
TOOLBAR = ("glyph_begynd glyph_begyndigen glyph_lavopgave glyph_check glyph_vis glyph_print "
           "glyph_indstil glyph_statistik glyph_help glyph_afslut glyph_luk").split()
TWINNED = ("kind_ok kind_no kind_cancel kind_retry kind_ignore kind_all kind_help "
           "glyph_printersetup glyph_udskriv").split()
BALLS = {"REDBALL": "RrW", "GREENBALL": "Gg+", "WINNERBALL": "GgW"}  # ball, shade, outside
BALL_COUNTS = {"R": 243, "r": 82, "W": 136, "@": 109, ".": 55}
WEB_GREEN = (0x00, 0x80, 0x40)      # the board's green, the web page's background and theme


def read_map(name):
    rows = [s.rstrip("\n") for s in open(os.path.join(ART, "maps", name + ".txt")) if not s.startswith("#")]
    assert len({len(r) for r in rows}) == 1, name + ": rows of different lengths"
    return rows


def write(rel, data):
    os.makedirs(os.path.dirname(os.path.join(RES, rel)), exist_ok=True)
    with open(os.path.join(RES, rel), "wb") as f:
        f.write(data)


def packed(row, bpp):
    """One bitmap row at `bpp` bits a pixel, padded to whole 32-bit words."""
    bits = "".join(format(v, "0%db" % bpp) for v in row)
    bits += "0" * (-len(bits) % 32)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


def dib(rows, bpp, palette, ppm=2835, mask=b""):
    """Header, palette and pixel rows (bottom row first) of a device-independent bitmap; an
    icon's mask follows its pixels and doubles the height."""
    data = b"".join(packed(r, bpp) for r in reversed(rows)) + mask
    return (struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows) * (2 if mask else 1), 1, bpp, 0,
                        len(data), ppm, ppm, len(palette), 0)
            + b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + data)


def bmp(rows, bpp=4, palette=tuple(RGB.values())):
    body = dib([[INDEX[c] for c in r] for r in rows] if bpp == 4 else rows, bpp, palette)
    return struct.pack("<2sIHHI", b"BM", 14 + len(body), 0, 0, 14 + 40 + 4 * len(palette)) + body


def ico(maps):
    """16 colours; a transparent pixel is black in the picture and set in the mask."""
    blobs = [dib([[0 if c == "-" else INDEX[c] for c in r] for r in m], 4, RGB.values(), 0,
                 b"".join(packed([c == "-" for c in r], 1) for r in reversed(m))) for m in maps]
    out, offset = struct.pack("<HHH", 0, 1, len(maps)), 6 + 16 * len(maps)
    for m, blob in zip(maps, blobs):
        out += struct.pack("<BBBBHHII", len(m), len(m), 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blobs)


def png(image):
    buf = io.BytesIO()
    image.save(buf, "PNG", optimize=True)
    return buf.getvalue()


def with_twin(rows):
    """The disabled look beside the picture: its dark pixels grey over a white relief one pixel
    down and to the right, all else silver."""
    w, h = len(rows[0]), len(rows)
    dark = [(x, y) for y in range(h) for x in range(w) if rows[y][x] in DARK]
    twin = [["."] * w for _ in range(h)]
    for x, y in dark:
        if x + 1 < w and y + 1 < h:
            twin[y + 1][x + 1] = "W"
    for x, y in dark:
        twin[y][x] = "+"
    return [r + "".join(t) for r, t in zip(rows, twin)]


def ball(n):
    """The ball of the small maps, drawn smooth at n x n: black rim a little heavier toward the
    lower right, lime lit from the upper left and shaded green, silver seams, a face."""
    size = 1024
    box = lambda cx, cy, r: [size / 2 * (1 + cx - r), size / 2 * (1 + cy - r),
                             size / 2 * (1 + cx + r), size / 2 * (1 + cy + r)]
    width = lambda w: round(size / 2 * w)      # an outline or arc grows inward from its box
    pic = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(pic)
    draw.ellipse(box(0, 0, 1), fill=(0, 0, 0, 255))
    face = Image.new("RGBA", (size, size), RGB["g"])
    ImageDraw.Draw(face).ellipse(box(-0.40, -0.40, 1.16), fill=RGB["G"])
    for x in (-1.75, 1.75):
        ImageDraw.Draw(face).ellipse(box(x, 0, 1.255), outline=RGB["."], width=width(0.11))
    inside = Image.new("L", (size, size), 0)
    ImageDraw.Draw(inside).ellipse(box(-0.03, -0.03, 0.895), fill=255)
    pic.paste(face, mask=inside)
    for x in (-0.30, 0.30):
        draw.ellipse(box(x, -0.24, 0.13), fill=(0, 0, 0, 255))
    draw.arc(box(0, -0.06, 0.515), 38, 142, fill=(0, 0, 0, 255), width=width(0.09))
    for x in (-0.37, 0.37):                                        # round ends of the mouth
        draw.ellipse(box(x, 0.23, 0.045), fill=(0, 0, 0, 255))
    return pic.resize((n, n), Image.Resampling.BOX)


def web_icons(n):
    """The installed web page's icons at n x n: the ball alone, and a maskable one, where the
    launcher may cut the square to any shape within the middle circle of 80 % of its width: the
    ball at three quarters of the width on the page's green."""
    plain = ball(n)
    maskable = Image.new("RGBA", (n, n), WEB_GREEN + (255,))
    inner = ball(n * 3 // 4)
    maskable.paste(inner, ((n - inner.width) // 2,) * 2, inner)
    return plain, maskable


SPLASH_LINES = {"da": ("Et logisk kuglespil", "Udgivet af Rundfang-holdet"),
                "en": ("A logic ball game", "Published by the Rundfang team")}


def splash(tag_line, publisher):
    """270 x 220 with 256 colours: on grey the ball, the title, a tag line and the publisher."""
    w, h = 270, 220
    img = Image.new("RGB", (w, h))
    img.putdata([tuple(round(a + (b - a) * (0.75 * y / (h - 1) + 0.25 * x / (w - 1)))
                       for a, b in zip((236, 236, 240), (150, 152, 160))) for y in range(h) for x in range(w)])
    shadow = (70, 72, 90)
    art = ball(48)
    img.paste(shadow, (114, 26), art.getchannel("A").point(lambda a: a * 45 // 100))
    img.paste(art, (111, 23), art)
    font = lambda name, px: ImageFont.truetype(FONTS + name, px, layout_engine=ImageFont.Layout.BASIC)

    def text(s, f, y, colour, relief=None):
        mask = Image.new("L", (w, h))
        ImageDraw.Draw(mask).text((w / 2, y), s, font=f, fill=255, anchor="ms")
        if relief:
            img.paste(relief, (2, 2), mask.point(lambda a: a * 3 // 4))
        img.paste(colour, (0, 0), mask)

    blue = Image.new("RGB", (1, h))                # deep blue, lighter toward the top of the letters
    blue.putdata([tuple(round(a + (b - a) * min(1, max(0, (y - 94) / 47)))
                        for a, b in zip((40, 80, 235), (0, 20, 150))) for y in range(h)])
    # The title leaves about a sixth of the width free on either side.
    text("Rundfang", font("LiberationSans-Bold.ttf", 40), 123, blue.resize((w, h)), shadow)
    text(tag_line, font("LiberationSans-Regular.ttf", 14), 151, (30, 30, 45))
    draw = ImageDraw.Draw(img)
    draw.line([(75, 167), (w - 76, 167)], fill=(110, 110, 128))
    draw.line([(75, 168), (w - 76, 168)], fill=(250, 250, 250))
    text(publisher, font("LiberationSans-Regular.ttf", 12), 193, (30, 30, 45))
    draw.rectangle([3, 3, w - 4, h - 4], outline=(64, 64, 72))     # frame, lit along the top and left
    draw.line([(4, h - 5), (4, 4), (w - 5, 4)], fill=(255, 255, 255))

    return img


def indexed_bmp(q):
    """An 8-bit bitmap of a picture quantized to 240 colours, after the 16 standard ones."""
    w, h = q.size
    assert max(q.getdata()) < 240, "a colour beyond the 240 of the picture"
    rgb = q.getpalette()[:720]
    palette = list(RGB.values()) + [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]
    pixels = [v + 16 for v in q.getdata()]
    return bmp([pixels[y * w:(y + 1) * w] for y in range(h)], 8, palette + [(0, 0, 0)] * (256 - len(palette)))


def main():
    ball25 = read_map("REDBALL")
    counts = {c: sum(r.count(c) for r in ball25) for c in BALL_COUNTS}
    assert counts == BALL_COUNTS, counts
    for name, colours in BALLS.items():
        write("images/%s.bmp" % name, bmp([r.translate(str.maketrans("RrW", colours)) for r in ball25]))
    for name in TOOLBAR + TWINNED:
        rows = read_map(name)
        assert rows[-1][0] == ".", name + ": the bottom-left pixel is the transparent silver"
        write("images/%s.bmp" % name, bmp(with_twin(rows) if name in TWINNED else rows))
    icons = {n: read_map("icon%d" % n) for n in (16, 22, 24, 32, 48)}
    write("images/rundfang32.bmp", bmp(icons[32]))
    write("icons/rundfang.ico", ico([icons[n] for n in (16, 32, 48)]))
    for n in (16, 22, 24, 32, 48, 64, 128, 256):
        pic = Image.new("RGBA", (n, n))
        if n <= 32:
            pic.putdata([RGB[c] + (255,) if c != "-" else (0, 0, 0, 0) for r in icons[n] for c in r])
        else:
            pic = ball(n)
        write("icons/hicolor/%dx%d/apps/rundfang.png" % (n, n), png(pic))
    for n in (192, 512):
        plain, maskable = web_icons(n)
        write("icons/web/rundfang-%d.png" % n, png(plain))
        write("icons/web/rundfang-maskable-%d.png" % n, png(maskable))
    drawn = {language: splash(*lines) for language, lines in SPLASH_LINES.items()}
    danish = drawn["da"].quantize(240, dither=Image.Dither.NONE)
    write("images/splash.bmp", indexed_bmp(danish))
    # Alike to the pixel but for the lines: where the two drawings agree the English takes the
    # Danish colour, elsewhere the nearest of its 240 (the palette's rest is a copy of the first).
    colours = Image.new("P", (1, 1))
    colours.putpalette(danish.getpalette()[:720] + danish.getpalette()[:3] * 16)
    nearest = drawn["en"].quantize(palette=colours, dither=Image.Dither.NONE)
    english = danish.copy()
    english.putdata([d if a == b else n % 240 for a, b, d, n in
                     zip(drawn["da"].getdata(), drawn["en"].getdata(), danish.getdata(), nearest.getdata())])
    write("images/splash_en.bmp", indexed_bmp(english))


if __name__ == "__main__":
    main()
