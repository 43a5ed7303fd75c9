"""Home-room decorations: backgrounds, emoticons, chat frames, the letters A-Z and pets, with
their button icons. The catalogue (catalogue.py) names them by the codes listed here.

Rule: each drawing is a function of its number only, so a code always shows the same picture.
"""
import math

from .floor import FLOOR
from .picture import Picture, Sheet
from .style import (PALETTE, colour, flat, heart_path, linear, line, nest, radial, shade, shape, size_of, star_path,
                    svg, tile, tint)

ICON = 128
BG = (540, 960)

# --- backgrounds -------------------------------------------------------------------------


def _window(x, y, w, h, sky):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="%s" stroke="%s" stroke-width="8"/>'
            '<path d="M%g %g V%g M%g %g H%g" stroke="%s" stroke-width="7"/>'
            % (x, y, w, h, sky, PALETTE["cream"], x + w / 2, y, y + h, x, y + h / 2, x + w, PALETTE["cream"]))


def _boards(top, c):
    """A wooden floor from the wall down, its boards running towards the viewer."""
    b = '<rect y="%d" width="540" height="%d" fill="%s"/>' % (top, 960 - top, c)
    b += "".join('<path d="M%d %d L%d 960" stroke="%s" stroke-width="3"/>' % (x, top, 270 + (x - 270) * 2.2, shade(c, 0.12))
                 for x in range(-30, 600, 60))
    b += "".join('<path d="M0 %d H540" stroke="%s" stroke-width="2" opacity="0.5"/>' % (y, shade(c, 0.1))
                 for y in (top + 40, top + 100, top + 180, top + 290))
    return b


def bg_bedroom():
    d = linear("wall", [(0, "blush"), (1, tint("blush", 0.3))])
    b = '<rect width="540" height="960" fill="url(#wall)"/>'
    b += "".join('<rect x="%d" y="0" width="18" height="%d" fill="%s" opacity="0.5"/>' % (x, FLOOR, tint("blush", 0.6))
                 for x in range(10, 540, 60))
    b += _window(170, 120, 200, 190, colour("sky"))
    b += '<circle cx="320" cy="165" r="20" fill="%s"/>' % PALETTE["butter"]
    b += _clouds([(230, 250, 0.45)])
    b += '<path d="M150 110 Q210 190 170 330 L140 330 L140 110 Z M390 110 Q330 190 370 330 L400 330 L400 110 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (
        PALETTE["rose"], line(PALETTE["rose"]))
    b += '<rect x="130" y="100" width="280" height="12" rx="6" fill="%s"/>' % PALETTE["cocoa"]
    b += _boards(FLOOR, PALETTE["caramel"])
    b += '<rect x="0" y="%d" width="540" height="18" fill="%s"/>' % (FLOOR - 12, PALETTE["cream"])
    # a round rug where she stands
    b += '<ellipse cx="250" cy="600" rx="220" ry="64" fill="%s" stroke="%s" stroke-width="5"/>' % (
        PALETTE["lavender"], tint(PALETTE["lavender"], 0.5))
    b += '<ellipse cx="250" cy="600" rx="160" ry="42" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="14 10"/>' % PALETTE["white"]
    # a shelf with a plant and books
    b += '<rect x="30" y="330" width="120" height="12" rx="4" fill="%s"/>' % PALETTE["cream"]
    b += shape("M50 330 L58 296 L86 296 L94 330 Z", "coral", 3)
    b += '<circle cx="72" cy="284" r="19" fill="%s"/><circle cx="58" cy="292" r="12" fill="%s"/>' % (PALETTE["sage"], PALETTE["sage"])
    b += "".join(shape("M%d 330 V%d H%d V330 Z" % (x, 330 - hh, x + 12), c, 2)
                 for x, hh, c in ((104, 38, "cornflower"), (117, 32, "butter"), (130, 42, "mint")))
    # a bedside table with a lamp, on the floor at the right
    b += shape("M420 %d H530 V%d H420 Z" % (FLOOR - 70, FLOOR + 30), "cream", 4)
    b += '<rect x="432" y="%d" width="86" height="34" rx="6" fill="%s"/>' % (FLOOR - 50, tint(PALETTE["blush"], 0.3))
    b += '<circle cx="475" cy="%d" r="6" fill="%s"/>' % (FLOOR - 33, PALETTE["rose"])
    b += '<rect x="430" y="%d" width="10" height="30" fill="%s"/><rect x="510" y="%d" width="10" height="30" fill="%s"/>' % (
        FLOOR + 30, PALETTE["cocoa"], FLOOR + 30, PALETTE["cocoa"])
    b += '<path d="M475 %d V%d" stroke="%s" stroke-width="6"/>' % (FLOOR - 70, FLOOR - 120, PALETTE["stone"])
    b += shape("M450 %d L500 %d L490 %d L460 %d Z" % (FLOOR - 118, FLOOR - 118, FLOOR - 160, FLOOR - 160), "butter", 4)
    # a little armchair at the left
    b += shape("M20 %d Q20 %d 60 %d H110 Q150 %d 150 %d V%d H20 Z" % (
        FLOOR + 70, FLOOR - 40, FLOOR - 40, FLOOR - 40, FLOOR + 70, FLOOR + 70), "mint", 4)
    b += shape("M10 %d H160 V%d H10 Z" % (FLOOR + 20, FLOOR + 80), tint(PALETTE["mint"], 0.2), 4)
    return svg(*BG, b, defs=d)


