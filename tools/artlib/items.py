"""Button art of the dress-up and room panels: the category tab icons, the player avatars,
and the look-up of a dress item's icon drawing (used by the reward cards).

Rule: a tab icon is a simple symbol of its kind on the house tile, readable at 64 px.
"""

from .picture import Picture
from .style import HAIR, PALETTE, SKIN, colour, flat, heart_path, line, linear, shade, shape, star_path, svg, tile, tint

ICON = 128


def _glyph(kind):
    """A symbol in a 128 box (drawn within about 16..112)."""
    if kind == "Body":
        return (shape("M40 118 Q40 74 64 74 Q88 74 88 118 Z", "peach") +
                '<circle cx="64" cy="46" r="26" fill="%s" stroke="%s" stroke-width="4"/>' % (PALETTE["peach"], line(PALETTE["peach"])) +
                '<circle cx="55" cy="46" r="3.5" fill="%s"/><circle cx="73" cy="46" r="3.5" fill="%s"/>' % (PALETTE["ink"], PALETTE["ink"]) +
                '<path d="M58 56 Q64 61 70 56" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>' % PALETTE["rose"])
    if kind == "HairFront":
        return ('<circle cx="64" cy="70" r="36" fill="%s" stroke="%s" stroke-width="4"/>' % (PALETTE["peach"], line(PALETTE["peach"])) +
                shape("M26 72 Q22 22 64 22 Q106 22 102 72 Q92 50 80 56 Q72 44 62 56 Q50 44 40 58 Q32 56 26 72 Z", HAIR["chestnut"]))
    if kind == "HairBeside":
        return (shape("M24 116 Q14 30 64 24 Q114 30 104 116 Q90 108 88 70 L40 70 Q38 108 24 116 Z", HAIR["honey"]) +
                '<circle cx="64" cy="66" r="28" fill="%s" stroke="%s" stroke-width="4"/>' % (PALETTE["peach"], line(PALETTE["peach"])) +
                flat("M36 60 Q40 34 64 34 Q88 34 92 60 Q70 46 36 60 Z", HAIR["honey"]))
    if kind == "Eyes":
        return (shape("M14 66 Q64 14 114 66 Q64 110 14 66 Z", "white") +
                '<circle cx="64" cy="64" r="24" fill="%s"/><circle cx="64" cy="64" r="11" fill="%s"/>' % (PALETTE["cornflower"], PALETTE["ink"]) +
                '<circle cx="72" cy="56" r="6" fill="#fff"/>' +
                '<path d="M14 64 Q64 12 114 64 M30 44 L22 32 M50 34 L46 20 M78 34 L82 20 M98 44 L106 32" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % PALETTE["ink"])
    if kind == "Eyebrow":
        return "".join('<path d="M%d 72 Q%d 40 %d 60" stroke="%s" stroke-width="11" fill="none" stroke-linecap="round"/>' % (
            x, x + 22, x + 40, colour(HAIR["espresso"])) for x in (14, 74))
    if kind == "Mouth":
        return (shape("M20 58 Q42 36 64 50 Q86 36 108 58 Q92 96 64 96 Q36 96 20 58 Z", "rose") +
                '<path d="M22 58 Q64 72 106 58" stroke="%s" stroke-width="4" fill="none"/>' % line(PALETTE["rose"]) +
                '<ellipse cx="48" cy="50" rx="9" ry="4" fill="#fff" opacity="0.6"/>')
    if kind == "TShirt":
        return shape("M42 20 Q64 34 86 20 L116 42 L102 62 L92 56 V110 H36 V56 L26 62 L12 42 Z", "sky") + \
            flat(heart_path(64, 70, 12), "rose")
    if kind == "Jacket":
        return (shape("M40 16 L64 40 L88 16 L114 32 L112 112 H16 L14 32 Z", "cornflower") +
                shape("M40 16 L64 40 L56 70 L40 40 Z M88 16 L64 40 L72 70 L88 40 Z", tint(PALETTE["cornflower"], 0.35), 3) +
                '<path d="M64 40 V112" stroke="%s" stroke-width="4"/>' % line(PALETTE["cornflower"]) +
                "".join('<circle cx="72" cy="%d" r="4" fill="%s"/>' % (y, PALETTE["butter"]) for y in (78, 96)))
    if kind == "ShortSkirt":
        return (shape("M38 30 H90 L112 92 Q64 106 16 92 Z", "blush") +
                '<rect x="36" y="24" width="56" height="14" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (PALETTE["rose"], line(PALETTE["rose"])) +
                '<path d="M50 40 L40 96 M64 40 V100 M78 40 L88 96" stroke="%s" stroke-width="3" opacity="0.6"/>' % line(PALETTE["blush"]))
    if kind == "LongSkirt":
        return (shape("M44 14 H84 L108 116 Q64 124 20 116 Z", "lavender") +
                '<rect x="42" y="10" width="44" height="12" rx="4" fill="%s"/>' % PALETTE["lilac"] +
                '<path d="M30 100 Q64 110 98 100" stroke="%s" stroke-width="5" fill="none" stroke-dasharray="3 8" stroke-linecap="round"/>' % PALETTE["white"])
    if kind == "Pants":
        return (shape("M36 14 H92 L100 116 H70 L64 50 L58 116 H28 Z", "navy") +
                '<path d="M36 26 H92" stroke="%s" stroke-width="4"/>' % tint(PALETTE["navy"], 0.4))
    if kind == "Socks":
        return (shape("M46 12 H78 V76 Q78 84 86 88 L100 96 Q112 104 102 114 Q92 120 76 112 L50 98 Q42 94 46 84 Z", "white") +
                "".join('<path d="M46 %d H78" stroke="%s" stroke-width="7"/>' % (y, PALETTE["rose"]) for y in (24, 40, 56)))
    if kind == "Shoes":
        return (shape("M16 84 Q18 60 40 60 L66 62 Q80 72 98 76 Q116 82 114 98 H18 Z", "coral") +
                '<path d="M40 60 Q52 48 66 62" stroke="%s" stroke-width="5" fill="none"/>' % line(PALETTE["coral"]) +
                '<rect x="16" y="96" width="98" height="10" rx="4" fill="%s"/>' % PALETTE["cocoa"] +
                '<circle cx="52" cy="66" r="5" fill="%s"/>' % PALETTE["butter"])
    if kind == "Hat":
        return (shape("M8 86 Q64 62 120 86 Q64 106 8 86 Z", "butter") +
                shape("M36 80 Q34 34 64 32 Q94 34 92 80 Q64 88 36 80 Z", "butter") +
                flat("M36 70 Q64 78 92 70 L92 80 Q64 88 36 80 Z", "rose") +
                '<circle cx="88" cy="72" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (PALETTE["white"], line(PALETTE["white"])))
    if kind == "Glasses":
        return ('<circle cx="38" cy="66" r="24" fill="%s" fill-opacity="0.5" stroke="%s" stroke-width="7"/>' % (PALETTE["sky"], PALETTE["berry"]) +
                '<circle cx="90" cy="66" r="24" fill="%s" fill-opacity="0.5" stroke="%s" stroke-width="7"/>' % (PALETTE["sky"], PALETTE["berry"]) +
                '<path d="M60 60 Q64 54 68 60 M14 60 L6 52 M114 60 L122 52" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % PALETTE["berry"] +
                '<path d="M26 56 L36 48" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')
    if kind == "Earring":
        return ('<circle cx="64" cy="26" r="10" fill="none" stroke="%s" stroke-width="5"/>' % PALETTE["honey"] +
                '<path d="M64 36 V50" stroke="%s" stroke-width="4"/>' % PALETTE["honey"] +
                shape("M64 50 Q88 80 64 112 Q40 80 64 50 Z", "teal") + '<ellipse cx="58" cy="76" rx="5" ry="9" fill="#fff" opacity="0.6"/>')
    if kind == "Necklace":
        return ('<path d="M20 20 Q64 100 108 20" stroke="%s" stroke-width="5" fill="none" stroke-dasharray="1 9" stroke-linecap="round"/>' % PALETTE["honey"] +
                shape(heart_path(64, 86, 18), "rose") + '<ellipse cx="56" cy="78" rx="5" ry="3" fill="#fff" opacity="0.7"/>')
    if kind == "Bag":
        return ('<path d="M40 56 Q40 18 64 18 Q88 18 88 56" stroke="%s" stroke-width="8" fill="none"/>' % line(PALETTE["berry"]) +
                shape("M18 52 H110 L102 112 H26 Z", "berry") + shape("M18 52 H110 L100 76 H28 Z", tint(PALETTE["berry"], 0.3), 3) +
                '<circle cx="64" cy="76" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (PALETTE["butter"], line(PALETTE["butter"])))
    if kind == "Wings":
        return (shape("M62 64 Q40 8 12 24 Q2 56 30 70 Q10 92 30 108 Q52 110 62 70 Z", "lavender") +
                shape("M66 64 Q88 8 116 24 Q126 56 98 70 Q118 92 98 108 Q76 110 66 70 Z", "lavender") +
                '<path d="M56 60 Q36 36 20 32 M70 60 Q92 36 108 32" stroke="#fff" stroke-width="4" fill="none" opacity="0.8"/>')
    if kind == "Stickers":
        return (shape(star_path(64, 66, 52, 24), "butter", 5) + flat(star_path(64, 66, 30, 14), "white", 0.5) +
                '<circle cx="100" cy="22" r="10" fill="%s"/>' % PALETTE["rose"])
    if kind == "Character":  # the saved dolls: a doll's face with her bow
        return (shape("M22 70 Q22 20 64 20 Q106 20 106 70 L106 112 H22 Z", "cocoa") +
                '<circle cx="64" cy="66" r="32" fill="%s" stroke="%s" stroke-width="4"/>' % (PALETTE["peach"], line(PALETTE["peach"])) +
                flat("M34 58 Q40 28 64 28 Q88 28 94 58 Q72 44 34 58 Z", "cocoa") +
                '<circle cx="53" cy="68" r="4" fill="%s"/><circle cx="75" cy="68" r="4" fill="%s"/>' % (PALETTE["ink"], PALETTE["ink"]) +
                '<path d="M56 80 Q64 87 72 80" stroke="%s" stroke-width="3.5" fill="none" stroke-linecap="round"/>' % PALETTE["rose"] +
                shape("M64 26 L40 12 L40 40 Z", "rose", 3) + shape("M64 26 L88 12 L88 40 Z", "rose", 3) +
                '<circle cx="64" cy="26" r="7" fill="%s"/>' % PALETTE["berry"])
    if kind == "Background":
        return ('<rect x="14" y="24" width="100" height="80" rx="10" fill="%s" stroke="%s" stroke-width="6"/>' % (PALETTE["sky"], PALETTE["caramel"]) +
                '<path d="M18 96 L46 62 L66 84 L82 68 L110 96 Z" fill="%s"/>' % PALETTE["sage"] +
                '<circle cx="88" cy="46" r="10" fill="%s"/>' % PALETTE["butter"])
    if kind == "Emoticon":
        return ('<circle cx="64" cy="64" r="48" fill="%s" stroke="%s" stroke-width="5"/>' % (PALETTE["butter"], line(PALETTE["honey"])) +
                '<circle cx="48" cy="54" r="6" fill="%s"/><circle cx="80" cy="54" r="6" fill="%s"/>' % (PALETTE["ink"], PALETTE["ink"]) +
                '<path d="M42 74 Q64 96 86 74" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % PALETTE["ink"])
    if kind == "ChatFrame":
        return '<path d="M18 22 H110 Q116 22 116 30 V82 Q116 90 110 90 H52 L30 112 L34 90 H18 Q12 90 12 82 V30 Q12 22 18 22 Z" fill="#fff" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % PALETTE["cornflower"] + \
            "".join('<circle cx="%d" cy="56" r="7" fill="%s"/>' % (x, PALETTE["cornflower"]) for x in (44, 64, 84))
    if kind == "Alphabet":
        return ('<rect x="20" y="20" width="88" height="88" rx="16" fill="%s" stroke="%s" stroke-width="6"/>' % (PALETTE["mint"], line(PALETTE["mint"])) +
                '<text x="64" y="94" font-family="DejaVu Sans" font-weight="bold" font-size="70" text-anchor="middle" fill="#fff" stroke="%s" stroke-width="3">A</text>' % line(PALETTE["mint"]))
    if kind == "Pet":
        c = PALETTE["cocoa"]
        return ('<ellipse cx="64" cy="82" rx="28" ry="24" fill="%s"/>' % c +
                "".join('<ellipse cx="%d" cy="%d" rx="11" ry="14" fill="%s"/>' % (x, y, c) for x, y in ((30, 54), (52, 34), (76, 34), (98, 54))))
    raise ValueError("no tab symbol for " + kind)


TAB_TILES = {"Body": "peach", "HairFront": "butter", "HairBeside": "butter", "Eyes": "sky", "Eyebrow": "sky",
             "Mouth": "blush", "TShirt": "mint", "Jacket": "mint", "ShortSkirt": "blush", "LongSkirt": "lavender",
             "Pants": "sky", "Socks": "lavender", "Shoes": "peach", "Hat": "butter", "Glasses": "mint",
             "Earring": "lavender", "Necklace": "blush", "Bag": "peach", "Wings": "lavender", "Stickers": "butter",
             "Character": "blush", "Background": "sky", "Emoticon": "butter", "ChatFrame": "lavender", "Alphabet": "mint", "Pet": "peach"}


def category_icon(kind):
    inner = '<g transform="translate(14 14) scale(0.78)">%s</g>' % _glyph(kind)
    return svg(ICON, ICON, tile(ICON, colour(TAB_TILES[kind])) + inner)


# --- avatars: a doll's head and shoulders, so every face in the feed matches the doll --------

AVATARS = [  # body, front hair, side hair, eyes, brows, mouth, top, backdrop
    ("Body_00001", "HairFront_00002", "HairBeside_00002", "Eyes_00001", "Eyebrow_00003", "Mouth_00001", "TShirt_00008", "blush"),
    ("Body_00004", "HairFront_00003", "HairBeside_00009", "Eyes_00003", "Eyebrow_00001", "Mouth_00002", "TShirt_00003", "mint"),
    ("Body_00002", "HairFront_00006", "HairBeside_00007", "Eyes_00005", "Eyebrow_00006", "Mouth_00005", "TShirt_00005", "lavender"),
    ("Body_00005", "HairFront_00005", "HairBeside_00005", "Eyes_00007", "Eyebrow_00004", "Mouth_00007", "TShirt_00013", "butter"),
    ("Body_00003", "HairFront_00007", "HairBeside_00010", "Eyes_00002", "Eyebrow_00002", "Mouth_00004", "TShirt_00002", "sky"),
    ("Body_00001", "HairFront_00009", "HairBeside_00004", "Eyes_00006", "Eyebrow_00003", "Mouth_00006", "TShirt_00012", "rose"),
    ("Body_00002", "HairFront_00008", "HairBeside_00011", "Eyes_00008", "Eyebrow_00005", "Mouth_00009", "TShirt_00010", "peach"),
    ("Body_00004", "HairFront_00010", "HairBeside_00012", "Eyes_00010", "Eyebrow_00001", "Mouth_00003", "TShirt_00009", "cornflower"),
]


def avatar(n):
    from . import dollview, dress
    *codes, back = AVATARS[n - 1]
    texts = dress.doll_texts()
    doll = dollview.compose(codes, dollview.rig(), 1, lambda code: texts.get(code), dress.hair_colour(codes))
    d = linear("bg", [(0, tint(colour(back), 0.75)), (1, tint(colour(back), 0.35))])
    clip = '<clipPath id="round"><circle cx="64" cy="64" r="62"/></clipPath>'
    b = '<circle cx="64" cy="64" r="62" fill="url(#bg)"/>'
    b += '<g clip-path="url(#round)"><svg x="0" y="0" width="128" height="128" viewBox="140 60 320 320">%s</svg></g>' % doll
    b += '<circle cx="64" cy="64" r="61" fill="none" stroke="#fff" stroke-width="4"/>'
    return svg(ICON, ICON, b, defs=d + clip)


def pictures():
    from . import catalogue
    out = [Picture("sprites/icons/categories/%s.png" % t, category_icon(t)) for t in catalogue.DRESS_TABS + catalogue.ITEM_TABS]
    out += [Picture("sprites/avatars/avatar_%02d.png" % n, avatar(n)) for n in range(1, len(AVATARS) + 1)]
    return out
