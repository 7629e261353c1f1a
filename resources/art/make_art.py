#!/usr/bin/env python3
"""Draws all of Rundfang's artwork from simple geometry.

Run from anywhere:  python3 resources/art/make_art.py
Every file is rewritten, byte for byte the same on each run.  Only the Python
standard library is used (zlib for the PNG files); the lettering on the splash
picture comes from a small stroke font defined further down.

Output (paths relative to resources/):
  images/REDBALL.bmp, GREENBALL.bmp, WINNERBALL.bmp   25x25, 4 bpp
  images/glyph_*.bmp                                  tool-bar pictures, 4 bpp
  images/kind_*.bmp, glyph_printersetup.bmp,
  images/glyph_udskriv.bmp                            button pictures, 4 bpp
  images/glyph_luk.bmp                                button picture, 4 bpp
  images/splash.bmp                                   270x220, 8 bpp
  images/rundfang32.bmp                               program icon, 4 bpp
  icons/rundfang.ico                                  16, 32 and 48 px, 16 colours
  icons/hicolor/<N>x<N>/apps/rundfang.png             RGBA, N = 16 ... 256

All 4 bpp pictures use the standard 16-colour palette in the usual order
(black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime,
yellow, blue, fuchsia, aqua, white).  Tool-bar and button pictures are drawn
on silver, and their bottom-left pixel is always silver: the program treats
that colour as transparent.

Button pictures with a disabled look (kind_*.bmp, glyph_printersetup.bmp,
glyph_udskriv.bmp) hold two images side by side in one bitmap of double
width: the left half is the normal picture, the right half its greyed twin.
glyph_luk.bmp holds a single image.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

# ---------------------------------------------------------------------------
# Palette

PALETTE16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0x80, 0x80, 0x80),
    (0xC0, 0xC0, 0xC0), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
(BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY,
 SILVER, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE) = range(16)

# ---------------------------------------------------------------------------
# File writers


def bmp_bytes(width, height, pixels, bpp, palette):
    """pixels: list of rows (top row first) of palette indices."""
    assert bpp in (4, 8)
    assert len(palette) == (1 << bpp)
    assert len(pixels) == height and all(len(r) == width for r in pixels)
    row_bytes = ((width * bpp + 31) // 32) * 4
    data = bytearray()
    for row in reversed(pixels):          # bottom-up
        line = bytearray()
        if bpp == 8:
            line.extend(row)
        else:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                line.append((hi << 4) | lo)
        line.extend(b"\0" * (row_bytes - len(line)))
        data += line
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0,
                       len(data), 2835, 2835, len(palette), 0)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return head + info + pal + bytes(data)


def png_bytes(width, height, rgba):
    """rgba: list of rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in rgba:
        raw.append(0)
        for px in row:
            raw.extend(px)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico_bytes(images):
    """images: list of (size, pixels, transparent) with 4 bpp pixel rows and a
    same-shaped boolean grid; transparent pixels go into the AND mask."""
    entries = []
    blobs = []
    for size, pixels, transparent in images:
        xor_rows = ((size * 4 + 31) // 32) * 4
        and_rows = ((size + 31) // 32) * 4
        xor = bytearray()
        mask = bytearray()
        for y in reversed(range(size)):
            line = bytearray()
            for x in range(0, size, 2):
                a = 0 if transparent[y][x] else pixels[y][x]
                b = 0 if transparent[y][x + 1] else pixels[y][x + 1]
                line.append((a << 4) | b)
            line.extend(b"\0" * (xor_rows - len(line)))
            xor += line
            bits = bytearray(and_rows)
            for x in range(size):
                if transparent[y][x]:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE16)
        info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                           len(xor) + len(mask), 0, 0, 16, 0)
        blobs.append(info + pal + bytes(xor) + bytes(mask))
        entries.append(size)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, blob in zip(entries, blobs):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4,
                           len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    return bytes(out)


def write(rel, data):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Geometry helpers.  A "mask" is a set of (x, y) pixels; a pixel belongs to a
# shape when its centre (x + 0.5, y + 0.5) lies inside the shape.


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.hypot(qx, qy)


def arc(cx, cy, rx, ry, a0, a1, n=None):
    """Points on an elliptic arc; angles in degrees, y grows downwards
    (90 degrees is straight down)."""
    if n is None:
        n = max(4, int(abs(a1 - a0) / 6))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