def bg_garden():
    d = linear("sky", [(0, "sky"), (1, tint("sky", 0.6))])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    b += '<circle cx="430" cy="150" r="56" fill="%s"/><circle cx="430" cy="150" r="80" fill="%s" opacity="0.3"/>' % (
        PALETTE["butter"], PALETTE["butter"])
    b += _clouds([(120, 170, 1.0), (300, 260, 0.7)])
    b += '<path d="M0 %d Q150 %d 300 %d Q420 %d 540 %d V960 H0 Z" fill="%s"/>' % (
        FLOOR - 60, FLOOR - 120, FLOOR - 70, FLOOR - 110, FLOOR - 70, PALETTE["sage"])
    b += "".join('<rect x="%d" y="%d" width="22" height="110" rx="6" fill="%s" stroke="%s" stroke-width="3"/>' % (
        x, FLOOR - 90, PALETTE["white"], PALETTE["stone"]) for x in range(10, 540, 48))
    b += '<rect x="0" y="%d" width="540" height="14" fill="%s"/><rect x="0" y="%d" width="540" height="14" fill="%s"/>' % (
        FLOOR - 66, PALETTE["white"], FLOOR - 20, PALETTE["white"])
    # the lawn she stands on
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="%s"/>' % (FLOOR, FLOOR - 24, FLOOR, tint(PALETTE["sage"], 0.3))
    b += '<ellipse cx="250" cy="620" rx="200" ry="50" fill="%s" opacity="0.6"/>' % tint(PALETTE["sage"], 0.5)
    for i, (x, y) in enumerate([(40, 760), (150, 840), (250, 780), (350, 870), (460, 790), (500, 900), (110, 920),
                                (30, 520), (500, 540)]):
        c = ["rose", "butter", "lilac", "coral", "sky"][i % 5]
        b += '<path d="M%d %d V%d" stroke="%s" stroke-width="5"/>' % (x, y, y + 60, PALETTE["forest"])
        b += "".join('<circle cx="%.1f" cy="%.1f" r="13" fill="%s"/>' % (
            x + 14 * math.cos(a), y + 14 * math.sin(a), PALETTE[c]) for a in [k * math.pi * 0.4 for k in range(5)])
        b += '<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (x, y, PALETTE["honey"])
    return svg(*BG, b, defs=d)


def _clouds(spots):
    out = ""
    for x, y, s in spots:
        out += '<g transform="translate(%g %g) scale(%g)" fill="#ffffff" opacity="0.9">' % (x, y, s)
        out += '<ellipse cx="0" cy="0" rx="70" ry="30"/><circle cx="-25" cy="-18" r="30"/><circle cx="20" cy="-26" r="36"/></g>'
    return out


