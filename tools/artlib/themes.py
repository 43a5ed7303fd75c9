"""The five show themes: each is one portrait scene (the stage backdrop, 540x960: half the
reference resolution, scaled up by the stage), from which the popup art (a landscape crop)
and the theme tile (a square crop in a frame) are cut, so all three always agree.

Rule: the doll stands on the floor in the middle of the stage (artlib.floor): keep the centre calm.
"""
import math

from .floor import FLOOR
from .picture import Picture
from .style import PALETTE, colour, flat, heart_path, linear, line, radial, shade, shape, star_path, svg, tint

W, H = 540, 960


def _clouds(spots):
    out = ""
    for x, y, s in spots:
        out += '<g transform="translate(%g %g) scale(%g)" fill="#ffffff" opacity="0.92">' % (x, y, s)
        out += '<ellipse cx="0" cy="0" rx="70" ry="28"/><circle cx="-26" cy="-16" r="28"/><circle cx="22" cy="-24" r="34"/></g>'
    return out


def school():
    d = linear("wall", [(0, tint("butter", 0.55)), (1, tint("peach", 0.4))])
    b = '<rect width="540" height="960" fill="url(#wall)"/>'
    # blackboard
    b += '<rect x="90" y="110" width="360" height="200" rx="10" fill="%s" stroke="%s" stroke-width="14"/>' % (
        shade(PALETTE["forest"], 0.2), PALETTE["caramel"])
    b += '<text x="125" y="180" font-family="DejaVu Sans" font-size="40" fill="#ffffff" opacity="0.85">A B C</text>'
    b += '<text x="290" y="270" font-family="DejaVu Sans" font-size="36" fill="#ffffff" opacity="0.75">1+2=3</text>'
    b += flat(star_path(400, 160, 18, 8), "butter", 0.9)
    b += '<rect x="130" y="302" width="60" height="10" rx="3" fill="#ffffff"/>'
    # windows left and right
    for x in (-40, 470):
        b += '<rect x="%d" y="110" width="110" height="260" rx="8" fill="%s" stroke="#ffffff" stroke-width="10"/>' % (x, PALETTE["sky"])
        b += '<path d="M%d 240 H%d" stroke="#ffffff" stroke-width="8"/>' % (x, x + 110)
    # clock and pennants
    b += '<circle cx="270" cy="66" r="30" fill="#ffffff" stroke="%s" stroke-width="6"/>' % PALETTE["coral"]
    b += '<path d="M270 66 V48 M270 66 L284 73" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % PALETTE["charcoal"]
    for i, x in enumerate(range(20, 540, 50)):
        c = ["rose", "sky", "butter", "mint"][i % 4]
        b += '<path d="M%d 14 L%d 14 L%d 48 Z" fill="%s"/>' % (x, x + 44, x + 22, PALETTE[c])
    b += '<path d="M0 14 H540" stroke="%s" stroke-width="3"/>' % PALETTE["cocoa"]
    # the floor she stands on, and desks at the sides
    b += '<rect y="%d" width="540" height="%d" fill="%s"/>' % (FLOOR, 960 - FLOOR, tint(PALETTE["caramel"], 0.35))
    b += "".join('<path d="M%d %d L%d 960" stroke="%s" stroke-width="3"/>' % (x, FLOOR, 270 + (x - 270) * 2.2, tint(PALETTE["caramel"], 0.1))
                 for x in range(-30, 600, 60))
    b += '<rect y="%d" width="540" height="16" fill="%s"/>' % (FLOOR - 12, PALETTE["cream"])
    for x in (-30, 440):
        y = FLOOR + 40
        b += shape("M%d %d H%d V%d H%d Z" % (x, y, x + 130, y + 20, x), "caramel", 4)
        b += '<rect x="%d" y="%d" width="12" height="90" fill="%s"/><rect x="%d" y="%d" width="12" height="90" fill="%s"/>' % (
            x + 10, y + 20, PALETTE["stone"], x + 108, y + 20, PALETTE["stone"])
        b += shape("M%d %d h40 v20 h-40 Z" % (x + 30, y - 20), "rose", 3) + shape("M%d %d h34 v16 h-34 Z" % (x + 76, y - 16), "cornflower", 3)
    return svg(W, H, b, defs=d)


