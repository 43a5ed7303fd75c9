"""The wardrobe's made-up variety: more items of every kind, each a cut of its kind crossed with
a pattern, a trim and colours, so every tab offers plenty to compare. dress.py lists the named
classics by hand; this adds the rest after them (their codes follow the classics', so the codes
of saved dolls and rewards never move).

Each variant scores from its cut (where the cut belongs) nudged by its pattern and colours
(florals lean to the beach and parties, plaid and checks to school and camping, sparkle to the
stage), never below a little for any theme, so every piece counts for something in a show.

Rule: the lists are walked in a fixed order and nothing is random, so the same script always
makes the same wardrobe.
"""

THEMES = ("school", "beach", "camping", "concert", "party")

# Display names of the colours a variant may use.
COLOUR_NAME = {
    "white": "White", "cream": "Cream", "blush": "Blush", "rose": "Rose", "berry": "Berry", "coral": "Coral",
    "peach": "Peach", "butter": "Lemon", "honey": "Honey", "mint": "Mint", "sage": "Sage", "forest": "Forest",
    "teal": "Teal", "sky": "Sky", "cornflower": "Denim", "navy": "Navy", "lavender": "Lavender", "lilac": "Lilac",
    "plum": "Plum", "cocoa": "Cocoa", "caramel": "Caramel", "stone": "Pebble", "charcoal": "Charcoal", "ink": "Ink",
}

# pattern -> (adjective, accent colour, score nudges)
PATTERNS = {
    "stripes": ("striped", "white", (6, 10, 4, 0, 0)),
    "dots": ("polka", "white", (0, 6, 0, 4, 10)),
    "flowers": ("floral", "white", (0, 12, 6, 0, 8)),
    "check": ("gingham", "white", (6, 4, 12, 0, 0)),
    "plaid": ("plaid", "berry", (12, 0, 12, 4, -4)),
    "hearts": ("heart", "rose", (0, 4, 0, 6, 12)),
    "stars": ("starry", "butter", (0, 0, 4, 12, 8)),
    "vstripes": ("pinstripe", "white", (12, 0, 0, 6, 0)),
    "sparkle": ("sparkly", "white", (-6, 0, -6, 12, 12)),
}
# colour -> score nudges: deep tones read smart or stage-ready, bright ones sunny or festive
COLOUR_NUDGE = {
    "navy": (8, 0, 0, 6, 0), "charcoal": (4, -4, 0, 10, 0), "plum": (0, 0, 0, 8, 4), "berry": (0, 0, 0, 4, 6),
    "forest": (4, 0, 10, 0, -4), "sage": (2, 0, 8, 0, 0), "caramel": (2, 0, 8, 0, 0), "cocoa": (4, 0, 6, 0, 0),
    "coral": (0, 8, 0, 0, 4), "butter": (0, 8, 2, 0, 2), "teal": (0, 8, 0, 2, 0), "sky": (2, 6, 0, 0, 0),
    "rose": (0, 2, 0, 2, 8), "blush": (0, 0, 0, 0, 6), "lilac": (0, 0, 0, 6, 4), "lavender": (0, 0, 0, 2, 4),
}
FLOOR = 3
# The named classics keep the top marks (58..60): they stay what each theme recommends.
CEILING = 54


def scores(base, *nudges):
    out = list(base)
    for n in nudges:
        out = [a + b for a, b in zip(out, n)]
    return tuple(max(FLOOR, min(CEILING, v)) for v in out)


def colour_nudge(c):
    return COLOUR_NUDGE.get(c, (0, 0, 0, 0, 0))


def accent(pattern, fill):
    """The pattern's marks in a colour that shows on the fill."""
    c2 = PATTERNS[pattern][1]
    if c2 == fill or (c2 == "white" and fill in ("white", "cream")):
        return "rose" if fill != "rose" else "white"
    return c2


# --- garments with a cut, a pattern and colours ---------------------------------------------