def bg_night():
    d = linear("sky", [(0, "navy"), (1, "plum")])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    for i in range(40):
        x, y = (i * 137) % 540, (i * 89) % 400
        b += '<circle cx="%d" cy="%d" r="%g" fill="#ffffff" opacity="%g"/>' % (x, y, 1.5 + (i % 3), 0.5 + 0.1 * (i % 5))
    b += flat(star_path(110, 160, 18, 8), "butter") + flat(star_path(380, 90, 12, 5), "butter")
    b += '<circle cx="400" cy="210" r="64" fill="%s"/><circle cx="428" cy="192" r="57" fill="url(#sky)"/>' % PALETTE["cream"]
    houses = [(0, 360, 120, "lilac"), (110, 330, 140, "lavender"), (240, 370, 110, "cornflower"), (340, 320, 120, "lilac"),
              (450, 360, 100, "lavender")]
    for x, y, w, c in houses:
        b += '<path d="M%d %d L%d %d L%d %d V%d H%d Z" fill="%s"/>' % (
            x, y, x + w / 2, y - 60, x + w, y, FLOOR, x, shade(PALETTE[c], 0.45))
        b += '<rect x="%d" y="%d" width="26" height="30" rx="4" fill="%s"/>' % (x + w / 2 - 13, y + 30, PALETTE["butter"])
    # the pavement she stands on, with lamplight on it
    b += '<rect y="%d" width="540" height="%d" fill="%s"/>' % (FLOOR, 960 - FLOOR, shade(PALETTE["plum"], 0.4))
    b += '<rect y="%d" width="540" height="14" fill="%s"/>' % (FLOOR - 6, shade(PALETTE["lilac"], 0.2))
    b += "".join('<path d="M%d %d L%d 960" stroke="%s" stroke-width="3" opacity="0.6"/>' % (x, FLOOR, 270 + (x - 270) * 2.2,
                 shade(PALETTE["plum"], 0.55)) for x in range(-30, 600, 90))
    b += '<ellipse cx="250" cy="610" rx="230" ry="80" fill="%s" opacity="0.35"/>' % PALETTE["lilac"]
    return svg(*BG, b, defs=d)