def beach():
    d = linear("sky", [(0, tint("cornflower", 0.25)), (1, tint("sky", 0.55))]) + linear("sea", [(0, "teal"), (1, tint("sky", 0.2))])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    b += '<circle cx="400" cy="130" r="58" fill="%s"/><circle cx="400" cy="130" r="88" fill="%s" opacity="0.25"/>' % (
        PALETTE["butter"], PALETTE["butter"])
    b += _clouds([(110, 110, 0.9), (250, 200, 0.6)])
    b += '<rect y="280" width="540" height="%d" fill="url(#sea)"/>' % (FLOOR - 250)
    b += "".join('<path d="M%d %d q22 -12 44 0" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.75"/>' % (x, y)
                 for x, y in ((30, 320), (190, 350), (380, 310), (450, 390), (90, 400), (300, 410)))
    b += '<path d="M320 280 l30 -60 l30 60 Z" fill="#ffffff" opacity="0.9"/><path d="M310 280 h80 l-10 12 h-60 Z" fill="%s"/>' % PALETTE["coral"]
    # the sand she stands on
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="%s"/>' % (FLOOR, FLOOR - 44, FLOOR, PALETTE["peach"])
    b += '<path d="M0 %d Q270 %d 540 %d" stroke="#ffffff" stroke-width="12" fill="none" opacity="0.85"/>' % (
        FLOOR + 8, FLOOR - 34, FLOOR + 8)
    # palm tree
    b += '<path d="M50 %d Q70 %d 30 %d" stroke="%s" stroke-width="26" fill="none" stroke-linecap="round"/>' % (
        FLOOR + 120, FLOOR - 80, FLOOR - 250, PALETTE["caramel"])
    top = FLOOR - 250
    for a in (-160, -120, -60, -20, 20):
        r = math.radians(a)
        b += '<path d="M30 %d Q%.0f %.0f %.0f %.0f" stroke="%s" stroke-width="22" fill="none" stroke-linecap="round"/>' % (
            top, 30 + 70 * math.cos(r), top + 70 * math.sin(r) - 30, 30 + 140 * math.cos(r), top + 140 * math.sin(r) + 20, PALETTE["sage"])
    # umbrella and ball
    b += '<path d="M490 %d L460 %d" stroke="%s" stroke-width="8"/>' % (FLOOR + 150, FLOOR - 60, PALETTE["cream"])
    b += '<path d="M370 %d Q460 %d 560 %d Z" fill="%s" stroke="%s" stroke-width="4"/>' % (
        FLOOR - 30, FLOOR - 150, FLOOR - 70, PALETTE["rose"], line(PALETTE["rose"]))
    b += '<path d="M430 %d Q460 %d 490 %d Z" fill="#ffffff"/>' % (FLOOR - 50, FLOOR - 120, FLOOR - 60)
    b += '<circle cx="90" cy="%d" r="34" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (FLOOR + 200, PALETTE["cornflower"])
    b += '<path d="M56 %d Q90 %d 124 %d M90 %d Q74 %d 90 %d" stroke="%s" stroke-width="8" fill="none"/>' % (
        FLOOR + 200, FLOOR + 170, FLOOR + 200, FLOOR + 166, FLOOR + 200, FLOOR + 234, PALETTE["coral"])
    b += flat(star_path(450, 800, 24, 10), "coral")
    return svg(W, H, b, defs=d)


def _pine(x, y, s, c):
    out = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x - 7 * s, y, 14 * s, 40 * s, PALETTE["cocoa"])
    for k, w in ((0, 56), (1, 46), (2, 34)):
        out += '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (
            x - w * s, y - k * 38 * s, x, y - k * 38 * s - 80 * s, x + w * s, y - k * 38 * s, c)
    return out


