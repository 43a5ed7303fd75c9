"""The five show themes: each is one portrait scene (the stage backdrop, 540x960: half the
reference resolution, scaled up by the stage), from which the popup art (a landscape crop)
and the theme tile (a square crop in a frame) are cut, so all three always agree.

Rule: the doll stands in the middle of the stage, feet near y=800: keep the centre calm.
"""
import math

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
    b += '<rect x="70" y="150" width="400" height="230" rx="10" fill="%s" stroke="%s" stroke-width="14"/>' % (
        shade(PALETTE["forest"], 0.2), PALETTE["caramel"])
    b += '<text x="110" y="230" font-family="DejaVu Sans" font-size="44" fill="#ffffff" opacity="0.85">A B C</text>'
    b += '<text x="300" y="320" font-family="DejaVu Sans" font-size="40" fill="#ffffff" opacity="0.75">1+2=3</text>'
    b += flat(star_path(410, 200, 20, 9), "butter", 0.9)
    b += '<rect x="120" y="372" width="60" height="10" rx="3" fill="#ffffff"/>'
    # windows left and right
    for x in (-40, 470):
        b += '<rect x="%d" y="120" width="110" height="300" rx="8" fill="%s" stroke="#ffffff" stroke-width="10"/>' % (x, PALETTE["sky"])
        b += '<path d="M%d 270 H%d" stroke="#ffffff" stroke-width="8"/>' % (x, x + 110)
    # clock and pennants
    b += '<circle cx="270" cy="80" r="36" fill="#ffffff" stroke="%s" stroke-width="6"/>' % PALETTE["coral"]
    b += '<path d="M270 80 V58 M270 80 L286 88" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % PALETTE["charcoal"]
    for i, x in enumerate(range(20, 540, 50)):
        c = ["rose", "sky", "butter", "mint"][i % 4]
        b += '<path d="M%d 20 L%d 20 L%d 60 Z" fill="%s"/>' % (x, x + 44, x + 22, PALETTE[c])
    b += '<path d="M0 20 H540" stroke="%s" stroke-width="3"/>' % PALETTE["cocoa"]
    # floor and desks
    b += '<rect y="560" width="540" height="400" fill="%s"/>' % tint(PALETTE["caramel"], 0.35)
    b += "".join('<path d="M%d 560 L%d 960" stroke="%s" stroke-width="3"/>' % (x, x * 1.6 - 160, tint(PALETTE["caramel"], 0.1))
                 for x in range(0, 560, 70))
    b += '<rect y="548" width="540" height="16" fill="%s"/>' % PALETTE["cream"]
    for x in (20, 400):
        b += shape("M%d 620 H%d V640 H%d Z" % (x, x + 130, x), "caramel", 4)
        b += '<rect x="%d" y="640" width="12" height="90" fill="%s"/><rect x="%d" y="640" width="12" height="90" fill="%s"/>' % (
            x + 10, PALETTE["stone"], x + 108, PALETTE["stone"])
        b += shape("M%d 600 h40 v20 h-40 Z" % (x + 20), "rose", 3) + shape("M%d 604 h34 v16 h-34 Z" % (x + 70), "cornflower", 3)
    b += '<ellipse cx="270" cy="820" rx="170" ry="28" fill="%s" opacity="0.25"/>' % PALETTE["plum"]
    return svg(W, H, b, defs=d)