def bg_cafe():
    b = '<rect width="540" height="960" fill="%s"/>' % PALETTE["mint"]
    b += '<rect y="0" width="540" height="90" fill="%s"/>' % PALETTE["rose"]
    b += "".join('<path d="M%d 90 Q%d 130 %d 90 Z" fill="%s"/>' % (x, x + 30, x + 60, PALETTE["white"] if (x // 60) % 2 else PALETTE["blush"])
                 for x in range(0, 540, 60))
    for y in (230, 360):
        b += '<rect x="40" y="%d" width="460" height="14" rx="5" fill="%s"/>' % (y, PALETTE["cream"])
        for i, x in enumerate(range(70, 480, 82)):
            c = ["blush", "butter", "lavender", "peach", "sky"][(i + y // 100) % 5]
            b += shape("M%d %d L%d %d L%d %d L%d %d Z" % (x, y, x + 6, y - 34, x + 46, y - 34, x + 52, y), "caramel", 3)
            b += shape("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x + 2, y - 34, x + 4, y - 70, x + 26, y - 70, x + 48, y - 70, x + 50, y - 34), c, 3)
            b += '<circle cx="%d" cy="%d" r="7" fill="%s"/>' % (x + 26, y - 74, PALETTE["rose"])
    b += '<rect y="%d" width="540" height="%d" fill="%s"/>' % (FLOOR, 960 - FLOOR, PALETTE["cream"])
    for r in range(10):
        for k in range(10):
            if (r + k) % 2:
                b += '<rect x="%d" y="%d" width="54" height="54" fill="%s"/>' % (k * 54, FLOOR + r * 54, PALETTE["blush"])
    b += '<rect y="%d" width="540" height="16" fill="%s"/>' % (FLOOR - 10, PALETTE["rose"])
    return svg(*BG, b)


def bg_seaside():
    d = linear("sky", [(0, tint("cornflower", 0.3)), (1, tint("sky", 0.6))]) + linear("sea", [(0, "teal"), (1, "sky")])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    b += '<circle cx="120" cy="160" r="56" fill="%s"/>' % PALETTE["butter"]
    b += _clouds([(380, 140, 0.9), (260, 230, 0.6)])
    b += '<rect y="290" width="540" height="%d" fill="url(#sea)"/>' % (FLOOR - 270)
    b += "".join('<path d="M%d %d q20 -12 40 0" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.7"/>' % (x, y)
                 for x, y in ((40, 320), (200, 350), (360, 315), (440, 390), (110, 400)))
    # the sand she stands on
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="%s"/>' % (FLOOR, FLOOR - 40, FLOOR, PALETTE["peach"])
    b += '<path d="M0 %d Q270 %d 540 %d" stroke="#ffffff" stroke-width="10" fill="none" opacity="0.8"/>' % (
        FLOOR + 8, FLOOR - 30, FLOOR + 8)
    b += shape("M60 860 l20 -40 l20 40 q-20 12 -40 0 Z", "coral", 3)
    b += flat(star_path(460, 760, 28, 12), "coral") + flat(star_path(300, 900, 18, 8), "honey")
    b += flat(star_path(40, 560, 16, 7), "honey")
    return svg(*BG, b, defs=d)


def _pine(x, y, s, c):
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x - 6 * s, y, 12 * s, 30 * s, PALETTE["cocoa"]) +
            "".join('<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (
                x - w * s, y - k * 34 * s, x, y - k * 34 * s - 70 * s, x + w * s, y - k * 34 * s, c)
                for k, w in ((0, 50), (1, 40), (2, 30))))


def bg_snow():
    d = linear("sky", [(0, "lavender"), (1, tint("sky", 0.5))])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    b += '<path d="M0 330 L130 170 L250 330 L360 150 L540 350 V960 H0 Z" fill="%s"/>' % tint(PALETTE["lilac"], 0.4)
    b += '<path d="M110 196 L130 170 L150 196 Z M340 176 L360 150 L382 176 Z" fill="#ffffff"/>'
    # the snow she stands on
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="#ffffff"/>' % (FLOOR, FLOOR - 50, FLOOR)
    for x, y, s in ((50, FLOOR - 10, 1.0), (490, FLOOR, 1.1)):
        b += _pine(x, y, s, PALETTE["forest"])
    b += shape("M330 %d L410 %d L490 %d Z" % (FLOOR - 90, FLOOR - 150, FLOOR - 90), "berry", 4)
    b += shape("M346 %d H474 V%d H346 Z" % (FLOOR - 90, FLOOR - 6), "caramel", 4)
    b += '<rect x="396" y="%d" width="34" height="50" rx="6" fill="%s"/>' % (FLOOR - 56, shade(PALETTE["caramel"], 0.3))
    b += '<rect x="356" y="%d" width="28" height="26" rx="4" fill="%s"/>' % (FLOOR - 76, PALETTE["butter"])
    b += '<ellipse cx="250" cy="620" rx="210" ry="60" fill="%s" opacity="0.5"/>' % tint(PALETTE["sky"], 0.5)
    for i in range(60):
        b += '<circle cx="%d" cy="%d" r="%g" fill="#ffffff" opacity="0.85"/>' % ((i * 97) % 540, (i * 151) % 900, 2 + i % 4)
    return svg(*BG, b, defs=d)


def bg_sakura():
    d = linear("sky", [(0, tint("blush", 0.4)), (1, "cream")])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    for tx, ty in ((80, 250), (460, 220)):
        b += '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="22" fill="none" stroke-linecap="round"/>' % (
            tx, FLOOR + 10, tx + 10, ty + 90, tx - 10, ty, PALETTE["cocoa"])
        for k in range(9):
            a = k * 0.7
            b += '<circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>' % (
                tx + 80 * math.cos(a) * (0.5 + 0.1 * (k % 3)), ty - 40 + 60 * math.sin(a) * 0.8, 46 + 6 * (k % 3),
                PALETTE["blush"] if k % 2 else tint(PALETTE["rose"], 0.35))
    # the lawn and the path she stands on
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="%s"/>' % (FLOOR, FLOOR - 40, FLOOR, tint(PALETTE["sage"], 0.35))
    b += '<path d="M120 960 Q200 640 240 %d L300 %d Q340 640 440 960 Z" fill="%s"/>' % (
        FLOOR - 26, FLOOR - 26, tint(PALETTE["stone"], 0.4))
    for i in range(30):
        x, y = (i * 71) % 540, 100 + (i * 113) % 800
        b += '<ellipse cx="%d" cy="%d" rx="7" ry="4" fill="%s" transform="rotate(%d %d %d)"/>' % (
            x, y, PALETTE["rose"] if i % 3 else PALETTE["blush"], (i * 37) % 180, x, y)
    return svg(*BG, b, defs=d)


def bg_rainbow():
    d = linear("sky", [(0, tint("lavender", 0.2)), (1, tint("blush", 0.5))])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    for k, c in enumerate(("rose", "coral", "butter", "mint", "sky", "lilac")):
        r = 260 - k * 30
        b += '<path d="M%d %d A%d %d 0 0 1 %d %d" stroke="%s" stroke-width="32" fill="none"/>' % (
            270 - r, FLOOR, r, r, 270 + r, FLOOR, PALETTE[c])
    b += _clouds([(60, FLOOR - 20, 1.3), (480, FLOOR - 20, 1.3), (270, 130, 0.8)])
    # the cloud floor she stands on
    b += '<path d="M0 %d Q135 %d 270 %d Q405 %d 540 %d V960 H0 Z" fill="#ffffff"/>' % (
        FLOOR, FLOOR - 40, FLOOR, FLOOR - 40, FLOOR)
    b += '<path d="M0 %d Q135 %d 270 %d Q405 %d 540 %d V960 H0 Z" fill="%s"/>' % (
        FLOOR + 260, FLOOR + 210, FLOOR + 260, FLOOR + 210, FLOOR + 260, tint(PALETTE["lavender"], 0.6))
    for i in range(12):
        b += flat(star_path((i * 97) % 540, 40 + (i * 61) % 220, 10, 4), "butter")
    return svg(*BG, b, defs=d)


BACKGROUNDS = [("Pink bedroom", bg_bedroom), ("Garden", bg_garden), ("Starry night", bg_night),
               ("Candy cafe", bg_cafe), ("Seaside", bg_seaside), ("Snowy cabin", bg_snow),
               ("Sakura park", bg_sakura), ("Rainbow clouds", bg_rainbow)]

# --- emoticons ---------------------------------------------------------------------------


def _face_base():
    return ('<circle cx="64" cy="64" r="54" fill="url(#face)" stroke="%s" stroke-width="5"/>' % line(PALETTE["honey"]))


def _eye(x, y, kind):
    ink = PALETTE["charcoal"]
    if kind == "dot":
        return '<ellipse cx="%d" cy="%d" rx="7" ry="10" fill="%s"/><circle cx="%d" cy="%d" r="3" fill="#fff"/>' % (x, y, ink, x + 2, y - 3)
    if kind == "happy":
        return '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % (
            x - 10, y + 3, x, y - 10, x + 10, y + 3, ink)
    if kind == "heart":
        return flat(heart_path(x, y, 11), "rose")
    if kind == "star":
        return flat(star_path(x, y, 13, 6), "honey", extra='stroke="%s" stroke-width="2"' % line(PALETTE["honey"]))
    if kind == "closed":
        return '<path d="M%d %d H%d" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (x - 10, y, x + 10, ink)
    if kind == "wide":
        return '<circle cx="%d" cy="%d" r="11" fill="#fff" stroke="%s" stroke-width="3"/><circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, ink, x, y, ink)
    raise ValueError(kind)


def _mouth(kind):
    ink = PALETTE["charcoal"]
    if kind == "smile":
        return '<path d="M42 78 Q64 100 86 78" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % ink
    if kind == "grin":
        return shape("M38 74 H90 Q88 104 64 104 Q40 104 38 74 Z", "rose", 4) + '<path d="M40 76 H88 V82 H40 Z" fill="#fff"/>'
    if kind == "o":
        return '<ellipse cx="64" cy="88" rx="10" ry="13" fill="%s"/>' % shade(PALETTE["rose"], 0.4)
    if kind == "tongue":
        return ('<path d="M44 80 Q64 96 84 80" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % ink +
                shape("M60 86 Q60 104 70 104 Q80 104 78 86 Z", "rose", 3))
    if kind == "kiss":
        return flat(heart_path(66, 84, 9), "rose")
    if kind == "flat":
        return '<path d="M48 86 Q64 80 80 86" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % ink
    raise ValueError(kind)


def _blush():
    return '<ellipse cx="32" cy="76" rx="10" ry="6" fill="%s" opacity="0.7"/><ellipse cx="96" cy="76" rx="10" ry="6" fill="%s" opacity="0.7"/>' % (
        PALETTE["rose"], PALETTE["rose"])


EMOTICONS = [  # (name, eyes, mouth, extra)
    ("Smile", "dot", "smile", ""), ("Laugh", "happy", "grin", ""), ("In love", "heart", "smile", "blush"),
    ("Starstruck", "star", "grin", ""), ("Wink", "wink", "tongue", ""), ("Surprised", "wide", "o", ""),
    ("Cool", "shades", "smile", ""), ("Kiss", "closed", "kiss", "blush"), ("Shy", "happy", "flat", "blush"),
    ("Sleepy", "closed", "o", "zz"),
]


def emoticon(n):
    name, eyes, mouth, extra = EMOTICONS[n - 1]
    d = radial("face", [(0, "butter", 1), (0.8, "honey", 1), (1, shade("honey", 0.1), 1)], cx=0.4, cy=0.35, r=0.7)
    b = _face_base()
    if eyes == "wink":
        b += _eye(44, 54, "dot") + _eye(84, 54, "happy")
    elif eyes == "shades":
        b += shape("M22 46 H106 L100 66 Q86 74 72 64 L64 54 L56 64 Q42 74 28 66 Z", "charcoal", 3)
        b += '<path d="M32 52 L44 52" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
    else:
        b += _eye(44, 54, eyes) + _eye(84, 54, eyes)
    if "blush" in extra:
        b += _blush()
    b += _mouth(mouth)
    if extra == "zz":
        b += '<text x="98" y="34" font-family="DejaVu Sans" font-weight="bold" font-size="26" fill="%s">z</text>' % PALETTE["cornflower"]
    b += '<ellipse cx="44" cy="28" rx="14" ry="7" fill="#fff" opacity="0.55"/>'
    return svg(ICON, ICON, b, defs=d)


# --- chat frames -------------------------------------------------------------------------

FRAME = (256, 192)


def chat_frame(n):
    c = ["blush", "sky", "mint", "lavender", "butter", "peach", "white"][n - 1]
    fill, ln = colour(c), line(colour(c))
    sw = 7
    if n == 1:  # rounded bubble with a tail
        d = "M30 20 H226 Q244 20 244 38 V126 Q244 144 226 144 H96 L60 178 L68 144 H30 Q12 144 12 126 V38 Q12 20 30 20 Z"
        body = '<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (d, fill, ln, sw)
    elif n == 2:  # cloud
        body = "".join('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="%d"/>' % (x, y, r, fill, ln, sw)
                       for x, y, r in ((70, 80, 50), (128, 62, 56), (190, 82, 48), (100, 118, 40), (160, 118, 42)))
        body += "".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r - 4, fill)
                        for x, y, r in ((70, 80, 50), (128, 62, 56), (190, 82, 48), (100, 118, 40), (160, 118, 42)))
        body += '<rect x="60" y="60" width="140" height="80" fill="%s"/>' % fill
        body += "".join('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="5"/>' % (x, y, r, fill, ln)
                        for x, y, r in ((48, 160, 12), (30, 180, 7)))
    elif n == 3:  # heart
        body = '<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (
            heart_path(128, 92, 80), fill, ln, sw)
    elif n == 4:  # scalloped frame
        pts = []
        for i in range(24):
            a = 2 * math.pi * i / 24
            pts.append((128 + 112 * math.cos(a), 88 + 70 * math.sin(a)))
        body = "".join('<circle cx="%.1f" cy="%.1f" r="20" fill="%s" stroke="%s" stroke-width="%d"/>' % (x, y, fill, ln, sw) for x, y in pts)
        body += '<ellipse cx="128" cy="88" rx="112" ry="70" fill="%s"/>' % fill
        body += '<path d="M70 150 L50 186 L100 156 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (fill, ln)
    elif n == 5:  # star burst
        body = '<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round" transform="translate(0 6) scale(1 0.78) translate(0 16)"/>' % (
            star_path(128, 112, 120, 86, points=12), fill, ln, sw)
    elif n == 6:  # note card with a tape
        body = '<rect x="20" y="26" width="216" height="140" rx="10" fill="%s" stroke="%s" stroke-width="%d" transform="rotate(-3 128 96)"/>' % (fill, ln, sw)
        body += "".join('<path d="M44 %d H212" stroke="%s" stroke-width="3" opacity="0.5" transform="rotate(-3 128 96)"/>' % (y, PALETTE["coral"]) for y in (76, 106, 136))
        body += '<rect x="98" y="12" width="60" height="26" fill="%s" opacity="0.8" transform="rotate(4 128 25)"/>' % PALETTE["mint"]
    else:  # thought bubble
        body = '<ellipse cx="136" cy="80" rx="110" ry="64" fill="%s" stroke="%s" stroke-width="%d"/>' % (fill, ln, sw)
        body += "".join('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="5"/>' % (x, y, r, fill, ln)
                        for x, y, r in ((56, 156, 14), (32, 178, 8)))
    body += '<ellipse cx="80" cy="44" rx="26" ry="8" fill="#fff" opacity="0.6"/>'
    return svg(FRAME[0], FRAME[1], body)