# (noun, drawing parameters, base scores)
TOP_CUTS = [
    ("tee", dict(neck="crew", sleeve="short"), (30, 35, 30, 20, 15)),
    ("blouse", dict(neck="high", sleeve="puff", trim="collar"), (45, 15, 10, 15, 35)),
    ("cami", dict(neck="tank", sleeve=None, hem=560), (5, 50, 15, 30, 30)),
    ("crop top", dict(neck="scoop", sleeve="cap", crop=True), (5, 40, 5, 45, 40)),
    ("long-sleeve top", dict(neck="crew", sleeve="long", cuff="white"), (40, 5, 45, 15, 10)),
    ("boat-neck top", dict(neck="boat", sleeve="short", trim="hem", c3="white"), (30, 35, 15, 20, 30)),
    ("V-neck top", dict(neck="v", sleeve="short"), (25, 30, 20, 35, 25)),
    ("lace-trim top", dict(neck="square", sleeve="puff", trim="lace"), (35, 20, 5, 20, 45)),
]
JACKET_CUTS = [
    ("blazer", dict(kind="lapel", hem=600), (50, 0, 10, 25, 20)),
    ("denim jacket", dict(kind="denim", hem=580), (30, 10, 35, 40, 20)),
    ("puffer", dict(kind="puffer", hem=600), (20, 0, 55, 10, 0)),
    ("biker jacket", dict(kind="biker", hem=570), (5, 0, 15, 55, 35)),
    ("cardigan", dict(kind="cardigan", c3="white", hem=590), (45, 10, 30, 10, 20)),
    ("raincoat", dict(kind="rain", hem=630), (30, 10, 50, 5, 0)),
    ("hoodie", dict(kind="hood", hem=590), (30, 10, 40, 30, 5)),
    ("bolero", dict(kind="bolero", hem=470, sleeve="short"), (5, 10, 0, 40, 50)),
]
SKIRT_CUTS = [
    ("pleated skirt", dict(kind="pleat", length=120, flare=44), (50, 5, 10, 15, 15)),
    ("A-line skirt", dict(kind="aline", length=125, flare=52), (30, 30, 10, 15, 30)),
    ("ruffle skirt", dict(kind="tier", length=130, flare=60), (20, 30, 5, 20, 45)),
    ("mini skirt", dict(kind="aline", length=96, flare=32, trim="band"), (10, 30, 10, 45, 35)),
    ("wrap skirt", dict(kind="wrap", length=140, flare=40, c3="white"), (10, 50, 15, 10, 20)),
    ("lace-hem skirt", dict(kind="aline", length=130, flare=58, trim="lace"), (30, 20, 5, 20, 45)),
    ("bow skirt", dict(kind="aline", length=118, flare=48, trim="bow", c3="white"), (30, 25, 5, 20, 40)),
    ("skater skirt", dict(kind="pleat", length=104, flare=62), (25, 30, 15, 35, 30)),
]
# (noun, drawing parameters, pose, base scores)
DRESS_CUTS = [
    ("pinafore dress", dict(neck="square", sleeve="puff", trim="buttons", length=300, flare=70, kind="pleat"), 1, (50, 10, 15, 10, 25)),
    ("sundress", dict(neck="tank", sleeve=None, length=330, flare=90, sash="coral"), 3, (10, 50, 20, 10, 30)),
    ("gown", dict(neck="scoop", sleeve="cap", length=400, flare=150, trim="lace"), 4, (0, 0, 0, 40, 55)),
    ("maxi dress", dict(neck="crew", sleeve="long", length=360, flare=90, kind="tier"), 2, (15, 40, 40, 20, 25)),
    ("tea dress", dict(neck="v", sleeve="short", length=310, flare=80, sash="white"), 5, (35, 25, 20, 15, 40)),
    ("mermaid dress", dict(neck="tank", sleeve=None, length=390, flare=80, kind="mermaid"), 4, (0, 40, 0, 50, 50)),
    ("party dress", dict(neck="scoop", sleeve="puff", length=300, flare=120, kind="tier", trim="bow", c3="white"), 2, (5, 10, 0, 35, 55)),
    ("smock dress", dict(neck="high", sleeve="puff", length=320, flare=100), 3, (35, 25, 35, 5, 25)),
]

TOP_COLOURS = ["mint", "blush", "sky", "butter", "lavender", "peach", "white", "coral", "teal", "rose", "sage", "cream",
               "lilac", "cornflower", "navy", "berry"]
JACKET_COLOURS = ["navy", "rose", "mint", "butter", "lavender", "sky", "charcoal", "peach", "sage", "coral", "lilac", "cream",
                  "teal", "berry"]
SKIRT_COLOURS = ["rose", "sky", "butter", "mint", "lavender", "navy", "peach", "blush", "teal", "coral", "sage", "lilac",
                 "cream", "berry"]