class Canvas:
    def __init__(self, w, h, bg=SILVER):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    # -- masks --
    def all_pixels(self):
        return ((x, y) for y in range(self.h) for x in range(self.w))

    def m_poly(self, pts):
        out = set()
        n = len(pts)
        for x, y in self.all_pixels():
            cx, cy = x + 0.5, y + 0.5
            inside = False
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
                if (y1 > cy) != (y2 > cy):
                    if cx < x1 + (cy - y1) * (x2 - x1) / (y2 - y1):
                        inside = not inside
            if inside:
                out.add((x, y))
        return out

    def m_rect(self, x0, y0, x1, y1):
        """Inclusive pixel rectangle."""
        return {(x, y) for y in range(max(0, y0), min(self.h, y1 + 1))
                for x in range(max(0, x0), min(self.w, x1 + 1))}

    def m_ellipse(self, cx, cy, rx, ry):
        return {(x, y) for x, y in self.all_pixels()
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0}

    def m_stroke(self, pts, width):
        r = width / 2.0
        out = set()
        segs = list(zip(pts, pts[1:])) or [(pts[0], pts[0])]
        for (ax, ay), (bx, by) in segs:
            for y in range(max(0, int(min(ay, by) - r - 1)), min(self.h, int(max(ay, by) + r + 2))):
                for x in range(max(0, int(min(ax, bx) - r - 1)), min(self.w, int(max(ax, bx) + r + 2))):
                    if seg_dist(x + 0.5, y + 0.5, ax, ay, bx, by) <= r:
                        out.add((x, y))
        return out

    def border(self, mask):
        """Pixels of the mask with a 4-neighbour outside it."""
        return {(x, y) for (x, y) in mask
                if any((x + dx, y + dy) not in mask
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}

    # -- painting --
    def paint(self, mask, c):
        for x, y in mask:
            if 0 <= x < self.w and 0 <= y < self.h:
                self.px[y][x] = c

    def shape(self, mask, fill, outline=None, shadow=None):
        """Fill a mask, optionally with a 1-pixel outline of its border and a
        shadow one pixel down and to the right."""
        if shadow is not None:
            self.paint({(x + 1, y + 1) for x, y in mask} - mask, shadow)
        self.paint(mask, fill)
        if outline is not None:
            self.paint(self.border(mask), outline)

    def cleared(self, mask, margin=1):
        """Clear a silver margin around a mask, so a shape drawn on top of
        another stays apart from it."""
        grown = {(x + dx, y + dy) for (x, y) in mask
                 for dx in range(-margin, margin + 1) for dy in range(-margin, margin + 1)}
        self.paint(grown, SILVER)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.paint({(x0, y0)}, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def dot(self, x, y, c):
        self.paint({(x, y)}, c)

    def rect(self, x0, y0, x1, y1, fill, outline=None):
        self.shape(self.m_rect(x0, y0, x1, y1), fill, outline)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                self.px[oy + y][ox + x] = other.px[y][x]

    def bmp(self):
        return bmp_bytes(self.w, self.h, self.px, 4, PALETTE16)


def greyed(cv):
    """Disabled look: dark pixels become grey with a white relief one pixel
    down and to the right; everything light disappears into the silver."""
    lum = [0.30 * r + 0.59 * g + 0.11 * b for (r, g, b) in PALETTE16]
    dark = {(x, y) for x, y in cv.all_pixels()
            if cv.px[y][x] != SILVER and lum[cv.px[y][x]] <= 128}
    out = Canvas(cv.w, cv.h)
    out.paint({(x + 1, y + 1) for x, y in dark}, WHITE)
    out.paint(dark, GREY)
    return out


def with_twin(cv):
    both = Canvas(cv.w * 2, cv.h)
    both.blit(cv, 0, 0)
    both.blit(greyed(cv), cv.w, 0)
    return both


# ---------------------------------------------------------------------------
# The ball.  One drawing, used for the three ball pictures and the icon.
# Geometry is given relative to the ball's radius R, y pointing down.

EYES = ((-0.30, -0.24), (0.30, -0.24))
EYE_R = 0.13
MOUTH = (0.0, -0.06, 0.47, 38.0, 142.0)     # centre x, y, radius, from, to
MOUTH_W = 0.09
SEAMS = ((-1.75, 0.0), (1.75, 0.0))         # centres of the seam circles
SEAM_R = 1.20
SEAM_W = 0.11
OUTLINE_W = 0.075
SHADE_C = (-0.40, -0.40)                    # light comes from the upper left
SHADE_R = 1.16


def outline_depth(u, v):
    """Distance in from the rim, scaled so the rim line grows a little
    heavier toward the lower right."""
    r = math.hypot(u, v)
    lean = max(0.0, (u + v) / (math.sqrt(2) * max(r, 1e-9)))
    return (1.0 - r) / (1.0 + 0.8 * lean)


def mouth_dist(u, v):
    mx, my, mr, a0, a1 = MOUTH
    ang = math.degrees(math.atan2(v - my, u - mx))
    if a0 <= ang <= a1:
        return abs(math.hypot(u - mx, v - my) - mr)
    ends = [(mx + mr * math.cos(math.radians(a)), my + mr * math.sin(math.radians(a)))
            for a in (a0, a1)]
    return min(math.hypot(u - ex, v - ey) for ex, ey in ends)


def eye_dist(u, v):
    return min(math.hypot(u - ex, v - ey) for ex, ey in EYES)


def seam_dist(u, v):
    return min(abs(math.hypot(u - sx, v - sy) - SEAM_R) for sx, sy in SEAMS)


def shade_score(u, v):
    return math.hypot(u - SHADE_C[0], v - SHADE_C[1])


BALL_COUNTS_25 = {"outside": 136, "black": 109, "seam": 55, "ball": 243, "shade": 82}


def ball_classes(n, exact=None):
    """Classify the pixels of an n x n ball picture into outside, black,
    seam, shade and ball.  The drawing follows the geometry above; with
    `exact` the borderline pixels are moved between classes, best fitting
    first, until every class holds exactly the asked number of pixels."""
    R = n / 2.0
    px = 1.0 / R                              # one pixel in ball units
    cells = {}
    for y in range(n):
        for x in range(n):
            cells[(x, y)] = ((x + 0.5 - R) / R, (y + 0.5 - R) / R)

    def pick(cands, score, limit, want):
        """Candidates whose score <= limit, or exactly `want` of the best."""
        ranked = sorted(cands, key=lambda p: (score(*cells[p]), p[1], p[0]))
        if want is None:
            return {p for p in ranked if score(*cells[p]) <= limit}
        assert 0 <= want <= len(ranked), (want, len(ranked))
        return set(ranked[:want])

    cls = {}
    allp = sorted(cells, key=lambda p: (p[1], p[0]))
    outside = pick(allp, lambda u, v: -math.hypot(u, v), -1.0,
                   exact and exact["outside"])
    inside = [p for p in allp if p not in outside]

    face = set()
    if n < 25:
        # small pictures: put each eye on a pixel corner, so it comes out
        # as a neat 2 x 2 block
        eyes = [(round(ex * R + R) / R - 1, round(ey * R + R) / R - 1) for ex, ey in EYES]
        face |= {p for p in inside
                 if min(math.hypot(cells[p][0] - ex, cells[p][1] - ey) for ex, ey in eyes) <= px}
    else:
        face |= {p for p in inside if eye_dist(*cells[p]) <= EYE_R}
    face |= {p for p in inside if mouth_dist(*cells[p]) <= max(MOUTH_W, 1.0 * px) / 2 + 0.2 * px}

    rim = {p for p in inside
           if any((p[0] + dx, p[1] + dy) in outside or not (0 <= p[0] + dx < n and 0 <= p[1] + dy < n)
                  for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    rest = [p for p in inside if p not in face and p not in rim]
    want = None
    if exact:
        want = exact["black"] - len(face) - len(rim - face)
    outline = (rim - face) | pick(rest, outline_depth, max(OUTLINE_W, px) - 0.5 * px, want)

    rest = [p for p in inside if p not in face and p not in outline]
    seam = pick(rest, seam_dist, max(SEAM_W, 1.0 * px) / 2 + 0.15 * px, exact and exact["seam"])

    rest = [p for p in rest if p not in seam]
    shade = pick(rest, lambda u, v: -shade_score(u, v), -SHADE_R, exact and exact["shade"])

    for p in allp:
        if p in outside:
            cls[p] = "outside"
        elif p in face or p in outline:
            cls[p] = "black"
        elif p in seam:
            cls[p] = "seam"
        elif p in shade:
            cls[p] = "shade"
        else:
            cls[p] = "ball"
    return cls


def ball_picture(n, cls, ball, shade, outside):
    colour = {"outside": outside, "black": BLACK, "seam": SILVER,
              "ball": ball, "shade": shade}
    return [[colour[cls[(x, y)]] for x in range(n)] for y in range(n)]


def make_balls():
    cls = ball_classes(25, BALL_COUNTS_25)
    counts = {k: 0 for k in BALL_COUNTS_25}
    for c in cls.values():
        counts[c] += 1
    if counts != BALL_COUNTS_25:
        raise SystemExit("ball pixel counts are off: %r" % counts)
    for name, ball, shade, outside in (("REDBALL", RED, MAROON, WHITE),
                                        ("GREENBALL", LIME, GREEN, GREY),
                                        ("WINNERBALL", LIME, GREEN, WHITE)):
        pic = ball_picture(25, cls, ball, shade, outside)
        write("images/%s.bmp" % name, bmp_bytes(25, 25, pic, 4, PALETTE16))
    return cls


def ball_rgba_smooth(n, ss=4):
    """Anti-aliased full-colour rendering of the ball straight from the
    geometry, for the larger desktop icons."""
    R = n / 2.0
    px = 1.0 / R
    col = {"black": (0, 0, 0), "seam": (0xC0, 0xC0, 0xC0),
           "ball": (0x00, 0xFF, 0x00), "shade": (0x00, 0x80, 0x00)}
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    u = (x + (sx + 0.5) / ss - R) / R
                    v = (y + (sy + 0.5) / ss - R) / R
                    if math.hypot(u, v) > 1.0:
                        continue
                    if (outline_depth(u, v) <= max(OUTLINE_W, px)
                            or eye_dist(u, v) <= EYE_R
                            or mouth_dist(u, v) <= MOUTH_W / 2):
                        c = col["black"]
                    elif seam_dist(u, v) <= SEAM_W / 2:
                        c = col["seam"]
                    elif shade_score(u, v) > SHADE_R:
                        c = col["shade"]
                    else:
                        c = col["ball"]
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
                    acc[3] += 1
            k = ss * ss
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(a / acc[3])) for a in acc[:3])
                           + (int(round(255 * acc[3] / k)),))
        rows.append(row)
    return rows


def make_icons():
    pics = {}
    for n in (16, 22, 24, 32, 48):
        cls = ball_classes(n)
        pics[n] = (ball_picture(n, cls, LIME, GREEN, SILVER),
                   [[cls[(x, y)] == "outside" for x in range(n)] for y in range(n)])
    write("images/rundfang32.bmp", bmp_bytes(32, 32, pics[32][0], 4, PALETTE16))
    write("icons/rundfang.ico", ico_bytes([(s,) + pics[s] for s in (16, 32, 48)]))
    for n in (16, 22, 24, 32, 48, 64, 128, 256):
        if n <= 32:
            pic, transp = pics[n]
            rgba = [[(0, 0, 0, 0) if transp[y][x] else PALETTE16[pic[y][x]] + (255,)
                     for x in range(n)] for y in range(n)]
        else:
            rgba = ball_rgba_smooth(n, 4 if n <= 128 else 3)
        write("icons/hicolor/%dx%d/apps/rundfang.png" % (n, n), png_bytes(n, n, rgba))


# ---------------------------------------------------------------------------
# Tool-bar pictures


def arrow_mask(cv, x0, y0, length, thick, head_w, head_l, direction):
    """An arrow starting at (x0, y0) (middle of its tail) pointing right or
    down."""
    t, hw = thick / 2.0, head_w / 2.0
    pts = [(0, -t), (length - head_l, -t), (length - head_l, -hw), (length, 0),
           (length - head_l, hw), (length - head_l, t), (0, t)]
    if direction == "down":
        pts = [(-b, a) for a, b in pts]
    return cv.m_poly([(x0 + a, y0 + b) for a, b in pts])


def glyph_begynd():
    cv = Canvas(27, 28)
    cv.shape(arrow_mask(cv, 2, 13.5, 23, 9, 21, 11, "right"), LIME, GREEN, shadow=GREY)
    cv.paint(cv.m_stroke([(4, 11), (13.5, 11)], 1), WHITE)     # highlight
    return cv


def glyph_begyndigen():
    cv = Canvas(28, 28)
    cv.shape(arrow_mask(cv, 13.5, 2, 23, 9, 21, 11, "down"), LIME, GREEN, shadow=GREY)
    cv.paint(cv.m_stroke([(11, 4), (11, 13.5)], 1), WHITE)
    return cv


def football(cv, cx, cy, r):
    disk = cv.m_ellipse(cx, cy, r, r)
    cv.shape(disk, WHITE, BLACK)
    # a black patch in the middle and parts of five more around the edge
    def polar(rad, deg):
        return (cx + rad * r * math.cos(math.radians(deg)),
                cy + rad * r * math.sin(math.radians(deg)))
    cv.paint(cv.m_poly([polar(0.40, -90 + 72 * i) for i in range(5)]), BLACK)
    for i in range(5):
        a = -90 + 36 + 72 * i
        patch = [polar(1.1, a - 30), polar(0.64, a - 17), polar(0.64, a + 17), polar(1.1, a + 30)]
        cv.paint(cv.m_poly(patch) & disk, BLACK)


def note_pad(cv, x0, y0, x1, y1):
    cv.rect(x0 + 1, y0 + 1, x1 + 1, y1 + 1, GREY)                   # shadow
    cv.rect(x0, y0, x1, y1, WHITE, BLUE)
    cv.rect(x0, y0, x1, y0 + 2, BLUE, NAVY)                        # binding
    for x in range(x0 + 2, x1 - 1, 2):
        cv.dot(x, y0 + 1, WHITE)
    for y in range(y0 + 5, y1 - 1, 2):
        cv.line(x0 + 2, y, x1 - 2, y, AQUA if y % 4 else BLUE)


def glyph_lavopgave():
    cv = Canvas(30, 30)
    note_pad(cv, 15, 14, 27, 27)
    football(cv, 8, 8, 7.5)
    # arrow from the ball down to the pad
    shaft = cv.m_stroke([(10.5, 16.5), (14.5, 20.5)], 3.2)
    head = cv.m_poly([(12, 23.5), (19.5, 24.5), (18.5, 17)])
    cv.shape(shaft | head, LIME, GREEN)
    return cv


def glyph_check():
    cv = Canvas(30, 29)
    pts = [(4.5, 15.5), (11.5, 22.5), (25.5, 6.5)]
    m = cv.m_stroke(pts, 6.2)
    cv.shape(m, YELLOW, BLACK, shadow=GREY)
    cv.paint(cv.m_stroke([(6, 14.5), (11.5, 20)], 1) & m - cv.border(m), WHITE)
    return cv


def glyph_vis():
    cv = Canvas(30, 28)
    crosses = {(0, 0), (2, 0), (1, 1), (3, 1), (0, 2), (3, 2), (1, 3), (2, 3)}
    for j in range(4):
        for i in range(4):
            x0, y0 = 1 + i * 7, 0 + j * 7
            cv.rect(x0, y0, x0 + 6, y0 + 6, GREY)
            cv.line(x0, y0, x0 + 6, y0, WHITE)
            cv.line(x0, y0, x0, y0 + 6, WHITE)
            cv.line(x0 + 6, y0 + 1, x0 + 6, y0 + 6, BLACK)
            cv.line(x0 + 1, y0 + 6, x0 + 6, y0 + 6, BLACK)
            if (i, j) in crosses:
                for k in range(5):
                    cv.dot(x0 + 1 + k, y0 + 1 + k, LIME)
                    cv.dot(x0 + 5 - k, y0 + 1 + k, LIME)
    return cv


def printer(cv, x0, y0, w, h, paper_h, slot=True):
    """A printer whose body spans x0..x0+w-1 and y0+paper_h .. y0+h-1 with
    a sheet of paper standing up out of its back."""
    top = y0 + paper_h
    px0, px1 = x0 + w // 4, x0 + w - 1 - w // 4
    cv.rect(px0, y0, px1, top + 2, WHITE, BLACK)
    for y in range(y0 + 2, top, 2):
        cv.line(px0 + 2, y, px1 - 2, y, GREY)
    # body: lighter top face, front panel below
    cv.rect(x0, top + 1, x0 + w - 1, y0 + h - 1, SILVER, BLACK)
    cv.rect(x0 + 1, top + 2, x0 + w - 2, top + 2 + max(1, h // 8), WHITE)
    cv.line(x0 + 1, y0 + h - 2, x0 + w - 2, y0 + h - 2, GREY)
    cv.line(x0 + w - 2, top + 2, x0 + w - 2, y0 + h - 2, GREY)
    if slot:
        sy = top + 2 + max(1, h // 8) + 1
        cv.line(x0 + 2, sy, x0 + w - 3, sy, BLACK)
    cv.dot(x0 + w - 4, y0 + h - 4, LIME)
    cv.dot(x0 + w - 5, y0 + h - 4, GREEN)


def glyph_print():
    cv = Canvas(25, 25)
    printer(cv, 1, 2, 23, 20, 9)
    return cv


def hammer(cv, x0, y0, x1, y1, head_len, head_w):
    """Handle from (x0, y0) to the head at (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    cv.shape(cv.m_stroke([(x0, y0), (x1, y1)], 3.4), OLIVE, MAROON)
    hx, hy = x1 + ux * 0.5, y1 + uy * 0.5
    a, b = head_len / 2.0, head_w / 2.0
    head = cv.m_poly([(hx + nx * a + ux * b, hy + ny * a + uy * b),
                      (hx - nx * a * 0.7 + ux * b, hy - ny * a * 0.7 + uy * b),
                      (hx - nx * a + ux * b * 0.4, hy - ny * a + uy * b * 0.4),
                      (hx - nx * a - ux * b * 0.4, hy - ny * a - uy * b * 0.4),
                      (hx - nx * a * 0.7 - ux * b, hy - ny * a * 0.7 - uy * b),
                      (hx + nx * a - ux * b, hy + ny * a - uy * b)])
    cv.shape(head, GREY, BLACK)


def spanner(cv, x0, y0, x1, y1, jaw_r, width):
    """Handle from (x0, y0); open jaw centred on (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    body = cv.m_stroke([(x0, y0), (x1 - ux * jaw_r * 0.5, y1 - uy * jaw_r * 0.5)], width)
    body |= cv.m_ellipse(x1, y1, jaw_r, jaw_r)
    body |= cv.m_ellipse(x0, y0, width * 0.75, width * 0.75)
    # the jaw opening, a slot along the handle's direction
    slot = cv.m_poly([(x1 + nx * jaw_r * 0.38 - ux * jaw_r * 0.1, y1 + ny * jaw_r * 0.38 - uy * jaw_r * 0.1),
                      (x1 + nx * jaw_r * 0.38 + ux * jaw_r * 2, y1 + ny * jaw_r * 0.38 + uy * jaw_r * 2),
                      (x1 - nx * jaw_r * 0.38 + ux * jaw_r * 2, y1 - ny * jaw_r * 0.38 + uy * jaw_r * 2),
                      (x1 - nx * jaw_r * 0.38 - ux * jaw_r * 0.1, y1 - ny * jaw_r * 0.38 - uy * jaw_r * 0.1)])
    hole = cv.m_ellipse(x0, y0, width * 0.3, width * 0.3) if width >= 3 else set()
    body = body - slot - hole
    cv.cleared(body)
    cv.shape(body, SILVER, BLACK)
    inner = body - cv.border(body)
    cv.paint({(x, y) for (x, y) in inner if (x + 1, y + 1) not in body
              or (x + 1, y) not in inner or (x, y + 1) not in inner}, GREY)
    cv.paint({(x, y) for (x, y) in inner if (x - 1, y - 1) not in inner}, WHITE)


def glyph_indstil():
    cv = Canvas(28, 29)
    spanner(cv, 22.5, 24.5, 7.5, 8.5, 5.5, 4.2)
    hammer(cv, 4.5, 25.5, 19.5, 8.5, 15, 6)
    return cv


def glyph_statistik():
    cv = Canvas(29, 29)
    cv.rect(3, 3, 27, 26, GREY)                         # shadow
    cv.rect(1, 1, 25, 24, WHITE, BLACK)
    cv.rect(2, 2, 24, 5, NAVY)
    for x in (9, 17):
        cv.line(x, 2, x, 23, BLACK)
    cv.line(2, 6, 24, 6, BLACK)
    cols = ((3, 8), (11, 16), (19, 23))
    lens = ((4, 3, 5, 2, 4, 3, 5, 4), (5, 4, 3, 5, 2, 4, 5, 3), (3, 4, 4, 2, 4, 3, 2, 4))
    for ci, (a, b) in enumerate(cols):
        for ri in range(8):
            y = 8 + ri * 2
            L = min(lens[ci][ri], b - a + 1)
            cv.line(b - L + 1, y, b, y, GREY)
        cv.line(a + 1, 3, b - 1, 3, WHITE)
    return cv


def question_mask(cv, cx, top, size, width):
    """A question mark `size` pixels tall centred on cx."""
    r = size * 0.24
    cy = top + r + width / 2
    pts = arc(cx, cy, r, r, 200, 360 + 45, 24)
    ex, ey = pts[-1]
    stem_top = top + size * 0.56
    pts += [(cx, stem_top - width * 0.2), (cx, top + size * 0.70)]
    m = cv.m_stroke(pts, width)
    dy = top + size - width * 0.62
    m |= cv.m_ellipse(cx, dy, width * 0.62, width * 0.62)
    return m


def glyph_help():
    cv = Canvas(27, 28)
    m = question_mask(cv, 13.5, 2, 24, 4.6)
    cv.shape(m, BLACK, None, shadow=GREY)
    return cv


def doorway(cv, x0, y0, x1, y1):
    """Door frame x0..x1, y0..y1 (inclusive), the door swung open inwards
    against the left jamb."""
    cv.rect(x0, y0, x1, y1, OLIVE, BLACK)                 # frame
    cv.rect(x0 + 2, y0 + 2, x1 - 2, y1, BLACK)           # opening
    w = x1 - x0 - 3
    # the door leaf, swung open against the left jamb
    lx = x0 + 2
    leaf = cv.m_poly([(lx, y0 + 2), (lx + w * 0.55, y0 + 2 + (y1 - y0) * 0.12),
                      (lx + w * 0.55, y1 + 1 - (y1 - y0) * 0.08), (lx, y1 + 1)])
    cv.shape(leaf, MAROON, BLACK)
    knob_x = int(lx + w * 0.55 - 2)
    cv.dot(knob_x, int((y0 + y1) / 2 + 1), YELLOW)
    cv.rect(x0, y1, x1, y1, BLACK)


def glyph_afslut():
    cv = Canvas(28, 29)
    cv.rect(1, 27, 26, 27, GREY)                          # floor line
    doorway(cv, 6, 9, 21, 27)
    # green lamp above the door
    cv.rect(12, 6, 15, 8, BLACK)
    lamp = cv.m_ellipse(13.5, 4.0, 5.0, 3.6) & cv.m_rect(0, 0, 27, 6)
    cv.shape(lamp, LIME, GREEN)
    cv.dot(11, 2, WHITE)
    cv.dot(12, 2, WHITE)
    return cv


# ---------------------------------------------------------------------------
# Button pictures (18 x 18 unless stated)

K = 18


def kind_ok():
    cv = Canvas(K, K)
    m = cv.m_stroke([(3, 9.5), (7, 13.5), (15, 4.5)], 3.8)
    cv.shape(m, LIME, GREEN)
    return cv


def kind_no():
    cv = Canvas(K, K)
    ring = cv.m_ellipse(9, 9, 8, 8) - cv.m_ellipse(9, 9, 5.2, 5.2)
    bar = cv.m_stroke([(4.5, 4.5), (13.5, 13.5)], 3.2) & cv.m_ellipse(9, 9, 7, 7)
    cv.shape(ring | bar, RED, MAROON)
    return cv


def kind_cancel():
    cv = Canvas(K, K)
    m = cv.m_stroke([(4, 4), (14, 14)], 4.0) | cv.m_stroke([(14, 4), (4, 14)], 4.0)
    cv.shape(m, RED, MAROON)
    return cv


def circling_arrows(cv, cx, cy, r, width, head, fill, outline):
    m = set()
    for start in (200, 20):
        pts = arc(cx, cy, r, r, start, start + 125, 20)
        m |= cv.m_stroke(pts, width)
        a = math.radians(start + 125)
        tx, ty = cx + r * math.cos(a), cy + r * math.sin(a)
        # tangent (direction of travel) and outward normal
        dx, dy = -math.sin(a), math.cos(a)
        ox, oy = math.cos(a), math.sin(a)
        m |= cv.m_poly([(tx + ox * head - dx * 0.5, ty + oy * head - dy * 0.5),
                        (tx - ox * head - dx * 0.5, ty - oy * head - dy * 0.5),
                        (tx + dx * head * 1.1, ty + dy * head * 1.1)])
    cv.shape(m, fill, outline)


def kind_retry():
    cv = Canvas(K, K)
    circling_arrows(cv, 9, 9, 5.8, 2.6, 4.0, LIME, GREEN)
    return cv


def kind_ignore():
    cv = Canvas(K, K)
    fig = cv.m_ellipse(10.5, 2.8, 1.9, 1.9)
    fig |= cv.m_stroke([(10, 5.5), (8.5, 10.5)], 2.4)            # body
    fig |= cv.m_stroke([(8.5, 10.5), (11, 13), (11.5, 16.5)], 2.0)   # front leg
    fig |= cv.m_stroke([(8.5, 10.5), (6.5, 13.5), (3.5, 15.5)], 2.0)  # back leg
    fig |= cv.m_stroke([(9.8, 6.5), (12.5, 8.5), (14.5, 7.5)], 1.6)   # arm
    fig |= cv.m_stroke([(9.5, 6.5), (7, 8.5), (5.5, 10.5)], 1.6)      # arm
    cv.shape(fig, NAVY, None)
    cv.line(13, 16, 15, 16, GREY)
    cv.line(2, 16, 5, 16, GREY)
    return cv


def kind_all():
    cv = Canvas(K, K)
    for ox, oy in ((0, 0), (7, 4)):
        m = cv.m_stroke([(1.8 + ox, 6.8 + oy), (4.2 + ox, 9.5 + oy), (9.6 + ox, 2.2 + oy)], 2.8)
        cv.shape(m, LIME, GREEN)
    return cv


def kind_help():
    cv = Canvas(K, K)
    m = question_mask(cv, 9, 1, 16, 3.2)
    cv.shape(m, BLUE, NAVY)
    return cv


def glyph_printersetup():
    cv = Canvas(20, 20)
    printer(cv, 1, 0, 18, 13, 5)
    spanner(cv, 17.0, 16.5, 4.5, 16.5, 3.3, 2.4)
    return cv


def glyph_udskriv():
    cv = Canvas(16, 16)
    printer(cv, 0, 1, 16, 14, 6)
    return cv


def glyph_luk():
    cv = Canvas(20, 20)
    cv.rect(1, 19, 18, 19, GREY)                          # floor
    doorway(cv, 4, 6, 15, 18)
    # exit sign: a green plate with a white arrow
    cv.rect(5, 0, 14, 4, LIME, GREEN)
    cv.line(7, 2, 12, 2, WHITE)
    cv.dot(11, 1, WHITE)
    cv.dot(11, 3, WHITE)
    return cv


def make_glyphs():
    toolbar = {
        "glyph_begynd": (glyph_begynd, (27, 28)),
        "glyph_begyndigen": (glyph_begyndigen, (28, 28)),
        "glyph_lavopgave": (glyph_lavopgave, (30, 30)),
        "glyph_check": (glyph_check, (30, 29)),
        "glyph_vis": (glyph_vis, (30, 28)),
        "glyph_print": (glyph_print, (25, 25)),
        "glyph_indstil": (glyph_indstil, (28, 29)),
        "glyph_statistik": (glyph_statistik, (29, 29)),
        "glyph_help": (glyph_help, (27, 28)),
        "glyph_afslut": (glyph_afslut, (28, 29)),
        "glyph_luk": (glyph_luk, (20, 20)),
    }
    twins = {
        "kind_ok": kind_ok, "kind_no": kind_no, "kind_cancel": kind_cancel,
        "kind_retry": kind_retry, "kind_ignore": kind_ignore, "kind_all": kind_all,
        "kind_help": kind_help, "glyph_printersetup": glyph_printersetup,
        "glyph_udskriv": glyph_udskriv,
    }
    out = {}
    for name, (fn, size) in toolbar.items():
        cv = fn()
        assert (cv.w, cv.h) == size, name
        out[name] = cv
    for name, fn in twins.items():
        out[name] = with_twin(fn())
    for name, cv in out.items():
        if cv.px[cv.h - 1][0] != SILVER:
            raise SystemExit("%s: bottom-left pixel must be silver" % name)
        write("images/%s.bmp" % name, cv.bmp())


# ---------------------------------------------------------------------------
# Splash picture, lettered with a small stroke font.  Coordinates are in
# units of the capital height, baseline at y = 0, y pointing down.

XH = 0.68          # height of the small letters


def _bowl(cx, rx=0.26, ry=XH / 2):
    return [arc(cx, -ry, rx, ry, 0, 360, 36)]


FONT = {
    "R": (0.70, [[(0, 0), (0, -1), (0.32, -1)] + arc(0.32, -0.75, 0.27, 0.25, -90, 90, 14)
                 + [(0, -0.5)], [(0.27, -0.5), (0.62, 0)]]),
    "E": (0.58, [[(0.52, -1), (0, -1), (0, 0), (0.52, 0)], [(0, -0.52), (0.42, -0.52)]]),
    "u": (0.66, [[(0, -XH), (0, -0.26)] + arc(0.25, -0.26, 0.25, 0.26, 180, 0, 14)[1:],
                 [(0.50, -XH), (0.50, 0)]]),
    "n": (0.66, [[(0, -XH), (0, 0)], arc(0.25, -0.42, 0.25, 0.26, 180, 360, 14)
                 + [(0.50, 0)]]),
    "d": (0.66, _bowl(0.25) + [[(0.50, -1.0), (0.50, 0)]]),
    "a": (0.66, _bowl(0.25) + [[(0.50, -XH), (0.50, 0)]]),
    "g": (0.66, _bowl(0.25) + [[(0.50, -XH), (0.50, 0.08)] + arc(0.25, 0.08, 0.25, 0.22, 0, 160, 14)]),
    "p": (0.66, _bowl(0.25) + [[(0, -XH), (0, 0.30)]]),
    "o": (0.62, _bowl(0.25)),
    "e": (0.62, [[(0.0, -0.34), (0.5, -0.34)] + arc(0.25, -0.34, 0.25, 0.34, 0, -310, 30)[1:]]),
    "f": (0.42, [[(0.13, 0), (0.13, -0.78)] + arc(0.36, -0.78, 0.23, 0.22, 180, 300, 10),
                 [(0.0, -XH), (0.38, -XH)]]),
    "t": (0.42, [[(0.13, -0.90), (0.13, -0.16)] + arc(0.30, -0.16, 0.17, 0.16, 180, 90, 8)
                 + [(0.38, 0)], [(0.0, -XH), (0.36, -XH)]]),
    "l": (0.26, [[(0.0, -1.0), (0.0, 0)]]),
    "i": (0.26, [[(0.0, -XH), (0.0, 0)], [(0.0, -0.92)]]),
    "s": (0.54, [arc(0.21, -0.51, 0.21, 0.17, -25, -270, 18)
                 + arc(0.21, -0.17, 0.21, 0.17, -90, 155, 18)[1:]]),
    "k": (0.56, [[(0, -1.0), (0, 0)], [(0.46, -XH), (0, -0.24)], [(0.14, -0.37), (0.50, 0)]]),
    " ": (0.30, []),
}
GAP = 0.10         # space between letters, added to the stroke width


def text_strokes(text, height, weight):
    """Strokes of `text` in pixel units relative to the start of the
    baseline, and the advance width."""
    strokes = []
    x = 0.0
    for ch in text:
        adv, paths = FONT[ch]
        for path in paths:
            strokes.append([(x + weight / 2 + px * height, py * height) for px, py in path])
        x += adv * height + weight + GAP * height * 0.5
    return strokes, x - GAP * height * 0.5


def coverage(w, h, strokes, width, ox, oy, ss=4):
    """Anti-aliased coverage (0..1 per pixel) of thick strokes."""
    hits = bytearray(w * h * ss * ss)
    r = width / 2.0
    sw = w * ss
    for path in strokes:
        segs = list(zip(path, path[1:])) or [(path[0], path[0])]
        for (ax, ay), (bx, by) in segs:
            ax, ay, bx, by = ax + ox, ay + oy, bx + ox, by + oy
            y0 = max(0, int((min(ay, by) - r - 1) * ss))
            y1 = min(h * ss, int((max(ay, by) + r + 1) * ss) + 1)
            x0 = max(0, int((min(ax, bx) - r - 1) * ss))
            x1 = min(sw, int((max(ax, bx) + r + 1) * ss) + 1)
            for sy in range(y0, y1):
                fy = (sy + 0.5) / ss
                for sx in range(x0, x1):
                    if seg_dist((sx + 0.5) / ss, fy, ax, ay, bx, by) <= r:
                        hits[sy * sw + sx] = 1
    cov = [[0.0] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            n = 0
            for sy in range(ss):
                base = (y * ss + sy) * sw + x * ss
                n += sum(hits[base:base + ss])
            cov[y][x] = n / (ss * ss)
    return cov


def blend(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def make_splash():
    W, H = 270, 220
    img = []
    for y in range(H):
        t = y / (H - 1)
        row = []
        for x in range(W):
            # silver-grey, light in the upper left, darker toward the bottom
            s = 0.75 * t + 0.25 * (x / (W - 1))
            row.append(blend((236, 236, 240), (150, 152, 160), s))
        img.append(row)

    # the ball from the icon, above the title
    bn = 48
    ball = ball_rgba_smooth(bn, 4)
    bx, by = (W - bn) // 2, 22
    for y in range(bn):
        for x in range(bn):
            r, g, b, a = ball[y][x]
            if a:
                # soft shadow first, then the ball itself
                sx, sy = bx + x + 3, by + y + 3
                img[sy][sx] = blend(img[sy][sx], (70, 72, 90), 0.45 * a / 255)
    for y in range(bn):
        for x in range(bn):
            r, g, b, a = ball[y][x]
            if a:
                img[by + y][bx + x] = blend(img[by + y][bx + x], (r, g, b), a / 255)

    # title
    cap = 36.0
    weight = 7.5
    strokes, adv = text_strokes("Rundfang", cap, weight)
    ox = (W - adv) / 2.0
    base = 128.0
    shadow = coverage(W, H, strokes, weight, ox + 3.0, base + 3.0)
    body = coverage(W, H, strokes, weight, ox, base)
    for y in range(H):
        for x in range(W):
            if shadow[y][x]:
                img[y][x] = blend(img[y][x], (70, 72, 90), shadow[y][x] * 0.75)
            if body[y][x]:
                # deep blue, a shade lighter toward the top of the letters
                t = max(0.0, min(1.0, (y - (base - cap)) / (cap * 1.3)))
                blue = blend((40, 80, 235), (0, 20, 150), t)
                img[y][x] = blend(img[y][x], blue, body[y][x])

    # a thin rule under the title and the line of smaller text
    for x in range(70, W - 70):
        img[158][x] = blend(img[158][x], (90, 90, 110), 0.7)
        img[159][x] = blend(img[159][x], (255, 255, 255), 0.7)
    small = 11.0
    sweight = 1.45
    sstrokes, sadv = text_strokes("Et logisk kuglespil", small, sweight)
    scov = coverage(W, H, sstrokes, sweight, (W - sadv) / 2.0, 192.0)
    for y in range(H):
        for x in range(W):
            if scov[y][x]:
                img[y][x] = blend(img[y][x], (30, 30, 45), scov[y][x])

    # thin frame: a dark line with a light line just inside its top and left
    dark, light = (64, 64, 72), (255, 255, 255)
    for x in range(3, W - 3):
        img[3][x] = img[H - 4][x] = dark
    for y in range(3, H - 3):
        img[y][3] = img[y][W - 4] = dark
    for x in range(4, W - 4):
        img[4][x] = light
    for y in range(4, H - 4):
        img[y][4] = light

    pixels, palette = quantise(img)
    write("images/splash.bmp", bmp_bytes(W, H, pixels, 8, palette))


def quantise(img):
    """Reduce an RGB picture to 256 colours: the 16 standard colours first,
    then the most used colours (grouped in 4-level steps), each pixel mapped
    to its nearest palette entry."""
    rows = [[tuple(int(round(c)) for c in px) for px in row] for row in img]
    buckets = {}
    for row in rows:
        for px in row:
            key = (px[0] >> 2, px[1] >> 2, px[2] >> 2)
            b = buckets.setdefault(key, [0, 0, 0, 0])
            b[0] += px[0]
            b[1] += px[1]
            b[2] += px[2]
            b[3] += 1
    ranked = sorted(buckets.items(), key=lambda kv: (-kv[1][3], kv[0]))
    palette = list(PALETTE16)
    for key, (r, g, b, n) in ranked:
        if len(palette) == 256:
            break
        c = (int(round(r / n)), int(round(g / n)), int(round(b / n)))
        if c not in palette:
            palette.append(c)
    while len(palette) < 256:
        palette.append((0, 0, 0))
    cache = {}

    def nearest(px):
        if px not in cache:
            cache[px] = min(range(256), key=lambda i: (
                (palette[i][0] - px[0]) ** 2 * 3 + (palette[i][1] - px[1]) ** 2 * 4
                + (palette[i][2] - px[2]) ** 2 * 2, i))
        return cache[px]
    return [[nearest(px) for px in row] for row in rows], palette


# ---------------------------------------------------------------------------

def main():
    make_balls()
    make_icons()
    make_glyphs()
    make_splash()


if __name__ == "__main__":
    main()