CHAT_FRAMES = ["Sweet bubble", "Cloud", "Heart", "Lace", "Star burst", "Note card", "Daydream"]

# --- letters -----------------------------------------------------------------------------

LETTER_COLOURS = ["rose", "coral", "honey", "sage", "teal", "cornflower", "lilac", "berry"]


def letter(n):
    ch = chr(ord("A") + n - 1)
    c = colour(LETTER_COLOURS[(n - 1) % len(LETTER_COLOURS)])
    d = linear("lg", [(0, tint(c, 0.35)), (1, c)])
    text = ('<text x="64" y="{y}" font-family="DejaVu Sans" font-weight="bold" font-size="104" text-anchor="middle" '
            '{attr}>%s</text>' % ch)
    b = text.format(y=106, attr='fill="%s" stroke="%s" stroke-width="14" stroke-linejoin="round"' % (line(c), line(c)))
    b += text.format(y=102, attr='fill="url(#lg)" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"')
    b += flat(star_path(104, 26, 10, 4), "white", 0.9)
    return svg(ICON, ICON, b, defs=d)


# --- pets --------------------------------------------------------------------------------

PET = 256


def _pet_face(cx, cy, s=1.0, ink=None):
    ink = ink or PALETTE["charcoal"]
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/><ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="#fff"/><circle cx="%g" cy="%g" r="%g" fill="#fff"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.6"/><ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.6"/>'
            % (cx - 30 * s, cy, 9 * s, 12 * s, ink, cx + 30 * s, cy, 9 * s, 12 * s, ink,
               cx - 27 * s, cy - 4 * s, 3.5 * s, cx + 33 * s, cy - 4 * s, 3.5 * s,
               cx - 50 * s, cy + 20 * s, 12 * s, 7 * s, PALETTE["rose"], cx + 50 * s, cy + 20 * s, 12 * s, 7 * s, PALETTE["rose"]))