def camping():
    d = linear("sky", [(0, "navy"), (0.6, "plum"), (1, tint("coral", 0.2))]) + radial("glow", [(0, "honey", 0.8), (1, "honey", 0)])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    for i in range(36):
        b += '<circle cx="%d" cy="%d" r="%g" fill="#ffffff" opacity="%g"/>' % ((i * 131) % 540, (i * 71) % 300, 1.5 + i % 3, 0.5 + 0.1 * (i % 5))
    b += '<circle cx="110" cy="110" r="42" fill="%s"/>' % PALETTE["cream"]
    b += '<path d="M0 370 L120 250 L220 350 L330 230 L450 340 L540 290 V960 H0 Z" fill="%s"/>' % shade(PALETTE["lilac"], 0.45)
    for x, y, s in ((40, 410, 1.1), (150, 400, 0.8), (420, 410, 1.2), (510, 430, 0.9), (330, 395, 0.7)):
        b += _pine(x, y, s, shade(PALETTE["forest"], 0.25))
    # the meadow she stands on
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="%s"/>' % (FLOOR, FLOOR - 30, FLOOR, shade(PALETTE["sage"], 0.35))
    b += '<path d="M0 %d Q270 %d 540 %d V960 H0 Z" fill="%s"/>' % (FLOOR + 170, FLOOR + 130, FLOOR + 170, shade(PALETTE["sage"], 0.15))
    # tent
    y = FLOOR + 40
    b += shape("M370 %d L450 %d L530 %d Z" % (y, y - 130, y), "coral", 5)
    b += shape("M436 %d L450 %d L464 %d Z" % (y, y - 60, y), "butter", 3)
    b += '<path d="M450 %d V%d" stroke="%s" stroke-width="5"/>' % (y - 130, y - 150, PALETTE["cream"])
    # campfire
    y = FLOOR + 250
    b += '<circle cx="90" cy="%d" r="110" fill="url(#glow)"/>' % y
    b += shape("M40 %d L140 %d L144 %d L44 %d Z" % (y + 30, y + 10, y + 26, y + 46), "cocoa", 3)
    b += shape("M40 %d L140 %d L136 %d L36 %d Z" % (y + 10, y + 30, y + 46, y + 26), "caramel", 3)
    b += shape("M64 %d Q60 %d 90 %d Q92 %d 110 %d Q120 %d 114 %d Z" % (y + 20, y - 30, y - 70, y - 30, y - 40, y - 10, y + 20), "coral", 3)
    b += flat("M78 %d Q76 %d 92 %d Q98 %d 104 %d Z" % (y + 18, y - 10, y - 30, y - 4, y + 18), "butter")
    b += "".join('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x, yy, PALETTE["butter"]) for x, yy in ((76, y - 100), (110, y - 120), (92, y - 150)))
    return svg(W, H, b, defs=d)


def concert():
    d = (linear("back", [(0, shade("plum", 0.5)), (1, "plum")]) +
         linear("beam", [(0, "#ffffff"), (1, "lilac")]) + radial("spot", [(0, "white", 0.45), (1, "white", 0)]))
    b = '<rect width="540" height="960" fill="url(#back)"/>'
    for x, c, a in ((60, "rose", 20), (270, "butter", 0), (480, "sky", -20)):
        b += '<path d="M%d 0 L%d 0 L%d 640 L%d 640 Z" fill="%s" opacity="0.28" transform="rotate(%d %d 0)"/>' % (
            x - 20, x + 20, x + 130, x - 130, PALETTE[c], a, x)
    b += "".join('<circle cx="%d" cy="40" r="20" fill="%s" stroke="%s" stroke-width="5"/>' % (x, PALETTE[c], PALETTE["charcoal"])
                 for x, c in ((60, "rose"), (270, "butter"), (480, "sky")))
    b += '<rect y="20" width="540" height="10" fill="%s"/>' % PALETTE["charcoal"]
    # the stage sign
    b += '<rect x="150" y="100" width="240" height="80" rx="40" fill="%s" stroke="%s" stroke-width="6"/>' % (
        PALETTE["berry"], PALETTE["butter"])
    b += "".join('<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, PALETTE["butter"])
                 for x in range(176, 380, 26) for y in (112, 168))
    b += '<path d="%s" fill="%s"/>' % (star_path(270, 140, 28, 12), PALETTE["butter"])
    # speakers standing on the stage
    for x in (10, 430):
        b += '<rect x="%d" y="%d" width="100" height="200" rx="12" fill="%s" stroke="%s" stroke-width="5"/>' % (
            x, FLOOR - 180, PALETTE["charcoal"], PALETTE["ink"])
        b += '<circle cx="%d" cy="%d" r="26" fill="%s"/><circle cx="%d" cy="%d" r="36" fill="%s"/>' % (
            x + 50, FLOOR - 120, PALETTE["ink"], x + 50, FLOOR - 35, PALETTE["ink"])
    # the stage floor she stands on, lit where she stands
    b += '<rect y="%d" width="540" height="%d" fill="%s"/>' % (FLOOR, 960 - FLOOR, shade(PALETTE["navy"], 0.3))
    b += "".join('<path d="M%d %d L%d 960" stroke="%s" stroke-width="3" opacity="0.5"/>' % (x, FLOOR, 270 + (x - 270) * 2.2,
                 shade(PALETTE["navy"], 0.5)) for x in range(-30, 600, 60))
    b += '<rect y="%d" width="540" height="18" fill="%s"/>' % (FLOOR - 8, PALETTE["lilac"])
    b += '<ellipse cx="250" cy="600" rx="230" ry="80" fill="url(#spot)"/>'
    # crowd with light sticks
    for i, x in enumerate(range(-10, 560, 56)):
        y = 900 + (i % 2) * 16
        b += '<circle cx="%d" cy="%d" r="30" fill="%s"/>' % (x, y, PALETTE["ink"])
        b += '<path d="M%d %d V%d" stroke="%s" stroke-width="4"/>' % (x + 22, y - 10, y - 60, PALETTE["stone"])
        b += '<rect x="%d" y="%d" width="10" height="30" rx="5" fill="%s"/>' % (
            x + 17, y - 90, PALETTE[["rose", "mint", "butter", "sky"][i % 4]])
    for i in range(16):
        b += flat(star_path((i * 97) % 540, 200 + (i * 53) % 100, 8, 3), "white", 0.8)
    return svg(W, H, b, defs=d)


def party():
    d = linear("wall", [(0, tint("lavender", 0.2)), (1, tint("blush", 0.3))]) + radial("ball", [(0, "white", 1), (1, "stone", 1)], 0.35, 0.35, 0.7)
    b = '<rect width="540" height="960" fill="url(#wall)"/>'
    for i in range(20):
        x, y = (i * 89) % 540, 120 + (i * 137) % 460
        b += '<rect x="%d" y="%d" width="10" height="16" fill="%s" transform="rotate(%d %d %d)"/>' % (
            x, y, PALETTE[["rose", "butter", "sky", "mint", "lilac"][i % 5]], (i * 41) % 90, x, y)
    # garlands
    for row, y0 in enumerate((30, 90)):
        b += '<path d="M0 %d Q270 %d 540 %d" stroke="%s" stroke-width="3" fill="none"/>' % (y0, y0 + 70, y0, PALETTE["cocoa"])
        for i, x in enumerate(range(20 + row * 25, 540, 50)):
            t = x / 540.0
            y = y0 + 70 * 2 * t * (1 - t) * 2 * 0.5 * 2
            c = ["rose", "butter", "mint", "sky", "lilac"][(i + row) % 5]
            b += '<path d="M%d %d L%d %d L%d %d Z" fill="%s"/>' % (x - 16, y, x + 16, y, x, y + 36, PALETTE[c])
    # disco ball
    b += '<path d="M270 0 V150" stroke="%s" stroke-width="3"/>' % PALETTE["stone"]
    b += '<circle cx="270" cy="200" r="56" fill="url(#ball)" stroke="%s" stroke-width="4"/>' % PALETTE["stone"]
    b += "".join('<path d="M%d 146 V254" stroke="%s" stroke-width="2" opacity="0.6"/>' % (x, PALETTE["stone"]) for x in range(230, 320, 16))
    b += "".join('<path d="M214 %d H326" stroke="%s" stroke-width="2" opacity="0.6"/>' % (y, PALETTE["stone"]) for y in range(160, 250, 16))
    # balloons
    for x, y, c in ((70, 290, "rose"), (130, 230, "butter"), (450, 260, "sky"), (500, 320, "lilac"), (40, 370, "mint")):
        b += '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="2" fill="none"/>' % (x, y + 52, x - 10, y + 100, x + 6, y + 150, PALETTE["stone"])
        b += shape("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x, y + 52, x - 50, y + 30, x - 40, y - 50, x, y - 50, x + 40, y - 50, x + 50, y + 30, x, y + 52), c, 4)
        b += '<ellipse cx="%d" cy="%d" rx="9" ry="16" fill="#ffffff" opacity="0.55" transform="rotate(20 %d %d)"/>' % (x - 16, y - 18, x - 16, y - 18)
    # the floor she stands on, and a table with a cake at the side
    b += '<rect y="%d" width="540" height="%d" fill="%s"/>' % (FLOOR, 960 - FLOOR, tint(PALETTE["lilac"], 0.45))
    b += "".join('<path d="M%d %d L%d 960" stroke="%s" stroke-width="3" opacity="0.6"/>' % (x, FLOOR, 270 + (x - 270) * 2.2,
                 tint(PALETTE["lilac"], 0.3)) for x in range(-30, 600, 60))
    b += '<rect y="%d" width="540" height="16" fill="%s"/>' % (FLOOR - 12, PALETTE["white"])
    y = FLOOR + 10
    b += shape("M410 %d H540 V%d H410 Z" % (y, y + 20), "cream", 4)
    b += '<rect x="420" y="%d" width="10" height="70" fill="%s"/>' % (y + 20, PALETTE["stone"])
    b += shape("M425 %d H525 V%d H425 Z" % (y - 56, y), "blush", 4) + shape("M437 %d H513 V%d H437 Z" % (y - 92, y - 56), "butter", 4)
    b += '<path d="M475 %d V%d" stroke="%s" stroke-width="6"/>' % (y - 92, y - 116, PALETTE["sky"]) + flat(heart_path(475, y - 126, 7), "coral")
    b += "".join('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y - 36, PALETTE["rose"]) for x in (445, 475, 505))
    b += flat(heart_path(60, 700, 20), "rose", 0.7) + flat(heart_path(120, 760, 12), "coral", 0.7)
    return svg(W, H, b, defs=d)


# (name, scene, popup crop y, tile crop (x, y, side), frame colour)
THEMES = [("School", school, 60, (40, 100, 460), "butter"), ("Beach", beach, 180, (20, 200, 500), "sky"),
          ("Camping", camping, 280, (10, 220, 520), "sage"), ("Concert", concert, 20, (30, 20, 480), "lilac"),
          ("Party", party, 120, (10, 120, 520), "rose")]


def _crop(text, view, w, h):
    inner = text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return svg(w, h, inner, view=view)


def _tile(text, crop, c):
    x, y, side = crop
    inner = text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    clip = '<clipPath id="tileclip"><rect x="10" y="10" width="236" height="236" rx="36"/></clipPath>'
    body = ('<rect x="4" y="8" width="248" height="248" rx="40" fill="%s" opacity="0.35"/>' % shade(colour(c), 0.5) +
            '<g clip-path="url(#tileclip)"><svg x="10" y="10" width="236" height="236" viewBox="%g %g %g %g">%s</svg></g>'
            % (x, y, side, side, inner) +
            '<rect x="10" y="10" width="236" height="236" rx="36" fill="none" stroke="%s" stroke-width="10"/>' % colour(c) +
            '<rect x="16" y="16" width="224" height="224" rx="30" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>')
    return svg(256, 256, body, defs=clip)


def pictures():
    out = []
    for name, scene, popup_y, crop, c in THEMES:
        text = scene()
        low = name.lower()
        out.append(Picture("sprites/themes/%s_stage.png" % low, text))
        out.append(Picture("sprites/themes/%s_show.png" % low, _crop(text, (0, popup_y, 540, 360), 540, 360)))
        out.append(Picture("sprites/themes/%s_icon.png" % low, _tile(text, crop, c)))
    return out