DRESS_COLOURS = ["blush", "sky", "mint", "butter", "lavender", "peach", "rose", "teal", "navy", "coral", "lilac", "cream",
                 "sage", "plum"]

TOP_PATTERNS = ["stripes", "dots", "flowers", "check", None, "hearts", "stars", "plaid", "vstripes", "sparkle"]
JACKET_PATTERNS = [None, "check", "plaid", "dots", "stripes", "flowers", "sparkle", "hearts"]
SKIRT_PATTERNS = ["check", "dots", "flowers", "stripes", "plaid", None, "hearts", "stars", "sparkle", "vstripes"]
DRESS_PATTERNS = ["flowers", "dots", "check", "stripes", None, "hearts", "stars", "sparkle", "plaid"]


def patterned(cuts, colours, patterns, count, with_pose=False):
    """count variants, walking cuts, colours and patterns at different strides so neighbours
    differ in all three."""
    out = []
    for i in range(count):
        cut = cuts[i % len(cuts)]
        noun, params = cut[0], dict(cut[1])
        pose, base = (cut[2], cut[3]) if with_pose else (None, cut[2])
        fill = colours[(i * 5 + i // len(cuts)) % len(colours)]
        pat = patterns[(i * 3 + i // len(cuts)) % len(patterns)]
        params["fill"] = fill
        nudge = [colour_nudge(fill)]
        words = [COLOUR_NAME[fill]]
        if pat:
            params["pattern"], params["c2"] = pat, accent(pat, fill)
            nudge.append(PATTERNS[pat][2])
            words.append(PATTERNS[pat][0])
        name = " ".join(words + [noun])
        out.append((name[0].upper() + name[1:], params, pose, scores(base, *nudge)))
    return out


# --- flat items: a kind crossed with colours --------------------------------------------------

def coloured(kinds, colours, count, skip=()):
    """(name, parameters, None, scores) for kind x colour pairs not yet in the catalogue, taken
    round by round (each round gives every kind its next colour) so the kinds stay mixed.
    kinds: (noun, kind, base scores, accent); the parameters are (kind, colour) when the accent
    is False, else (kind, colour, accent)."""
    out = []
    for step in range(len(colours)):
        for k, (noun, kind, base, acc) in enumerate(kinds):
            c = colours[(step + 3 * k) % len(colours)]
            if (kind, c) in skip or len(out) == count:
                continue
            params = (kind, c) if acc is False else (kind, c, acc if acc != c else "white")
            out.append(("%s %s" % (COLOUR_NAME[c], noun), params, None, scores(base, colour_nudge(c))))
    if len(out) < count:
        raise ValueError("only %d of %d %s variants" % (len(out), count, kinds[0][0]))
    return out


PANTS_KINDS = [("jeans", "jeans", (35, 10, 45, 40, 10)), ("leggings", "leggings", (25, 10, 40, 35, 15)),
               ("shorts", "shorts", (10, 55, 30, 15, 15)), ("capris", "capri", (30, 45, 25, 10, 10)),
               ("flares", "flare", (10, 15, 5, 55, 40)), ("cargo pants", "cargo", (15, 5, 55, 15, 3)),
               ("joggers", "joggers", (35, 10, 45, 20, 5)), ("dungarees", "overall", (40, 20, 45, 15, 15)),
               ("bermudas", "bermuda", (20, 50, 30, 10, 10))]
PANTS_COLOURS = ["navy", "rose", "sky", "mint", "butter", "lavender", "charcoal", "sage", "peach", "cream", "teal",
                 "coral", "lilac", "caramel"]
PANTS_PATTERNS = ["stripes", None, "check", "flowers", "dots", "plaid", "stars", "vstripes", "hearts"]


def pants(count):
    out = []
    for i in range(count):
        noun, kind, base = PANTS_KINDS[i % len(PANTS_KINDS)]
        fill = PANTS_COLOURS[(i * 5 + 3) % len(PANTS_COLOURS)]
        pat = PANTS_PATTERNS[(i * 2 + i // len(PANTS_KINDS)) % len(PANTS_PATTERNS)]
        words, nudge = [COLOUR_NAME[fill]], [colour_nudge(fill)]
        c2 = "white" if kind == "joggers" else None
        if pat:
            c2 = accent(pat, fill)
            words.append(PATTERNS[pat][0])
            nudge.append(PATTERNS[pat][2])
        out.append((" ".join(words + [noun]), (kind, fill, c2, pat), None, scores(base, *nudge)))
    return out


SOCK_KINDS = [("ankle socks", "ankle", (30, 30, 30, 20, 15)), ("lace socks", "frill", (45, 15, 5, 20, 45)),
              ("knee socks", "knee", (50, 3, 20, 15, 10)), ("over-knee socks", "thigh", (10, 3, 10, 50, 35)),
              ("tights", "tights", (40, 3, 20, 30, 35)), ("leg warmers", "warmers", (10, 3, 45, 45, 30))]
SOCK_COLOURS = ["rose", "sky", "mint", "butter", "lavender", "white", "navy", "peach", "lilac", "charcoal", "coral", "teal"]
SOCK_PATTERNS = ["stripes", "dots", None, "hearts", "stars", "check"]


def socks(count):
    out = []
    for i in range(count):
        noun, kind, base = SOCK_KINDS[i % len(SOCK_KINDS)]
        fill = SOCK_COLOURS[(i * 5 + 1) % len(SOCK_COLOURS)]
        pat = SOCK_PATTERNS[(i + i // len(SOCK_KINDS)) % len(SOCK_PATTERNS)]
        words, nudge = [COLOUR_NAME[fill]], [colour_nudge(fill)]
        c2 = "white" if fill != "white" else "rose"
        if pat:
            c2 = accent(pat, fill)
            words.append(PATTERNS[pat][0])
            nudge.append(PATTERNS[pat][2])
        out.append((" ".join(words + [noun]), (kind, fill, c2, pat), None, scores(base, *nudge)))
    return out


SHOE_KINDS = [("sneakers", "sneaker", (40, 30, 40, 35, 10), "white"), ("Mary Janes", "maryjane", (55, 5, 3, 20, 40), "butter"),
              ("boots", "boot", (10, 3, 55, 15, 3), "cream"), ("sandals", "sandal", (5, 55, 10, 5, 15), "butter"),
              ("ballet flats", "flat", (35, 20, 5, 20, 50), "rose"), ("wellies", "rain", (25, 10, 50, 5, 3), None),
              ("high-tops", "hightop", (20, 10, 25, 55, 25), "butter"), ("platforms", "platform", (3, 10, 3, 55, 50), "butter"),
              ("heels", "heel", (5, 5, 3, 40, 58), "rose")]
SHOE_COLOURS = ["rose", "mint", "navy", "sky", "butter", "lilac", "coral", "white", "charcoal", "berry", "teal", "caramel", "peach"]

HAT_KINDS = [("sun hat", "sun", (5, 55, 25, 5, 15), "rose"), ("beret", "beret", (40, 5, 5, 35, 30), None),
             ("cap", "cap", (25, 40, 45, 25, 10), "butter"), ("beanie", "beanie", (20, 3, 55, 20, 5), "white"),
             ("party hat", "party", (3, 5, 3, 15, 58), "butter"), ("bucket hat", "bucket", (15, 45, 50, 20, 5), None),
             ("kitty beanie", "cat", (15, 3, 35, 55, 30), "blush")]
HAT_COLOURS = ["mint", "navy", "rose", "sky", "lavender", "butter", "charcoal", "coral", "cream", "berry", "sage", "peach"]

GLASSES_KINDS = [("round glasses", "round", (55, 10, 25, 15, 5), False), ("square glasses", "square", (55, 5, 20, 20, 5), False),
                 ("cat-eye glasses", "cat", (15, 20, 3, 55, 40), False), ("heart glasses", "heart", (3, 35, 3, 40, 55), False),
                 ("star glasses", "star", (3, 20, 3, 55, 50), False), ("shades", "shades", (5, 55, 25, 40, 10), False)]
GLASSES_COLOURS = ["rose", "teal", "lilac", "honey", "navy", "coral", "sky", "plum", "mint", "charcoal"]

EARRING_KINDS = [("hoops", "hoop", (10, 35, 5, 55, 40), False), ("drops", "drop", (10, 50, 10, 25, 35), False),
                 ("heart drops", "heart", (20, 20, 5, 35, 55), False), ("star drops", "star", (10, 10, 20, 55, 40), False),
                 ("tassels", "tassel", (5, 30, 10, 45, 50), False)]
EARRING_COLOURS = ["rose", "teal", "lilac", "sky", "coral", "mint", "berry", "butter", "navy", "honey"]

NECKLACE_KINDS = [("heart pendant", "heart", (35, 25, 10, 20, 45), False), ("star pendant", "star", (15, 10, 35, 55, 30), False),
                  ("choker", "choker", (5, 5, 5, 55, 35), False), ("bow collar", "bow", (50, 10, 5, 15, 45), False),
                  ("locket", "locket", (35, 15, 20, 20, 45), False)]
NECKLACE_COLOURS = ["teal", "lilac", "sky", "coral", "berry", "mint", "navy", "butter", "plum", "rose"]

BAG_KINDS = [("purse", "purse", (30, 20, 10, 30, 50), "butter"), ("heart bag", "heart", (15, 20, 5, 35, 55), "white"),
             ("star bag", "star", (10, 15, 25, 55, 35), "white"), ("tote", "tote", (45, 45, 20, 10, 10), "rose"),
             ("basket", "basket", (5, 55, 30, 3, 10), "rose"), ("backpack", "backpack", (55, 5, 50, 10, 3), "butter")]
BAG_COLOURS = ["rose", "mint", "sky", "lavender", "coral", "navy", "butter", "teal", "blush", "charcoal", "sage", "lilac"]

WING_KINDS = [("fairy wings", "fairy", (3, 25, 30, 40, 55), "white"), ("angel wings", "angel", (3, 10, 5, 50, 55), "white"),
              ("butterfly wings", "butterfly", (5, 35, 35, 35, 50), "butter"), ("bat wings", "bat", (3, 3, 15, 55, 40), None),
              ("heart wings", "heart", (3, 15, 3, 45, 55), "blush")]
WING_COLOURS = ["blush", "sky", "butter", "lavender", "peach", "teal", "coral", "lilac", "rose", "mint", "charcoal", "plum"]

EYE_KINDS = [("eyes", "round", (8, 8, 8, 8, 8), False), ("almond eyes", "almond", (8, 8, 10, 8, 6), False),
             ("big eyes", "big", (10, 8, 8, 6, 8), False), ("doe eyes", "doe", (10, 8, 8, 8, 10), False),
             ("cat eyes", "cat", (4, 6, 4, 14, 10), False), ("sparkly eyes", "sparkle", (6, 6, 4, 12, 14), False)]
EYE_COLOURS = ["teal", "rose", "sage", "sky", "plum", "caramel", "navy"]

BROW_KINDS = [("arched brows", "arch", (6, 6, 6, 6, 6), False), ("straight brows", "straight", (8, 6, 8, 4, 4), False),
              ("soft brows", "soft", (6, 8, 6, 6, 8), False), ("bold brows", "angled", (4, 4, 6, 10, 6), False)]
BROW_COLOURS = ["cocoa", "caramel", "charcoal", "plum"]

STICKER_KINDS = [("cheek hearts", "hearts", (15, 20, 10, 40, 50), False), ("cheek stars", "stars", (10, 20, 15, 55, 40), False),
                 ("sparkle", "sparkle", (10, 30, 5, 50, 45), False), ("blossom", "flower", (20, 45, 30, 15, 40), False),
                 ("gem", "tear", (5, 35, 5, 45, 35), False)]
STICKER_COLOURS = ["lilac", "teal", "coral", "butter", "sky", "mint", "berry"]

HAIR_FRONT_STYLES = ["blunt", "side", "centre", "wispy", "curtain", "choppy", "mshape", "pixie", "flip", "sweep"]
HAIR_FRONT_NAMES = {"blunt": "blunt bangs", "side": "side part", "centre": "centre part", "wispy": "wispy bangs",
                    "curtain": "curtain bangs", "choppy": "choppy bangs", "mshape": "heart bangs", "pixie": "pixie fringe",
                    "flip": "flicky bangs", "sweep": "swept bangs"}
HAIR_FRONT_ACCESSORIES = [("clip", "with a star clip", (4, 2, 0, 4, 4)), ("bow", "with a bow", (2, 0, 0, 2, 6)),
                          ("flower", "with a flower", (0, 6, 4, 0, 4)), ("band", "with a headband", (6, 0, 2, 4, 2)),
                          (None, "", (0, 0, 0, 0, 0))]
HAIR_BACK_STYLES = ["long", "bob", "wavy", "princess", "curly", "short", "twintails", "pigtails", "braids", "pony",
                    "sidepony", "bun", "halfup"]
HAIR_BACK_NAMES = {"long": "long hair", "bob": "bob", "wavy": "waves", "princess": "princess hair", "curly": "curls",
                   "short": "short crop", "twintails": "twin tails", "pigtails": "pigtails", "braids": "braids",
                   "pony": "ponytail", "sidepony": "side ponytail", "bun": "top bun", "halfup": "half up"}
HAIR_BACK_ACCESSORIES = [("bow", "with ribbons", (2, 0, 0, 2, 6)), ("flower", "with flowers", (0, 6, 4, 0, 4)),
                         ("beads", "with beads", (0, 4, 2, 6, 2)), ("star", "with star pins", (0, 0, 2, 6, 4))]
HAIR_BASE = (10, 10, 10, 10, 10)


def hair_front(existing, count):
    """Fringe x accessory pairs the classics do not have. Hair is drawn in one light tone; the
    colour panel gives it its colour."""
    taken = {(p[0], p[2]) for _, p, _, _ in existing}
    out = []
    for acc, words, nudge in HAIR_FRONT_ACCESSORIES:
        for style in HAIR_FRONT_STYLES:
            if len(out) == count:
                return out
            if (style, acc) in taken:
                continue
            noun = HAIR_FRONT_NAMES[style]
            name = (noun + " " + words).strip()
            out.append((name[0].upper() + name[1:], (style, "platinum", acc), None, scores(HAIR_BASE, nudge)))
    return out


def hair_back(count):
    out = []
    for i in range(count):
        style = HAIR_BACK_STYLES[i % len(HAIR_BACK_STYLES)]
        acc, words, nudge = HAIR_BACK_ACCESSORIES[(i + i // len(HAIR_BACK_STYLES)) % len(HAIR_BACK_ACCESSORIES)]
        name = "%s %s" % (HAIR_BACK_NAMES[style], words)
        out.append((name[0].upper() + name[1:], (style, "platinum", acc), None, scores(HAIR_BASE, nudge)))
    return out


# How many items each tab holds in all (classics first, variants after).
TOTAL = {"TShirt": 44, "Jacket": 30, "ShortSkirt": 34, "LongSkirt": 32, "Pants": 28, "Socks": 26, "Shoes": 30,
         "Hat": 26, "Glasses": 22, "Earring": 22, "Necklace": 22, "Bag": 22, "Stickers": 18, "Wings": 22, "Eyes": 16,
         "Eyebrow": 10, "HairFront": 28, "HairBeside": 28}


def variants(type_name, existing, top_pose):
    """The generated items of one tab, after the classics in `existing`."""
    n = TOTAL.get(type_name, len(existing)) - len(existing)
    if n <= 0:
        return []
    skip = {(p[0], p[1]) for _, p, _, _ in existing if isinstance(p, tuple) and len(p) > 1}
    if type_name == "TShirt":
        return [(a, b, top_pose, d) for a, b, _, d in patterned(TOP_CUTS, TOP_COLOURS, TOP_PATTERNS, n)]
    if type_name == "Jacket":
        return [(a, b, top_pose, d) for a, b, _, d in patterned(JACKET_CUTS, JACKET_COLOURS, JACKET_PATTERNS, n)]
    if type_name == "ShortSkirt":
        return patterned(SKIRT_CUTS, SKIRT_COLOURS, SKIRT_PATTERNS, n)
    if type_name == "LongSkirt":
        return patterned(DRESS_CUTS, DRESS_COLOURS, DRESS_PATTERNS, n, with_pose=True)
    if type_name == "Pants":
        return pants(n)
    if type_name == "Socks":
        return socks(n)
    if type_name == "HairFront":
        return hair_front(existing, n)
    if type_name == "HairBeside":
        return hair_back(n)
    kinds, colours = {
        "Shoes": (SHOE_KINDS, SHOE_COLOURS), "Hat": (HAT_KINDS, HAT_COLOURS), "Glasses": (GLASSES_KINDS, GLASSES_COLOURS),
        "Earring": (EARRING_KINDS, EARRING_COLOURS), "Necklace": (NECKLACE_KINDS, NECKLACE_COLOURS),
        "Bag": (BAG_KINDS, BAG_COLOURS), "Wings": (WING_KINDS, WING_COLOURS), "Eyes": (EYE_KINDS, EYE_COLOURS),
        "Eyebrow": (BROW_KINDS, BROW_COLOURS), "Stickers": (STICKER_KINDS, STICKER_COLOURS)}[type_name]
    return coloured([(noun, kind, base, acc) for noun, kind, base, acc in kinds], colours, n, skip)