def pet(n):
    b = '<ellipse cx="128" cy="236" rx="80" ry="12" fill="%s" opacity="0.25"/>' % PALETTE["plum"]
    ink = PALETTE["charcoal"]
    if n == 1:  # cat
        c = "peach"
        b += shape("M60 230 Q50 150 128 150 Q206 150 196 230 Z", c)
        b += '<path d="M196 210 Q240 200 232 150" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % line(PALETTE[c])
        b += '<path d="M196 210 Q240 200 232 150" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % PALETTE[c]
        b += shape("M52 110 L60 40 L110 80 Z M204 110 L196 40 L146 80 Z", c)
        b += flat("M66 96 L68 56 L98 80 Z M190 96 L188 56 L158 80 Z", "blush")
        b += shape("M40 130 Q40 66 128 66 Q216 66 216 130 Q216 180 128 180 Q40 180 40 130 Z", c)
        b += "".join(flat("M%d 76 l6 20 l6 -20 Z" % x, shade(PALETTE[c], 0.15)) for x in (116, 128, 104))
        b += _pet_face(128, 128) + flat("M122 140 L134 140 L128 147 Z", "rose")
        b += '<path d="M118 152 Q128 160 128 150 Q128 160 138 152" stroke="%s" stroke-width="3" fill="none"/>' % ink
    elif n == 2:  # puppy
        c = "cream"
        b += shape("M62 232 Q54 156 128 156 Q202 156 194 232 Z", c)
        b += shape("M48 124 Q48 66 128 66 Q208 66 208 124 Q208 186 128 186 Q48 186 48 124 Z", c)
        b += shape("M56 84 Q20 90 30 160 Q50 168 66 130 Z M200 84 Q236 90 226 160 Q206 168 190 130 Z", "caramel")
        b += flat("M150 80 Q190 80 196 120 Q170 126 150 100 Z", "caramel", 0.8)
        b += _pet_face(128, 124) + '<ellipse cx="128" cy="146" rx="12" ry="9" fill="%s"/>' % ink
        b += shape("M120 160 Q128 180 136 160 Z", "rose", 2)
    elif n == 3:  # bunny
        c = "white"
        b += shape("M86 90 Q70 0 100 10 Q120 20 114 92 Z M170 90 Q186 0 156 10 Q136 20 142 92 Z", c)
        b += flat("M92 80 Q84 24 100 24 Q110 30 106 82 Z M164 80 Q172 24 156 24 Q146 30 150 82 Z", "blush")
        b += shape("M66 232 Q56 160 128 160 Q200 160 190 232 Z", c)
        b += shape("M52 140 Q52 84 128 84 Q204 84 204 140 Q204 192 128 192 Q52 192 52 140 Z", c)
        b += _pet_face(128, 138) + flat("M122 150 L134 150 L128 157 Z", "rose")
        b += '<path d="M128 157 V166" stroke="%s" stroke-width="3"/>' % ink
    elif n == 4:  # hamster
        c = "honey"
        b += shape("M38 160 Q38 70 128 70 Q218 70 218 160 Q218 230 128 230 Q38 230 38 160 Z", c)
        b += flat("M74 170 Q74 120 128 120 Q182 120 182 170 Q182 222 128 222 Q74 222 74 170 Z", "cream")
        b += shape("M60 90 Q50 60 74 62 Q90 66 86 84 Z M196 90 Q206 60 182 62 Q166 66 170 84 Z", c)
        b += _pet_face(128, 140) + '<ellipse cx="128" cy="156" rx="7" ry="5" fill="%s"/>' % PALETTE["rose"]
        b += shape("M106 200 Q116 184 126 200 Z M130 200 Q140 184 150 200 Z", "peach", 3)
    elif n == 5:  # chick
        c = "butter"
        b += shape("M54 150 Q54 70 128 70 Q202 70 202 150 Q202 226 128 226 Q54 226 54 150 Z", c)
        b += shape("M58 150 Q30 140 40 110 Q64 120 70 140 Z M198 150 Q226 140 216 110 Q192 120 186 140 Z", c)
        b += shape("M118 72 Q114 46 128 40 Q130 58 138 48 Q140 66 132 74 Z", c)
        b += _pet_face(128, 130) + shape("M114 146 L142 146 L128 164 Z", "honey", 3)
        b += shape("M100 226 l-8 14 h20 Z M156 226 l-8 14 h20 Z", "coral", 3)
    else:  # panda
        c = "white"
        b += shape("M62 232 Q54 160 128 160 Q202 160 194 232 Z", "charcoal")
        b += '<circle cx="70" cy="80" r="26" fill="%s"/><circle cx="186" cy="80" r="26" fill="%s"/>' % (ink, ink)
        b += shape("M44 136 Q44 76 128 76 Q212 76 212 136 Q212 196 128 196 Q44 196 44 136 Z", c)
        b += '<ellipse cx="96" cy="132" rx="20" ry="26" fill="%s" transform="rotate(25 96 132)"/>' % ink
        b += '<ellipse cx="160" cy="132" rx="20" ry="26" fill="%s" transform="rotate(-25 160 132)"/>' % ink
        b += '<circle cx="98" cy="128" r="6" fill="#fff"/><circle cx="158" cy="128" r="6" fill="#fff"/>'
        b += '<ellipse cx="128" cy="158" rx="10" ry="7" fill="%s"/>' % ink
        b += '<ellipse cx="80" cy="166" rx="12" ry="7" fill="%s" opacity="0.6"/><ellipse cx="176" cy="166" rx="12" ry="7" fill="%s" opacity="0.6"/>' % (
            PALETTE["rose"], PALETTE["rose"])
    return svg(PET, PET, b)


