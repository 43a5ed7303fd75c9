"""Reward art: the gift packs (a closed box on the card, the open box when received), the
online-reward group pictures (the group's outfit laid out on a card) and the vote's emojis.

Rule: a pack's colours follow its rung on the heart ladder, so higher packs look richer.
"""
from . import catalogue, dollview, dress
from .picture import Picture, Sheet
from .style import PALETTE, colour, flat, heart_path, line, linear, nest, shade, shape, star_path, svg, tint

# One ribbon and box colour per rung, cheap to precious.
PACK_LOOKS = [("blush", "rose"), ("mint", "teal"), ("sky", "cornflower"), ("butter", "coral"),
              ("lavender", "plum"), ("rose", "honey")]


def _box(box, ribbon, opened, rung):
    b = '<ellipse cx="128" cy="232" rx="92" ry="12" fill="%s" opacity="0.25"/>' % PALETTE["plum"]
    if opened:
        b += '<circle cx="128" cy="96" r="84" fill="%s" opacity="0.35"/>' % PALETTE["butter"]
        for i in range(8):
            b += flat(star_path(128 + 80 * [1, 0.7, 0, -0.7, -1, -0.7, 0, 0.7][i], 96 + 70 * [0, -0.7, -1, -0.7, 0, 0.7, 1, 0.7][i], 10, 4), "butter")
    b += shape("M44 128 H212 V222 Q212 230 204 230 H52 Q44 230 44 222 Z", box)
    b += flat("M44 128 H84 V230 H52 Q44 230 44 222 Z", shade(colour(box), 0.12), 0.6)
    b += flat("M116 128 H140 V230 H116 Z", ribbon)
    if opened:
        b += '<g transform="rotate(-24 40 110)">'
    b += shape("M32 100 H224 V134 H32 Z", tint(colour(box), 0.15))
    b += flat("M116 100 H140 V134 H116 Z", ribbon)
    if not opened:
        b += shape("M128 100 C96 56 70 70 84 96 C92 106 116 104 128 100 Z", ribbon, 4)
        b += shape("M128 100 C160 56 186 70 172 96 C164 106 140 104 128 100 Z", ribbon, 4)
        b += '<circle cx="128" cy="100" r="10" fill="%s" stroke="%s" stroke-width="3"/>' % (colour(ribbon), line(colour(ribbon)))
    else:
        b += '</g>'
        b += flat(heart_path(128, 86, 26), "rose")
        b += '<ellipse cx="118" cy="72" rx="8" ry="5" fill="#ffffff" opacity="0.7"/>'
    # rung marks: one small heart per rung on the box front
    for k in range(rung + 1):
        x = 128 - rung * 13 + k * 26
        b += flat(heart_path(x, 186, 8), "white", 0.9)
    return svg(256, 256, b)


def gift_packs():
    out = []
    for n, (box, ribbon) in enumerate(PACK_LOOKS, 1):
        out.append(Picture("sprites/rewards/pack_%d_closed.png" % n, _box(box, ribbon, False, n - 1)))
        out.append(Picture("sprites/rewards/pack_%d_open.png" % n, _box(box, ribbon, True, n - 1)))
    return out


NEW_DOLL = ["Body_00001", "HairFront_00003", "HairBeside_00003", "Eyebrow_00001", "Eyes_00003", "Mouth_00001"]
NEW_DOLL_HAIR = dress.NEW_DOLL_HAIR


def online_card(n, outfit, texts, db):
    """A group's picture: the doll wearing the group's outfit on a ribbon card."""
    c = ["blush", "mint", "sky", "butter", "lavender", "peach"][(n - 1) % 6]
    d = linear("card", [(0, tint(colour(c), 0.55)), (1, colour(c))])
    b = '<rect x="8" y="8" width="496" height="336" rx="40" fill="url(#card)" stroke="%s" stroke-width="8"/>' % line(colour(c))
    b += '<ellipse cx="256" cy="318" rx="120" ry="16" fill="%s" opacity="0.25"/>' % PALETTE["plum"]
    b += "".join(flat(star_path(x, y, s, s * 0.42), "white", 0.85) for x, y, s in ((70, 70, 16), (440, 80, 20), (420, 270, 12), (96, 260, 14), (130, 150, 8), (390, 170, 9)))
    r = dollview.rig()
    worn = [code for code in NEW_DOLL if code.split("_")[0] not in {o.split("_")[0] for o in outfit}] + outfit
    doll = dollview.compose(worn, r, dollview.pose_of(worn, db), lambda code: texts.get(code), NEW_DOLL_HAIR)
    b += '<svg x="156" y="14" width="200" height="333" viewBox="60 40 480 800">%s</svg>' % doll
    return svg(512, 352, b, defs=d)