def beach():
    d = linear("sky", [(0, tint("cornflower", 0.25)), (1, tint("sky", 0.55))]) + linear("sea", [(0, "teal"), (1, tint("sky", 0.2))])
    b = '<rect width="540" height="960" fill="url(#sky)"/>'
    b += '<circle cx="400" cy="150" r="64" fill="%s"/><circle cx="400" cy="150" r="96" fill="%s" opacity="0.25"/>' % (
        PALETTE["butter"], PALETTE["butter"])
    b += _clouds([(110, 120, 0.9), (260, 230, 0.6)])
    b += '<rect y="440" width="540" height="230" fill="url(#sea)"/>'
    b += "".join('<path d="M%d %d q22 -12 44 0" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.75"/>' % (x, y)
                 for x, y in ((30, 480), (190, 520), (380, 470), (450, 580), (90, 600), (300, 620)))
    b += '<path d="M320 440 l30 -60 l30 60 Z" fill="#ffffff" opacity="0.9"/><path d="M310 440 h80 l-10 12 h-60 Z" fill="%s"/>' % PALETTE["coral"]
    b += '<path d="M0 660 Q270 610 540 660 V960 H0 Z" fill="%s"/>' % PALETTE["peach"]
    b += '<path d="M0 668 Q270 622 540 668" stroke="#ffffff" stroke-width="12" fill="none" opacity="0.85"/>'
    # palm tree
    b += '<path d="M60 900 Q80 700 40 520" stroke="%s" stroke-width="26" fill="none" stroke-linecap="round"/>' % PALETTE["caramel"]
    for a in (-160, -120, -60, -20, 20):
        r = math.radians(a)
        b += '<path d="M40 520 Q%.0f %.0f %.0f %.0f" stroke="%s" stroke-width="22" fill="none" stroke-linecap="round"/>' % (
            40 + 70 * math.cos(r), 520 + 70 * math.sin(r) - 30, 40 + 140 * math.cos(r), 520 + 140 * math.sin(r) + 20, PALETTE["sage"])
    # umbrella and ball
    b += '<path d="M470 900 L440 690" stroke="%s" stroke-width="8"/>' % PALETTE["cream"]
    b += '<path d="M350 720 Q440 600 540 680 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (PALETTE["rose"], line(PALETTE["rose"]))
    b += '<path d="M410 700 Q440 630 470 690 Z" fill="#ffffff"/>'
    b += '<circle cx="120" cy="880" r="34" fill="#ffffff" stroke="%s" stroke-width="4"/>' % PALETTE["cornflower"]
    b += '<path d="M86 880 Q120 850 154 880 M120 846 Q104 880 120 914" stroke="%s" stroke-width="8" fill="none"/>' % PALETTE["coral"]
    b += flat(star_path(430, 900, 24, 10), "coral")
    b += '<ellipse cx="270" cy="820" rx="170" ry="28" fill="%s" opacity="0.2"/>' % PALETTE["plum"]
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
        b += '<circle cx="%d" cy="%d" r="%g" fill="#ffffff" opacity="%g"/>' % ((i * 131) % 540, (i * 71) % 420, 1.5 + i % 3, 0.5 + 0.1 * (i % 5))
    b += '<circle cx="110" cy="130" r="46" fill="%s"/>' % PALETTE["cream"]
    b += '<path d="M0 520 L120 380 L220 500 L330 360 L450 480 L540 420 V960 H0 Z" fill="%s"/>' % shade(PALETTE["lilac"], 0.45)
    for x, y, s in ((40, 560, 1.1), (150, 540, 0.8), (420, 560, 1.2), (510, 590, 0.9), (330, 540, 0.7)):
        b += _pine(x, y, s, shade(PALETTE["forest"], 0.25))
    b += '<path d="M0 600 Q270 570 540 600 V960 H0 Z" fill="%s"/>' % shade(PALETTE["sage"], 0.35)
    b += '<path d="M0 700 Q270 660 540 700 V960 H0 Z" fill="%s"/>' % shade(PALETTE["sage"], 0.15)
    # tent
    b += shape("M330 700 L420 560 L510 700 Z", "coral", 5)
    b += shape("M405 700 L420 620 L435 700 Z", "butter", 3)
    b += '<path d="M420 560 V540" stroke="%s" stroke-width="5"/>' % PALETTE["cream"]
    # campfire
    b += '<circle cx="110" cy="800" r="110" fill="url(#glow)"/>'
    b += shape("M60 830 L160 810 L164 826 L64 846 Z", "cocoa", 3) + shape("M60 810 L160 830 L156 846 L56 826 Z", "caramel", 3)
    b += shape("M84 820 Q80 770 110 730 Q112 770 130 760 Q140 790 134 820 Z", "coral", 3)
    b += flat("M98 818 Q96 790 112 770 Q118 796 124 818 Z", "butter")
    b += "".join('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x, y, PALETTE["butter"]) for x, y in ((96, 700), (130, 680), (112, 650)))
    b += '<ellipse cx="270" cy="820" rx="170" ry="28" fill="%s" opacity="0.3"/>' % PALETTE["ink"]
    return svg(W, H, b, defs=d)


def concert():
    d = (linear("back", [(0, shade("plum", 0.5)), (1, "plum")]) +
         linear("beam", [(0, "#ffffff"), (1, "lilac")]) + radial("spot", [(0, "white", 0.45), (1, "white", 0)]))
    b = '<rect width="540" height="960" fill="url(#back)"/>'
    for x, c, a in ((60, "rose", 20), (270, "butter", 0), (480, "sky", -20)):
        b += '<path d="M%d 0 L%d 0 L%d 820 L%d 820 Z" fill="%s" opacity="0.28" transform="rotate(%d %d 0)"/>' % (
            x - 20, x + 20, x + 130, x - 130, PALETTE[c], a, x)
    b += "".join('<circle cx="%d" cy="40" r="20" fill="%s" stroke="%s" stroke-width="5"/>' % (x, PALETTE[c], PALETTE["charcoal"])
                 for x, c in ((60, "rose"), (270, "butter"), (480, "sky")))
    b += '<rect y="20" width="540" height="10" fill="%s"/>' % PALETTE["charcoal"]
    # the stage sign
    b += '<rect x="150" y="120" width="240" height="80" rx="40" fill="%s" stroke="%s" stroke-width="6"/>' % (
        PALETTE["berry"], PALETTE["butter"])
    b += "".join('<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, PALETTE["butter"])
                 for x in range(176, 380, 26) for y in (132, 188))
    b += '<path d="%s" fill="%s"/>' % (star_path(270, 160, 28, 12), PALETTE["butter"])
    # speakers
    for x in (20, 420):
        b += '<rect x="%d" y="420" width="100" height="200" rx="12" fill="%s" stroke="%s" stroke-width="5"/>' % (
            x, PALETTE["charcoal"], PALETTE["ink"])
        b += '<circle cx="%d" cy="480" r="26" fill="%s"/><circle cx="%d" cy="565" r="36" fill="%s"/>' % (
            x + 50, PALETTE["ink"], x + 50, PALETTE["ink"])
    b += '<rect y="620" width="540" height="340" fill="%s"/>' % shade(PALETTE["navy"], 0.3)
    b += '<rect y="620" width="540" height="18" fill="%s"/>' % PALETTE["lilac"]
    b += '<ellipse cx="270" cy="780" rx="220" ry="70" fill="url(#spot)"/>'
    # crowd with light sticks
    for i, x in enumerate(range(-10, 560, 56)):
        y = 900 + (i % 2) * 16
        b += '<circle cx="%d" cy="%d" r="30" fill="%s"/>' % (x, y, PALETTE["ink"])
        b += '<path d="M%d %d V%d" stroke="%s" stroke-width="4"/>' % (x + 22, y - 10, y - 60, PALETTE["stone"])
        b += '<rect x="%d" y="%d" width="10" height="30" rx="5" fill="%s"/>' % (
            x + 17, y - 90, PALETTE[["rose", "mint", "butter", "sky"][i % 4]])
    for i in range(16):
        b += flat(star_path((i * 97) % 540, 240 + (i * 53) % 160, 8, 3), "white", 0.8)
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
    for x, y, c in ((70, 360, "rose"), (130, 300, "butter"), (450, 330, "sky"), (500, 400, "lilac"), (40, 460, "mint")):
        b += '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="2" fill="none"/>' % (x, y + 52, x - 10, y + 120, x + 6, y + 200, PALETTE["stone"])
        b += shape("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x, y + 52, x - 50, y + 30, x - 40, y - 50, x, y - 50, x + 40, y - 50, x + 50, y + 30, x, y + 52), c, 4)
        b += '<ellipse cx="%d" cy="%d" rx="9" ry="16" fill="#ffffff" opacity="0.55" transform="rotate(20 %d %d)"/>' % (x - 16, y - 18, x - 16, y - 18)
    # table with cake
    b += '<rect y="640" width="540" height="320" fill="%s"/>' % tint(PALETTE["lilac"], 0.45)
    b += '<rect y="628" width="540" height="16" fill="%s"/>' % PALETTE["white"]
    b += shape("M380 700 H530 V720 H380 Z", "cream", 4)
    b += shape("M400 640 H510 V700 H400 Z", "blush", 4) + shape("M412 600 H498 V640 H412 Z", "butter", 4)
    b += '<path d="M455 600 V576" stroke="%s" stroke-width="6"/>' % PALETTE["sky"] + flat(heart_path(455, 566, 7), "coral")
    b += "".join('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, PALETTE["rose"]) for x, y in ((420, 660), (455, 670), (490, 660)))
    b += flat(heart_path(90, 720, 20), "rose", 0.7) + flat(heart_path(150, 770, 12), "coral", 0.7)
    b += '<ellipse cx="270" cy="820" rx="170" ry="28" fill="%s" opacity="0.2"/>' % PALETTE["plum"]
    return svg(W, H, b, defs=d)


# (name, scene, popup crop y, tile crop (x, y, side), frame colour)
THEMES = [("School", school, 60, (40, 100, 460), "butter"), ("Beach", beach, 360, (20, 420, 500), "sky"),
          ("Camping", camping, 440, (20, 400, 520), "sage"), ("Concert", concert, 20, (30, 20, 480), "lilac"),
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