PETS = ["Kitty", "Puppy", "Bunny", "Hamster", "Chick", "Panda"]

# --- everything --------------------------------------------------------------------------


def code(kind, n):
    return "%s_%05d" % (kind, n)


def _icon_of(svg_text, size, hue, scale=1.0):
    """An icon: the picture shrunk onto the house tile."""
    w, h = size_of(svg_text)
    k = size * 0.78 * scale / max(w, h)
    return svg(size, size, tile(size, hue) + nest(svg_text, (size - w * k) / 2, (size - h * k) / 2, w * k, h * k))


def _background_icon(svg_text):
    """A background's icon: the middle of the picture in a rounded window."""
    inner = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    clip = '<clipPath id="c"><rect x="8" y="8" width="112" height="112" rx="20"/></clipPath>'
    body = ('<g clip-path="url(#c)"><svg x="8" y="8" width="112" height="112" viewBox="60 300 420 420" '
            'preserveAspectRatio="xMidYMid slice">%s</svg></g>' % inner)
    body += '<rect x="8" y="8" width="112" height="112" rx="20" fill="none" stroke="%s" stroke-width="5"/>' % PALETTE["white"]
    return svg(ICON, ICON, body, defs=clip)


def pictures():
    out = []
    for n, (_, draw) in enumerate(BACKGROUNDS, 1):
        text = draw()
        out.append(Picture("sprites/items/background/%s.png" % code("Background", n), text))
        out.append(Picture("sprites/icons/items/%s.png" % code("Background", n), _background_icon(text)))
    cells = []
    for n in range(1, len(EMOTICONS) + 1):
        text = emoticon(n)
        cells.append((code("Emoticon", n), text, ICON, ICON))
        out.append(Picture("sprites/icons/items/%s.png" % code("Emoticon", n), _icon_of(text, ICON, PALETTE["butter"])))
    out.append(Sheet("sprites/items/emoticons.png", cells))
    for n in range(1, len(CHAT_FRAMES) + 1):
        text = chat_frame(n)
        out.append(Picture("sprites/items/chatFrame/%s.png" % code("ChatFrame", n), text))
        out.append(Picture("sprites/icons/items/%s.png" % code("ChatFrame", n), _icon_of(text, ICON, PALETTE["lavender"])))
    cells = []
    for n in range(1, 27):
        text = letter(n)
        cells.append((code("Alphabet", n), text, ICON, ICON))
        out.append(Picture("sprites/icons/items/%s.png" % code("Alphabet", n), _icon_of(text, ICON, PALETTE["cream"], 1.1)))
    out.append(Sheet("sprites/items/alphabet.png", cells))
    for n in range(1, len(PETS) + 1):
        text = pet(n)
        out.append(Picture("sprites/items/pet/%s.png" % code("Pet", n), text))
        out.append(Picture("sprites/icons/items/%s.png" % code("Pet", n), _icon_of(text, ICON, PALETTE["mint"])))
    return out