def online_cards(texts, db):
    return [Picture("sprites/rewards/online_%d.png" % g["id"], online_card(g["id"], g["items"], texts, db))
            for g in catalogue.ONLINE_GROUPS]


# --- emojis ------------------------------------------------------------------------------


def emoji(n):
    s = 128
    if n == 1:  # heart
        b = shape(heart_path(64, 62, 40), "rose", 5) + '<ellipse cx="44" cy="46" rx="10" ry="6" fill="#fff" opacity="0.7"/>'
    elif n == 2:  # star
        b = shape(star_path(64, 68, 54, 24), "honey", 5) + '<circle cx="50" cy="56" r="6" fill="#fff" opacity="0.7"/>'
    elif n == 3:  # sparkles
        b = (shape("M64 14 Q70 56 110 62 Q70 68 64 112 Q58 68 18 62 Q58 56 64 14 Z", "butter", 4) +
             shape("M104 14 Q106 26 118 28 Q106 30 104 42 Q102 30 90 28 Q102 26 104 14 Z", "sky", 3))
    elif n == 4:  # fire
        b = (shape("M64 118 Q22 112 26 72 Q30 44 50 26 Q52 50 64 54 Q62 30 80 12 Q86 42 100 56 Q112 72 104 92 Q96 116 64 118 Z", "coral", 5) +
             flat("M64 110 Q44 106 46 86 Q50 70 60 62 Q62 78 72 80 Q84 88 82 98 Q78 110 64 110 Z", "butter"))
    elif n == 5:  # crown
        b = shape("M18 96 L26 36 L48 66 L64 24 L80 66 L102 36 L110 96 Z", "honey", 5)
        b += shape("M18 96 H110 V110 H18 Z", "butter", 4)
        b += "".join('<circle cx="%d" cy="%d" r="7" fill="%s"/>' % (x, 82, PALETTE[c]) for x, c in ((40, "rose"), (64, "sky"), (88, "mint")))
    elif n == 6:  # flower
        b = "".join('<circle cx="%.1f" cy="%.1f" r="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
            64 + 28 * __import__("math").cos(a), 64 + 28 * __import__("math").sin(a), PALETTE["blush"], line(PALETTE["blush"]))
            for a in [k * 1.2566 for k in range(5)])
        b += '<circle cx="64" cy="64" r="18" fill="%s" stroke="%s" stroke-width="4"/>' % (PALETTE["butter"], line(PALETTE["butter"]))
    elif n == 7:  # music notes
        b = shape("M40 96 Q22 96 24 108 Q28 120 46 114 Q54 110 54 100 V40 L98 28 V86 Q80 84 80 96 Q82 108 98 104 Q108 100 108 90 V14 L44 30 V96 Z", "lilac", 5)
    elif n == 8:  # kiss lips
        b = shape("M14 64 Q36 34 64 50 Q92 34 114 64 Q92 100 64 100 Q36 100 14 64 Z", "rose", 5)
        b += '<path d="M18 64 Q64 76 110 64" stroke="%s" stroke-width="4" fill="none"/>' % line(PALETTE["rose"])
    elif n == 9:  # rainbow
        b = "".join('<path d="M%d 100 A%d %d 0 0 1 %d 100" stroke="%s" stroke-width="12" fill="none" stroke-linecap="round"/>' % (
            64 - r, r, r, 64 + r, PALETTE[c]) for r, c in ((50, "rose"), (38, "butter"), (26, "mint"), (14, "sky")))
    else:  # diamond
        b = shape("M30 44 L46 22 H82 L98 44 L64 108 Z", "sky", 5)
        b += '<path d="M30 44 H98 M46 22 L56 44 L64 108 M82 22 L72 44 L64 108" stroke="%s" stroke-width="3" fill="none"/>' % line(PALETTE["sky"])
    return svg(s, s, b)


EMOJI_COUNT = 10


def emojis():
    cells = [("emoji_%d" % n, emoji(n), 128, 128) for n in range(1, EMOJI_COUNT + 1)]
    return [Sheet("sprites/ui/emojis.png", cells, source="emoji/emojis.svg")]


def pictures():
    from . import dress  # the online cards show the doll in the group's outfit
    return gift_packs() + online_cards(dress.doll_texts(), dress.dress_db()) + emojis()
