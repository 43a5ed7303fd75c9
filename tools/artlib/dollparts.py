"""Drawings of the doll's items on the rig's canvas (600 x 1000, the body standing as in
art/doll/body/Body_00001.svg). Skeletal items return groups (slot, bone, box, svg) that move
with their bone; flat items return plain SVG drawn in place.

Each kind has one drawing function taking a small set of parameters (shape, colours,
pattern, trim), so one drawing gives many catalogue items.

Rule: the right side of the figure is the left side mirrored (mirror()), so both always match.
"""
import math

from .style import HAIR, PALETTE, colour, flat, heart_path, line, linear, mix, shade, star_path, tint

LW = 4  # outline width on the canvas


def c_(name):
    return colour(name or "white")


def outline(d, fill, width=LW, extra=""):
    f = fill if fill.startswith("url(") else c_(fill)
    ln = line(c_(fill)) if not fill.startswith("url(") else line(PALETTE["stone"])
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" %s/>'
            % (d, f, ln, width, extra))


def outline_c(d, fill, ink, width=LW, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" %s/>'
            % (d, fill, line(ink), width, extra))


def stroke_only(d, c, width=3, opacity=1.0, dash=""):
    da = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round" '
            'opacity="%g"%s/>' % (d, c_(c) if not c.startswith("#") else c, width, opacity, da))


def mirror(body):
    return '<g transform="translate(600 0) scale(-1 1)">%s</g>' % body


def mbox(box):
    x, y, w, h = box
    return (600 - x - w, y, w, h)


def group(slot, bone, box, body):
    return '<g id="%s" data-bone="%s" data-box="%d %d %d %d">%s</g>' % ((slot, bone) + tuple(int(round(v)) for v in box) + (body,))


def pair(slot, bone, box, body):
    """A left group and its mirrored right twin (bone names end in _l / _r)."""
    return (group(slot + "_l", bone + "_l", box, body) +
            group(slot + "_r", bone + "_r", mbox(box), mirror(body)))


def clip(cid, d):
    return '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)


# --- patterns (drawn inside a clip of the garment's shape) -----------------------------------

def pattern(kind, cid, box, c1, c2):
    """Pattern marks in colour c2 over the area box, clipped to cid."""
    x, y, w, h = box
    marks = ""
    if kind == "stripes":
        marks = "".join('<rect x="%g" y="%g" width="%g" height="9" fill="%s"/>' % (x, yy, w, c_(c2)) for yy in range(int(y) + 6, int(y + h), 22))
    elif kind == "vstripes":
        marks = "".join('<rect x="%g" y="%g" width="8" height="%g" fill="%s"/>' % (xx, y, h, c_(c2)) for xx in range(int(x) + 4, int(x + w), 20))
    elif kind == "dots":
        marks = "".join('<circle cx="%g" cy="%g" r="5" fill="%s"/>' % (xx + (10 if (yy // 22) % 2 else 0), yy, c_(c2))
                        for yy in range(int(y) + 8, int(y + h), 22) for xx in range(int(x) + 6, int(x + w), 22))
    elif kind == "plaid":
        marks = "".join('<rect x="%g" y="%g" width="%g" height="8" fill="%s" opacity="0.55"/>' % (x, yy, w, c_(c2)) for yy in range(int(y) + 4, int(y + h), 26))
        marks += "".join('<rect x="%g" y="%g" width="8" height="%g" fill="%s" opacity="0.55"/>' % (xx, y, h, c_(c2)) for xx in range(int(x) + 4, int(x + w), 26))
        marks += "".join('<rect x="%g" y="%g" width="%g" height="2" fill="%s" opacity="0.6"/>' % (x, yy + 13, w, shade(c_(c1), 0.4)) for yy in range(int(y) + 4, int(y + h), 26))
    elif kind == "hearts":
        marks = "".join(flat(heart_path(xx + (14 if (yy // 34) % 2 else 0), yy, 6), c2)
                        for yy in range(int(y) + 10, int(y + h), 34) for xx in range(int(x) + 8, int(x + w), 30))
    elif kind == "stars":
        marks = "".join(flat(star_path(xx + (15 if (yy // 36) % 2 else 0), yy, 8, 3.5), c2)
                        for yy in range(int(y) + 10, int(y + h), 36) for xx in range(int(x) + 8, int(x + w), 32))
    elif kind == "flowers":
        for yy in range(int(y) + 12, int(y + h), 40):
            for xx in range(int(x) + 10, int(x + w), 38):
                ox = xx + (18 if (yy // 40) % 2 else 0)
                marks += "".join('<circle cx="%.1f" cy="%.1f" r="4.5" fill="%s"/>' % (ox + 6 * math.cos(a), yy + 6 * math.sin(a), c_(c2))
                                 for a in [k * 1.2566 for k in range(5)])
                marks += '<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (ox, yy, c_("butter"))
    elif kind == "sparkle":
        marks = "".join(flat(star_path(xx + (yy * 7) % 13, yy, 4, 1.6, points=4), c2, 0.9)
                        for yy in range(int(y) + 6, int(y + h), 16) for xx in range(int(x) + 4, int(x + w), 18))
    elif kind == "check":
        marks = "".join('<rect x="%g" y="%g" width="14" height="14" fill="%s"/>' % (xx, yy, c_(c2))
                        for yy in range(int(y), int(y + h), 14) for xx in range(int(x) + ((yy - int(y)) // 14 % 2) * 14, int(x + w), 28))
    return '<g clip-path="url(#%s)">%s</g>' % (cid, marks) if marks else ""


def shaded(d, fill, cid, box, pat=None, c2=None, shadow_d=None):
    """A garment panel: fill, pattern, shadow band, then the outline on top."""
    out = '<path d="%s" fill="%s"/>' % (d, c_(fill))
    if pat:
        out += pattern(pat, cid, box, fill, c2)
    if shadow_d:
        out += '<g clip-path="url(#%s)"><path d="%s" fill="%s" opacity="0.3"/></g>' % (cid, shadow_d, shade(c_(fill), 0.3))
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, line(c_(fill)), LW)
    return out


# --- tops (T-shirts, jackets, dress bodices) ------------------------------------------------

def torso_path(neck="crew", hem=566, width=0, crop=False):
    """The front of a top from the shoulders to the hem; width widens it (loose fits)."""
    h = 500 if crop else hem
    w = width
    necks = {"crew": "L268 378 Q300 404 332 378", "v": "L270 378 L300 430 L330 378",
             "scoop": "L266 380 Q300 430 334 380", "boat": "L258 382 Q300 394 342 382",
             "square": "L270 380 L270 414 L330 414 L330 380", "high": "L278 372 Q300 382 322 372",
             "tank": "L262 384 Q300 436 338 384"}
    shoulder_l, shoulder_r = (234, 380), (366, 380)
    if neck == "tank":
        shoulder_l, shoulder_r = (254, 384), (346, 384)
    d = "M%d %d %s L%d %d" % (shoulder_l + (necks[neck],) + shoulder_r)
    if neck == "tank":
        d += " Q368 396 374 430"
    else:
        d += " C384 384 390 404 384 428"
    d += " L%d %d Q300 %d %d %d" % (360 + w, h, h + 10, 240 - w, h)
    d += " L216 428" if neck != "tank" else " L226 430"
    d += " C210 404 216 384 %d %d Z" % shoulder_l if neck != "tank" else " Q232 396 %d %d Z" % shoulder_l
    return d


SLEEVE_SHORT = "M206 392 Q210 370 236 370 Q262 372 262 396 L256 452 Q234 460 212 452 Z"
SLEEVE_CAP = "M210 390 Q214 372 236 372 Q258 374 258 394 L254 420 Q234 428 214 420 Z"
SLEEVE_PUFF = "M200 398 Q200 362 236 362 Q272 364 268 402 L258 446 Q234 458 210 446 Z"
SLEEVE_UPPER = "M207 392 Q210 370 236 370 Q262 372 262 396 L250 522 Q228 530 206 520 Z"
SLEEVE_FORE = "M205 508 Q228 500 252 508 L248 612 Q228 620 208 612 Z"


def sleeves(kind, fill, cid_prefix, pat=None, c2=None, cuff=None):
    """Sleeve groups for both arms: 'short', 'cap', 'puff', 'long', or None."""
    if not kind:
        return "", ""
    defs = ""
    out = ""
    if kind in ("short", "cap", "puff"):
        d = {"short": SLEEVE_SHORT, "cap": SLEEVE_CAP, "puff": SLEEVE_PUFF}[kind]
        cid = cid_prefix + "_sl"
        defs += clip(cid, d)
        body = shaded(d, fill, cid, (196, 358, 80, 104), pat, c2, "M236 360 H280 V470 H236 Z")
        if cuff:
            body += outline({"short": "M212 440 Q234 448 256 440 L256 452 Q234 460 212 452 Z",
                             "cap": "M214 410 Q234 418 254 410 L254 420 Q234 428 214 420 Z",
                             "puff": "M210 436 Q234 446 258 436 L258 446 Q234 458 210 446 Z"}[kind], cuff, 3)
        out += pair("sleeve", "upperArm", (194, 356, 84, 110), body)
    else:
        cu, cf = cid_prefix + "_su", cid_prefix + "_sf"
        defs += clip(cu, SLEEVE_UPPER) + clip(cf, SLEEVE_FORE)
        up = shaded(SLEEVE_UPPER, fill, cu, (196, 362, 76, 170), pat, c2, "M238 360 H280 V540 H238 Z")
        fo = shaded(SLEEVE_FORE, fill, cf, (196, 496, 64, 126), pat, c2, "M232 496 H262 V630 H232 Z")
        if cuff:
            fo += outline("M207 596 Q228 604 249 596 L248 614 Q228 622 208 614 Z", cuff, 3)
        out += pair("sleeve", "upperArm", (194, 358, 80, 180), up)
        out += pair("cuff", "forearm", (194, 490, 70, 140), fo)
    return defs, out


def top(spec, cid="t"):
    """A T-shirt-like top: neck, sleeves, hem, pattern, trim, print."""
    d = torso_path(spec.get("neck", "crew"), spec.get("hem", 566), spec.get("loose", 0), spec.get("crop", False))
    fill, c2 = spec["fill"], spec.get("c2", "white")
    defs = clip(cid + "_body", d)
    body = shaded(d, fill, cid + "_body", (200, 360, 200, 220), spec.get("pattern"), c2,
                  "M330 360 L400 360 L400 600 L346 600 Q360 480 330 360 Z")
    body += stroke_only("M262 470 Q270 500 264 540", shade(c_(fill), 0.3), 3, 0.6)
    trim = spec.get("trim")
    if trim == "collar":
        body += outline("M266 376 L300 404 L284 424 L256 394 Z", "white", 3) + outline("M334 376 L300 404 L316 424 L344 394 Z", "white", 3)
    elif trim == "sailor":
        body += outline("M262 378 L300 438 L338 378 L352 392 L300 470 L248 392 Z", spec.get("c3", "navy"), 3)
        body += outline("M292 440 L300 452 L308 440 L318 470 L300 462 L282 470 Z", spec.get("c4", "rose"), 3)
    elif trim == "ruffle":
        body += "".join('<circle cx="%d" cy="%d" r="9" fill="#ffffff" stroke="%s" stroke-width="2.5"/>' % (x, 388 + abs(x - 300) * -0.05 + 8, line(PALETTE["white"])) for x in range(264, 340, 12))
    elif trim == "hood":
        body += outline("M248 384 Q300 430 352 384 L360 398 Q300 450 240 398 Z", tint(c_(fill), 0.25), 3)
        body += stroke_only("M286 420 L282 470 M314 420 L318 470", "white", 3)
    elif trim == "buttons":
        body += stroke_only("M300 410 V560", shade(c_(fill), 0.35), 3)
        body += "".join('<circle cx="306" cy="%d" r="4" fill="%s"/>' % (y, c_("white")) for y in (430, 470, 510, 548))
    elif trim == "bow":
        body += outline("M300 400 L276 388 L278 414 Z M300 400 L324 388 L322 414 Z", spec.get("c3", "rose"), 3) + '<circle cx="300" cy="401" r="6" fill="%s"/>' % c_(spec.get("c3", "rose"))
    elif trim == "lace":
        hem = 500 if spec.get("crop") else spec.get("hem", 566)
        body += "".join('<circle cx="%d" cy="%d" r="7" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (x, hem + 4 + 10 * (1 - ((x - 300) / 62.0) ** 2), line(PALETTE["white"]))
                        for x in range(244, 360, 13))
    elif trim == "hem":
        hem = spec.get("hem", 566)
        body += '<g clip-path="url(#%s)"><rect x="200" y="%d" width="200" height="16" fill="%s"/></g>' % (cid + "_body", hem - 12, c_(spec.get("c3", "white")))
    pr = spec.get("print")
    if pr == "star":
        body += outline(star_path(300, 470, 34, 15), spec.get("c3", "butter"), 3)
    elif pr == "heart":
        body += outline(heart_path(300, 468, 26), spec.get("c3", "rose"), 3)
    elif pr == "note":
        body += outline("M288 500 Q276 500 278 508 Q282 516 294 512 Q298 510 298 504 V452 L326 444 V492 Q314 490 314 498 Q316 506 328 502 Q334 498 334 492 V430 L290 442 Z", spec.get("c3", "lilac"), 3)
    elif pr == "sun":
        body += '<circle cx="300" cy="470" r="20" fill="%s" stroke="%s" stroke-width="3"/>' % (c_("butter"), line(c_("honey")))
        body += "".join(stroke_only("M%.1f %.1f L%.1f %.1f" % (300 + 26 * math.cos(a), 470 + 26 * math.sin(a), 300 + 36 * math.cos(a), 470 + 36 * math.sin(a)), "honey", 4)
                        for a in [k * math.pi / 4 for k in range(8)])
    elif pr == "pocket":
        body += outline("M322 410 H350 V438 Q336 446 322 438 Z", tint(c_(fill), 0.3), 3)
    sd, sg = sleeves(spec.get("sleeve"), fill, cid, spec.get("pattern"), c2, spec.get("cuff"))
    return defs + sd, sg + group("top", "chest", (196, 352, 208, 240), body)


# --- jackets ---------------------------------------------------------------------------------

def jacket(spec, cid="j"):
    fill = spec["fill"]
    hem = spec.get("hem", 610)
    left = "M232 376 Q252 372 268 376 L286 %d L286 %d Q260 %d 234 %d L214 430 C208 404 214 384 232 376 Z" % (
        hem - 60, hem, hem + 4, hem)
    right = mirror_path_text(left)
    defs = clip(cid + "_l", left) + clip(cid + "_r", right)
    pat, c2 = spec.get("pattern"), spec.get("c2", "white")
    body = shaded(left, fill, cid + "_l", (200, 360, 100, hem - 340), pat, c2, "M200 360 H236 V640 H200 Z")
    body += shaded(right, fill, cid + "_r", (300, 360, 100, hem - 340), pat, c2, "M350 360 L400 360 L400 640 L360 640 Q372 500 350 360 Z")
    kind = spec.get("kind", "open")
    if kind == "lapel":
        body += outline("M268 376 L290 440 L276 452 L250 384 Z", shade(c_(fill), 0.12), 3) + outline(mirror_path_text("M268 376 L290 440 L276 452 L250 384 Z"), shade(c_(fill), 0.12), 3)
    elif kind == "puffer":
        body += "".join(stroke_only("M218 %d Q252 %d 286 %d M314 %d Q348 %d 382 %d" % (y, y + 6, y, y, y + 6, y), shade(c_(fill), 0.35), 3) for y in range(420, hem, 40))
        body += outline("M262 368 Q300 352 338 368 L334 392 Q300 378 266 392 Z", tint(c_(fill), 0.2), 3)
    elif kind == "hood":
        body += outline("M240 380 Q300 340 360 380 L352 396 Q300 370 248 396 Z", tint(c_(fill), 0.25), 3)
    elif kind == "biker":
        body += outline("M268 376 L300 420 L284 434 L252 390 Z", shade(c_(fill), 0.15), 3) + stroke_only("M282 440 L262 560", "stone", 3)
        body += "".join('<circle cx="%d" cy="%d" r="3.5" fill="%s"/>' % (x, y, c_("stone")) for x, y in ((240, 400), (360, 400), (280, 470)))
    elif kind == "cardigan":
        body += "".join('<circle cx="280" cy="%d" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (y, c_(spec.get("c3", "white")), line(c_(fill))) for y in range(440, hem - 10, 36))
        body += '<g clip-path="url(#%s)"><rect x="200" y="%d" width="100" height="14" fill="%s"/></g>' % (cid + "_l", hem - 14, shade(c_(fill), 0.15))
        body += '<g clip-path="url(#%s)"><rect x="300" y="%d" width="100" height="14" fill="%s"/></g>' % (cid + "_r", hem - 14, shade(c_(fill), 0.15))
    elif kind == "rain":
        body += "".join('<rect x="%d" y="%d" width="10" height="6" rx="2" fill="%s"/>' % (276, y, c_("honey")) for y in range(430, hem - 10, 40))
        body += outline("M236 520 H270 V550 H236 Z", shade(c_(fill), 0.1), 3)
    elif kind == "denim":
        body += stroke_only("M222 440 H282 M318 440 H378", "butter", 2.5, 0.9, "6 5")
        body += outline("M236 450 H270 V480 Q253 488 236 480 Z", shade(c_(fill), 0.12), 3) + outline(mirror_path_text("M236 450 H270 V480 Q253 488 236 480 Z"), shade(c_(fill), 0.12), 3)
    elif kind == "bolero":
        pass
    sd, sg = sleeves(spec.get("sleeve", "long"), fill, cid, pat, c2, spec.get("cuff"))
    return defs + sd, sg + group("jacket", "chest", (196, 340, 208, hem - 320), body)


def mirror_path_text(d):
    """Mirrors a path made of absolute M/L/Q/C/H/V/Z commands around x = 300."""
    out, tokens, cmd = [], d.replace(",", " ").split(), None
    i, coord = 0, 0
    for t in tokens:
        if t[0].isalpha():
            cmd = t[0]
            out.append(cmd)
            rest = t[1:]
            coord = 0
            if not rest:
                continue
            t = rest
        v = float(t)
        if cmd == "H" or (cmd in "MLQC" and coord % 2 == 0):
            v = 600 - v
        out.append("%g" % v)
        coord += 1
        i += 1
    return " ".join(out)


# --- skirts and dresses ------------------------------------------------------------------------

def skirt_path(length, flare, waist=520):
    hem = waist + length
    half_w = 48
    return ("M%d %d L%d %d Q%d %d %d %d Q300 %d %d %d Q%d %d %d %d Z" %
            (300 - half_w, waist, 300 + half_w, waist, 300 + half_w + flare * 0.4, waist + length * 0.5,
             300 + half_w + flare, hem, hem + 16, 300 - half_w - flare, hem, 300 - half_w - flare * 0.4,
             waist + length * 0.5, 300 - half_w, waist))


def skirt(spec, cid="s", slot="skirt"):
    length, flare = spec.get("length", 120), spec.get("flare", 48)
    fill, c2 = spec["fill"], spec.get("c2", "white")
    waist = spec.get("waist", 520)
    d = skirt_path(length, flare, waist)
    hem = waist + length
    kind = spec.get("kind", "aline")
    defs = clip(cid + "_sk", d)
    body = ""
    if kind == "tutu":
        for k, layer in enumerate((1.0, 0.82, 0.64)):
            fl = flare * (1.15 - 0.12 * k)
            ln = length * layer
            pts = []
            n = 14
            for i in range(n + 1):
                x = 300 - 48 - fl + i * (96 + 2 * fl) / n
                pts.append("%.1f %.1f" % (x, waist + ln + (8 if i % 2 else -6)))
            dd = "M252 %d L348 %d L%.1f %.1f L%s L%.1f %.1f Z" % (waist, waist, 348 + fl, waist + ln, " L".join(reversed(pts)), 252 - fl, waist + ln)
            body += outline(dd, tint(c_(fill), 0.15 * k), 3, 'fill-opacity="%g"' % (0.92 - 0.1 * k))
        body += outline("M250 %d H350 V%d H250 Z" % (waist - 6, waist + 14), spec.get("c3", fill), 3)
        return defs, group(slot, "skirt", (300 - 48 - flare * 1.2 - 10, waist - 12, 96 + flare * 2.4 + 20, length + 30), body)
    body += shaded(d, fill, cid + "_sk", (200, waist, 200, length + 20), spec.get("pattern"), c2,
                   "M330 %d L420 %d L420 %d L340 %d Z" % (waist, waist, hem + 20, hem + 20))
    if kind == "pleat":
        for k in range(-3, 4):
            body += stroke_only("M%d %d L%.1f %d" % (300 + k * 14, waist + 14, 300 + k * (14 + flare / 3.5), hem + 6), shade(c_(fill), 0.35), 3, 0.7)
    elif kind == "tier":
        for t in (0.36, 0.68):
            y = waist + length * t
            wx = 48 + flare * t * 1.05
            body += stroke_only("M%.1f %.1f Q300 %.1f %.1f %.1f" % (300 - wx, y, y + 12, 300 + wx, y), shade(c_(fill), 0.3), 3)
            body += '<g clip-path="url(#%s)">%s</g>' % (cid + "_sk", "".join(
                '<circle cx="%.1f" cy="%.1f" r="6" fill="%s" opacity="0.6"/>' % (300 - wx + i * wx / 5, y + 2, tint(c_(fill), 0.5)) for i in range(11)))
    elif kind == "denim":
        body += stroke_only("M%d %d Q300 %d %d %d" % (258, waist + 26, waist + 32, 342, waist + 26), "butter", 2.5, 0.9, "6 5")
        body += stroke_only("M%d %d Q300 %d %d %d" % (246 - flare, hem - 8, hem + 6, 354 + flare, hem - 8), "butter", 2.5, 0.9, "6 5")
        body += outline("M320 %d H344 L346 %d Q332 %d 320 %d Z" % (waist + 36, waist + 64, waist + 70, waist + 64), shade(c_(fill), 0.12), 2.5)
    elif kind == "wrap":
        body += stroke_only("M330 %d Q300 %d %d %d" % (waist + 4, waist + length * 0.6, 300 - 48 - flare + 12, hem + 6), shade(c_(fill), 0.35), 3)
        body += outline("M330 %d l22 -10 l-2 24 Z M330 %d l-6 26 l14 -2 Z" % (waist + 10, waist + 10), spec.get("c3", "white"), 2.5)
    elif kind == "mermaid":
        body += outline("M%d %d Q300 %d %d %d L%d %d Q300 %d %d %d Z" % (
            300 - 40 - flare * 0.35, hem - 80, hem - 60, 300 + 40 + flare * 0.35, hem - 80, 300 + 48 + flare, hem,
            hem + 16, 300 - 48 - flare, hem), tint(c_(fill), 0.3), 3)
    trim = spec.get("trim")
    if trim == "lace":
        body += "".join('<circle cx="%.1f" cy="%.1f" r="7" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (
            300 - 48 - flare + i * (96 + 2 * flare) / 12, hem + 8 - 6 * math.sin(math.pi * i / 12) * -1.3, line(PALETTE["white"])) for i in range(13))
    elif trim == "band":
        body += outline("M252 %d H348 V%d H252 Z" % (waist - 4, waist + 16), spec.get("c3", shade(c_(fill), 0.2)), 3)
    elif trim == "bow":
        body += outline("M300 %d l-24 -12 l2 26 Z M300 %d l24 -12 l-2 26 Z" % (waist + 6, waist + 6), spec.get("c3", "rose"), 3)
        body += '<circle cx="300" cy="%d" r="6" fill="%s"/>' % (waist + 6, c_(spec.get("c3", "rose")))
    return defs, group(slot, "skirt", (300 - 48 - flare - 12, waist - 14, 96 + 2 * flare + 24, length + 44), body)


def dress(spec, cid="d"):
    """A long dress: a bodice on the chest, sleeves, and a long skirt on the skirt bone."""
    bod = dict(spec, hem=536, pattern=spec.get("bodice_pattern", spec.get("pattern")))
    bod.pop("print", None)
    tdefs, tgroups = top(bod, cid + "t")
    sk = dict(spec, length=spec.get("length", 340), flare=spec.get("flare", 90), waist=524)
    sdefs, sgroup = skirt(sk, cid + "s")
    belt = ""
    if spec.get("sash"):
        belt = group("sash", "chest", (238, 512, 124, 40), outline("M248 520 Q300 530 352 520 L350 540 Q300 550 250 540 Z", spec["sash"], 3) +
                     outline("M320 530 l20 -12 l0 26 Z", spec["sash"], 2.5))
    # the skirt is drawn under the bodice so the waist seam reads as one dress
    return tdefs + sdefs, sgroup + tgroups + belt


# --- hair ------------------------------------------------------------------------------------

def hair_fill(c, gid):
    hc = c_(c)
    return linear(gid, [(0, tint(hc, 0.25)), (0.5, hc), (1, shade(hc, 0.12))])


def hair_trinket(kind, x, y):
    """A small ornament worn in the hair at (x, y), in its own colours (the ribbon slot keeps them)."""
    if kind == "bow":
        return (outline("M%d %d l-18 -12 l0 24 Z M%d %d l18 -12 l0 24 Z" % (x, y, x, y), "rose", 3) +
                '<circle cx="%d" cy="%d" r="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, c_("rose"), line(c_("rose"))))
    if kind == "flower":
        return "".join('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (
            x + 8 * math.cos(a), y + 8 * math.sin(a), c_("blush"), line(c_("blush"))) for a in [k * 1.2566 for k in range(5)]) + \
            '<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, c_("butter"))
    if kind == "beads":
        cols = ["lilac", "mint", "butter"]
        return "".join('<circle cx="%d" cy="%d" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y - 14 + 14 * k, c_(cc), line(c_(cc)))
                       for k, cc in enumerate(cols))
    return outline(star_path(x, y, 13, 6), "butter", 2.5)


# Where an ornament sits on each back style: on the ties of tails, at the sides of loose hair.
TRINKET_AT = {"twintails": (190, 200), "pigtails": (190, 246), "braids": (160, 250), "pony": (372, 118),
              "sidepony": (404, 206), "bun": (262, 70)}


def hair_back(style, c, accessory=None, gid="hb"):
    """The side/back hair, swaying on hairBack, with an optional ornament. Returns (defs, groups)."""
    hc = c_(c)
    defs = hair_fill(c, gid)
    f = "url(#%s)" % gid
    shapes = {
        "long": "M176 200 Q170 86 300 80 Q430 86 424 200 L440 560 Q400 590 360 570 L300 470 L240 570 Q200 590 160 560 Z",
        "bob": "M172 210 Q168 84 300 80 Q432 84 428 210 L436 330 Q410 352 380 336 L220 336 Q190 352 164 330 Z",
        "wavy": "M176 200 Q170 86 300 80 Q430 86 424 200 Q452 280 424 350 Q456 420 426 490 Q444 540 400 560 L300 460 L200 560 Q156 540 174 490 Q144 420 176 350 Q148 280 176 200 Z",
        "princess": "M176 200 Q170 86 300 80 Q430 86 424 200 L452 700 Q420 730 380 712 L300 560 L220 712 Q180 730 148 700 Z",
        "curly": "M160 210 Q150 70 300 66 Q450 70 440 210 Q470 260 448 310 Q476 360 446 410 Q460 456 418 470 L182 470 Q140 456 154 410 Q124 360 152 310 Q130 260 160 210 Z",
        "short": "M178 210 Q174 86 300 82 Q426 86 422 210 L420 280 Q400 296 380 284 L220 284 Q200 296 180 280 Z",
    }
    out = ""
    if style in shapes:
        d = shapes[style]
        # the shine follows the strands and stays on the hair (short cuts end above it)
        defs += clip(gid + "_shine", d)
        body = outline_c(d, f, hc, LW) + '<g clip-path="url(#%s_shine)">%s</g>' % (
            gid, stroke_only("M220 150 Q200 300 214 460 M380 150 Q400 300 386 460", tint(hc, 0.35), 5, 0.5))
        out += group("hair_10", "hairBack", (140, 60, 320, 700 if style == "princess" else 560), body)
    elif style in ("twintails", "pigtails", "braids"):
        base = "M180 210 Q176 88 300 84 Q424 88 420 210 L410 300 L190 300 Z"
        out += group("hair_10", "hairBack", (170, 74, 260, 240), outline_c(base, f, hc, LW))
        if style == "twintails":
            tail = "M190 150 Q120 150 118 260 Q110 380 150 470 Q170 420 168 330 Q190 250 214 200 Z"
        elif style == "pigtails":
            tail = "M186 230 Q140 240 136 300 Q128 360 160 390 Q176 350 180 310 Q200 270 210 250 Z"
        else:
            tail = "".join("M%d %d Q%d %d %d %d Q%d %d %d %d Z " % (158 - k, 250 + k * 46, 130 - k, 272 + k * 46, 154 - k, 296 + k * 46,
                                                               186 - k, 284 + k * 46, 158 - k, 250 + k * 46) for k in range(5))
        tie = '<circle cx="190" cy="%d" r="12" fill="%s" stroke="%s" stroke-width="3"/>' % (
            200 if style == "twintails" else 246, c_("rose"), line(c_("rose"))) if style != "braids" else ""
        out += group("tail_l", "hairBack", (100, 140, 130, 380), outline_c(tail, f, hc, LW) + tie)
        out += group("tail_r", "hairBack", mbox((100, 140, 130, 380)), mirror(outline_c(tail, f, hc, LW) + tie))
    elif style in ("pony", "sidepony", "bun", "halfup"):
        base = "M178 220 Q174 86 300 82 Q426 86 422 220 L416 300 L184 300 Z"
        out += group("hair_10", "hairBack", (168, 72, 264, 240), outline_c(base, f, hc, LW))
        if style == "pony":
            out += group("pony", "hairBack", (330, 60, 150, 440), outline_c("M380 110 Q470 120 456 260 Q450 360 400 470 Q410 360 392 270 Q380 190 350 140 Z", f, hc, LW) +
                         '<circle cx="372" cy="118" r="14" fill="%s" stroke="%s" stroke-width="3"/>' % (c_("sky"), line(c_("sky"))))
        elif style == "sidepony":
            out += group("pony", "hairBack", (370, 170, 120, 360), outline_c("M404 200 Q480 240 466 360 Q456 450 420 520 Q418 430 410 360 Q400 280 388 220 Z", f, hc, LW) +
                         '<circle cx="404" cy="206" r="13" fill="%s" stroke="%s" stroke-width="3"/>' % (c_("butter"), line(c_("butter"))))
        elif style == "bun":
            out += group("bun", "hairBack", (236, 20, 128, 110), outline_c("M300 28 Q356 28 356 76 Q356 118 300 118 Q244 118 244 76 Q244 28 300 28 Z", f, hc, LW) +
                         stroke_only("M262 70 Q300 50 338 80", tint(hc, 0.4), 4, 0.6))
        else:
            out += group("tail", "hairBack", (190, 200, 220, 360), outline_c("M210 240 Q196 400 240 540 L300 470 L360 540 Q404 400 390 240 Z", f, hc, LW))
    if accessory:
        x, y = TRINKET_AT.get(style, (166, 226))
        one = hair_trinket(accessory, x, y)
        pairs = style not in ("pony", "sidepony", "bun")
        art = one + (mirror(one) if pairs else "")
        left, right = (x - 24, 600 - x + 24) if pairs else (x - 24, x + 24)
        out += group("ribbon", "hairBack", (left, y - 26, right - left, 52), art)
    return defs, out


def hair_front(style, c, gid="hf", accessory=None):
    hc = c_(c)
    defs = hair_fill(c, gid)
    f = "url(#%s)" % gid
    fr = {
        "blunt": "M182 226 Q176 92 300 90 Q424 92 418 226 L410 190 Q404 176 390 178 L210 178 Q196 176 190 190 Z",
        "side": "M182 230 Q174 90 300 88 Q426 92 418 228 Q408 170 370 150 Q330 190 250 196 Q214 200 196 214 Z",
        "centre": "M182 240 Q176 92 300 90 Q424 92 418 240 Q410 160 340 130 Q318 150 300 124 Q282 150 260 130 Q190 160 182 240 Z",
        "wispy": "M182 230 Q176 92 300 90 Q424 92 418 230 L404 196 L386 172 L370 196 L350 170 L330 194 L310 168 L290 194 L270 170 L250 196 L230 172 L212 198 L196 182 Z",
        "curtain": "M180 250 Q176 92 300 90 Q424 92 420 250 Q404 180 350 160 Q316 170 300 150 Q284 170 250 160 Q196 180 180 250 Z",
        "choppy": "M182 232 Q176 90 300 88 Q424 90 418 232 L402 204 L392 214 L380 176 L360 200 L340 168 L322 196 L300 162 L280 198 L258 168 L240 200 L222 176 L206 214 L196 200 Z",
        "mshape": "M182 232 Q176 92 300 90 Q424 92 418 232 Q404 170 360 176 Q334 150 300 182 Q266 150 240 176 Q196 170 182 232 Z",
        "pixie": "M180 240 Q170 86 300 84 Q430 86 420 240 Q414 200 400 190 Q360 150 300 160 Q250 150 220 176 Q196 190 188 218 Z",
        "flip": "M182 234 Q176 92 300 90 Q424 92 418 234 Q420 200 400 186 Q340 184 300 170 Q230 196 200 186 Q184 200 182 234 Z",
        "sweep": "M182 236 Q176 92 300 90 Q424 92 418 236 Q400 150 320 140 Q260 170 210 214 Q192 222 182 236 Z",
    }
    d = fr[style]
    body = '<g transform="translate(0 90) scale(1 0.86) translate(0 -90)">%s</g>' % outline_c(d, f, hc, LW)
    # side locks framing the face, drawn with the fringe so they move with the head
    locks = "M186 200 Q170 260 178 330 Q192 300 200 250 Z"
    body += outline_c(locks, f, hc, LW) + mirror(outline_c(locks, f, hc, LW))
    body += stroke_only("M236 120 Q280 104 320 110", tint(hc, 0.55), 6, 0.7)
    acc = ""
    if accessory == "clip":
        acc = outline("M360 150 L396 140 L398 154 L362 164 Z", "rose", 3) + flat(star_path(368, 152, 8, 3.5), "butter")
    elif accessory == "bow":
        acc = outline("M350 118 L320 98 L322 138 Z M350 118 L380 98 L378 138 Z", "rose", 3) + '<circle cx="350" cy="118" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (c_("rose"), line(c_("rose")))
    elif accessory == "flower":
        acc = "".join('<circle cx="%.1f" cy="%.1f" r="9" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            238 + 11 * math.cos(a), 126 + 11 * math.sin(a), c_("blush"), line(c_("blush"))) for a in [k * 1.2566 for k in range(5)])
        acc += '<circle cx="238" cy="126" r="6" fill="%s"/>' % c_("butter")
    elif accessory == "band":
        acc = stroke_only("M190 170 Q300 86 410 170", "lilac", 12) + stroke_only("M190 170 Q300 86 410 170", tint(c_("lilac"), 0.5), 4, 0.8)
    out = group("hair_10", "head", (160, 78, 280, 270), body)
    if acc:
        out += group("ribbon", "head", (180, 80, 240, 110), acc)  # keeps its colours on tinted hair
    return defs, out


# --- wings -----------------------------------------------------------------------------------

def wings(kind, c, c2):
    fill, ac = c_(c), c_(c2)
    if kind == "fairy":
        up = "M276 430 Q200 270 120 300 Q90 380 170 430 Q230 450 276 440 Z"
        lo = "M276 444 Q200 470 160 540 Q190 590 240 540 Q270 500 280 452 Z"
        body = outline_c(up, fill, fill, LW, 'fill-opacity="0.75"') + outline_c(lo, fill, fill, LW, 'fill-opacity="0.75"')
        body += stroke_only("M272 434 Q200 360 140 320 M272 438 Q210 420 170 420 M274 448 Q220 500 190 540", "white", 3, 0.8)
        body += "".join('<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, y, ac) for x, y in ((150, 330), (180, 400), (200, 530)))
    elif kind == "angel":
        body = ""
        for k in range(5):
            y = 330 + k * 34
            body += outline_c("M276 %d Q%d %d %d %d Q%d %d 276 %d Z" % (y + 60, 210 - k * 6, y - 20, 140 + k * 12, y + 30, 200, y + 80, y + 90),
                              tint(fill, 0.3) if k % 2 else fill, c_("cornflower"), 3.5)
        body += stroke_only("M270 400 Q210 380 170 380", "stone", 2.5, 0.6)
    elif kind == "butterfly":
        up = "M278 440 Q210 250 110 290 Q80 400 200 440 Z"
        lo = "M278 448 Q180 450 170 540 Q220 600 270 520 Z"
        body = outline(up, c) + outline(lo, c)
        body += '<ellipse cx="170" cy="350" rx="30" ry="24" fill="%s" opacity="0.9"/>' % ac
        body += '<circle cx="210" cy="510" r="16" fill="%s" opacity="0.9"/>' % ac
        body += "".join('<circle cx="%d" cy="%d" r="6" fill="#ffffff"/>' % (x, y) for x, y in ((130, 310), (150, 420), (246, 480)))
    elif kind == "bat":
        d = "M278 440 Q240 330 150 300 Q160 340 140 360 Q120 370 100 360 Q120 400 110 430 Q150 420 170 450 Q190 430 210 460 Q240 440 278 452 Z"
        body = outline(d, c) + stroke_only("M276 444 L150 310 M276 446 L110 370 M276 448 L170 446", shade(fill, 0.3), 3, 0.8)
    else:  # heart wings
        body = outline(heart_path(200, 420, 70).replace("Z", "Z"), c, LW, 'transform="rotate(-20 200 420)"')
        body += flat(heart_path(196, 410, 34), c2, 0.8, 'transform="rotate(-20 200 420)"')
    body = '<g transform="translate(280 430) scale(1.45) translate(-280 -430)">%s</g>' % body
    return "", pair("wing", "wing", (10, 90, 286, 560), body)


# --- flat items: face ------------------------------------------------------------------------

EYE_L, EYE_R, EYE_Y = 252, 348, 232


def eyes(kind, c):
    ec = c_(c)
    ink = c_("ink")
    out = ""
    for x in (EYE_L, EYE_R):
        side = -1 if x < 300 else 1
        if kind == "sleepy":
            out += '<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (x - 24, EYE_Y + 4, x, EYE_Y + 20, x + 24, EYE_Y + 4, ink)
            out += stroke_only("M%d %d L%d %d" % (x + side * 22, EYE_Y + 6, x + side * 32, EYE_Y), "ink", 4)
            continue
        if kind == "happy":
            out += '<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (x - 22, EYE_Y + 8, x, EYE_Y - 16, x + 22, EYE_Y + 8, ink)
            continue
        rx, ry = {"round": (22, 27), "almond": (25, 20), "big": (25, 31), "cat": (24, 22), "star": (23, 28), "heart": (23, 28), "doe": (24, 30), "sparkle": (23, 29)}[kind]
        out += '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (x, EYE_Y, rx, ry, ink)
        out += '<ellipse cx="%d" cy="%d" rx="%g" ry="%g" fill="%s"/>' % (x, EYE_Y + 3, rx * 0.78, ry * 0.82, ec)
        out += '<ellipse cx="%d" cy="%d" rx="%g" ry="%g" fill="%s" opacity="0.55"/>' % (x, EYE_Y + 10, rx * 0.6, ry * 0.45, tint(ec, 0.5))
        if kind == "star":
            out += flat(star_path(x, EYE_Y + 3, 11, 5), "white")
        elif kind == "heart":
            out += flat(heart_path(x, EYE_Y + 2, 9), "rose")
        elif kind == "cat":
            out += '<ellipse cx="%d" cy="%d" rx="4" ry="14" fill="%s"/>' % (x, EYE_Y + 3, ink)
        else:
            out += '<circle cx="%d" cy="%d" r="%g" fill="%s"/>' % (x, EYE_Y + 4, rx * 0.4, ink)
        out += '<circle cx="%d" cy="%d" r="%g" fill="#ffffff"/>' % (x + side * -6 - 2, EYE_Y - 8, rx * 0.28)
        out += '<circle cx="%d" cy="%d" r="3" fill="#ffffff"/>' % (x + side * 6 + 4, EYE_Y + 12)
        if kind == "sparkle":
            out += flat(star_path(x - 8, EYE_Y - 8, 7, 2.5, points=4), "white")
        # upper lid and lashes
        top = EYE_Y - ry
        out += '<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (x - rx - 2, EYE_Y - 4, x, top - 8, x + rx + 2, EYE_Y - 4, ink)
        lash = 3 if kind in ("doe", "big", "almond", "cat", "sparkle") else 1
        for k in range(lash):
            lx = x + side * (rx - 2 - k * 7)
            out += stroke_only("M%d %d L%d %d" % (lx, EYE_Y - ry * 0.6 - k * 5, lx + side * 10, EYE_Y - ry * 0.9 - k * 6), "ink", 4)
    return out


def eyebrows(kind, c):
    bc = c_(c)
    shapes = {"arch": ("M%d 192 Q%d 176 %d 190", 6), "straight": ("M%d 190 Q%d 184 %d 188", 9),
              "soft": ("M%d 194 Q%d 182 %d 192", 5), "angled": ("M%d 194 L%d 180 L%d 186", 7),
              "short": ("M%d 190 Q%d 184 %d 190", 8), "raised": ("M%d 186 Q%d 168 %d 182", 5)}
    d, w = shapes[kind]
    out = ""
    for x in (EYE_L, EYE_R):
        side = -1 if x < 300 else 1
        if kind == "short":
            a, m, b = x - 10, x, x + 10
        else:
            a, m, b = x - 22 * side * -1, x, x + 22 * side * -1
            a, b = x - 22, x + 22
            if side > 0 and kind == "angled":
                a, m, b = x + 22, x, x - 22
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>' % (d % (a, m, b), bc, w)
    return out


def mouth(kind):
    ink = shade(c_("rose"), 0.55)
    lip = c_("rose")
    cx, cy = 300, 288
    if kind == "smile":
        return stroke_only("M282 284 Q300 300 318 284", ink, 5)
    if kind == "laugh":
        return outline("M278 280 H322 Q320 308 300 308 Q280 308 278 280 Z", "rose", 3) + flat("M286 300 Q300 292 314 300 Q310 308 300 308 Q290 308 286 300 Z", "coral")
    if kind == "o":
        return outline("M300 278 Q312 278 312 292 Q312 304 300 304 Q288 304 288 292 Q288 278 300 278 Z", shade(lip, 0.3), 3)
    if kind == "cat":
        return stroke_only("M280 284 Q290 296 300 286 Q310 296 320 284", ink, 4.5)
    if kind == "tongue":
        return stroke_only("M282 282 Q300 298 318 282", ink, 5) + outline("M296 290 Q296 306 306 306 Q316 306 314 290 Z", "coral", 3)
    if kind == "pout":
        return outline("M280 288 Q290 276 300 284 Q310 276 320 288 Q310 302 300 302 Q290 302 280 288 Z", "rose", 3) + stroke_only("M282 288 Q300 292 318 288", ink, 2.5)
    if kind == "grin":
        return outline("M276 280 Q300 286 324 280 Q318 306 300 306 Q282 306 276 280 Z", "white", 3) + stroke_only("M278 284 Q300 290 322 284", ink, 3)
    if kind == "smirk":
        return stroke_only("M284 290 Q304 294 318 280", ink, 5)
    if kind == "open":
        return outline("M284 282 Q300 280 316 282 Q314 302 300 302 Q286 302 284 282 Z", shade(lip, 0.35), 3) + flat("M290 296 Q300 290 310 296 Q306 302 300 302 Q294 302 290 296 Z", "coral")
    raise ValueError(kind)


def stickers(kind, c=None):
    """Face stickers in their own colours, or all in c."""
    if kind == "hearts":
        return flat(heart_path(226, 262, 10), c or "rose") + flat(heart_path(374, 262, 10), c or "rose")
    if kind == "stars":
        return flat(star_path(224, 266, 13, 5.5), c or "honey") + flat(star_path(380, 258, 9, 4), c or "honey") + flat(star_path(204, 244, 6, 2.5), tint(c_(c), 0.4) if c else "butter")
    if kind == "freckles":
        return "".join('<circle cx="%d" cy="%d" r="3" fill="%s" opacity="0.75"/>' % (x, y, c_("caramel"))
                       for x, y in ((222, 256), (234, 264), (246, 256), (354, 256), (366, 264), (378, 256)))
    if kind == "sparkle":
        return flat(star_path(378, 262, 16, 4, points=4), c or "sky") + flat(star_path(396, 240, 8, 2, points=4), tint(c_(c), 0.4) if c else "lavender")
    if kind == "bandage":
        return outline("M352 260 L392 244 L398 258 L358 274 Z", "peach", 2.5) + "".join('<circle cx="%d" cy="%d" r="1.6" fill="%s"/>' % (x, y, c_("caramel")) for x, y in ((370, 256), (378, 254), (374, 262)))
    if kind == "tear":
        return outline("M372 246 Q384 264 372 272 Q360 264 372 246 Z", c or "sky", 2.5)
    if kind == "flower":
        return "".join('<circle cx="%.1f" cy="%.1f" r="6" fill="%s"/>' % (376 + 8 * math.cos(a), 262 + 8 * math.sin(a), c_(c or "blush")) for a in [k * 1.2566 for k in range(5)]) + \
            '<circle cx="376" cy="262" r="4.5" fill="%s"/>' % c_("butter")
    raise ValueError(kind)


# --- flat items: accessories -------------------------------------------------------------------

def glasses(kind, c):
    fc = c_(c)
    out = ""
    if kind == "round":
        lens = lambda x: '<circle cx="%d" cy="232" r="34" fill="%s" fill-opacity="0.18" stroke="%s" stroke-width="7"/>' % (x, c_("sky"), fc)
    elif kind == "square":
        lens = lambda x: '<rect x="%d" y="204" width="72" height="56" rx="10" fill="%s" fill-opacity="0.18" stroke="%s" stroke-width="7"/>' % (x - 36, c_("sky"), fc)
    elif kind == "cat":
        lens = lambda x: '<path d="M%d 214 Q%d 200 %d 206 L%d 236 Q%d 262 %d 250 Q%d 240 %d 214 Z" fill="%s" fill-opacity="0.18" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (
            x - 38, x, x + 42, x + 34, x, x - 30, x - 38, x - 38, c_("sky"), fc) if x < 300 else \
            '<path d="M%d 214 Q%d 200 %d 206 L%d 236 Q%d 262 %d 250 Q%d 240 %d 214 Z" fill="%s" fill-opacity="0.18" stroke="%s" stroke-width="7" stroke-linejoin="round" transform="translate(600 0) scale(-1 1)"/>' % (
            600 - x - 38, 600 - x, 600 - x + 42, 600 - x + 34, 600 - x, 600 - x - 30, 600 - x - 38, 600 - x - 38, c_("sky"), fc)
    elif kind == "heart":
        lens = lambda x: '<path d="%s" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="6"/>' % (heart_path(x, 226, 30), c_("rose"), fc)
    elif kind == "star":
        lens = lambda x: '<path d="%s" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (star_path(x, 234, 40, 20), c_("butter"), fc)
    else:  # shades
        lens = lambda x: '<path d="M%d 210 H%d Q%d 210 %d 226 Q%d 262 %d 260 Q%d 258 %d 226 Q%d 210 %d 210 Z" fill="%s" fill-opacity="0.92" stroke="%s" stroke-width="6"/>' % (
            x - 38, x + 38, x + 42, x + 40, x + 30, x, x - 30, x - 40, x - 42, x - 38, c_("charcoal"), fc)
    out += lens(EYE_L) + lens(EYE_R)
    out += '<path d="M286 226 Q300 216 314 226" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % fc
    out += '<path d="M214 222 L176 212 M386 222 L424 212" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % fc
    out += stroke_only("M230 214 L244 206 M326 214 L340 206", "white", 4, 0.8)
    return out


def earrings(kind, c):
    out = ""
    for x in (190, 410):
        if kind == "pearl":
            out += '<circle cx="%d" cy="260" r="9" fill="#ffffff" stroke="%s" stroke-width="2.5"/><circle cx="%d" cy="257" r="3" fill="#ffffff"/>' % (x, line(c_("stone")), x - 3)
        elif kind == "hoop":
            out += '<circle cx="%d" cy="282" r="22" fill="none" stroke="%s" stroke-width="6"/>' % (x, c_(c))
        elif kind == "drop":
            out += stroke_only("M%d 258 V276" % x, c_("honey"), 3) + outline("M%d 276 Q%d 300 %d 314 Q%d 300 %d 276 Z" % (x, x + 14, x, x - 14, x), c, 3)
        elif kind == "heart":
            out += stroke_only("M%d 258 V272" % x, c_("honey"), 3) + outline(heart_path(x, 286, 12), c, 3)
        elif kind == "star":
            out += stroke_only("M%d 258 V270" % x, c_("honey"), 3) + outline(star_path(x, 286, 16, 7), c, 3)
        elif kind == "cherry":
            out += stroke_only("M%d 258 Q%d 272 %d 292 M%d 258 Q%d 276 %d 296" % (x, x - 8, x - 10, x, x + 10, x + 12), "forest", 3)
            out += '<circle cx="%d" cy="298" r="9" fill="%s" stroke="%s" stroke-width="2.5"/><circle cx="%d" cy="302" r="9" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
                x - 10, c_("rose"), line(c_("rose")), x + 12, c_("rose"), line(c_("rose")))
        elif kind == "tassel":
            out += '<circle cx="%d" cy="262" r="6" fill="%s"/>' % (x, c_("honey")) + outline("M%d 268 L%d 318 L%d 318 Z" % (x, x - 10, x + 10), c, 2.5)
    return out


def necklace(kind, c):
    ch = c_("honey")
    chain = 'M268 372 Q300 %d 332 372'
    if kind == "pearls":
        pts = [(268 + 64 * t, 372 + 60 * math.sin(math.pi * t)) for t in [i / 12 for i in range(13)]]
        return "".join('<circle cx="%.1f" cy="%.1f" r="6" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (x, y, line(c_("stone"))) for x, y in pts)
    if kind == "heart":
        return stroke_only(chain % 440, ch, 3) + outline(heart_path(300, 430, 16), c, 3) + '<ellipse cx="294" cy="424" rx="4" ry="3" fill="#fff" opacity="0.7"/>'
    if kind == "star":
        return stroke_only(chain % 440, ch, 3) + outline(star_path(300, 436, 20, 9), c, 3)
    if kind == "choker":
        return outline("M280 360 Q300 368 320 360 L320 374 Q300 382 280 374 Z", c, 3) + '<circle cx="300" cy="380" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (ch, line(ch))
    if kind == "beads":
        pts = [(262 + 76 * t, 370 + 72 * math.sin(math.pi * t)) for t in [i / 10 for i in range(11)]]
        cols = ["rose", "butter", "mint", "sky", "lilac"]
        return "".join('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y, c_(cols[i % 5]), line(c_(cols[i % 5]))) for i, (x, y) in enumerate(pts))
    if kind == "bow":
        return outline("M282 362 Q300 370 318 362 L318 372 Q300 380 282 372 Z", c, 2.5) + outline("M300 378 l-22 -12 l2 26 Z M300 378 l22 -12 l-2 26 Z", c, 3) + '<circle cx="300" cy="378" r="6" fill="%s"/>' % c_(c)
    if kind == "locket":
        return stroke_only(chain % 452, ch, 3) + '<circle cx="300" cy="446" r="16" fill="%s" stroke="%s" stroke-width="3"/>' % (ch, line(ch)) + flat(heart_path(300, 446, 6), c)
    raise ValueError(kind)


def bag(kind, c, c2):
    strap = stroke_only("M262 380 Q320 470 372 584", shade(c_(c), 0.25), 7)
    if kind == "purse":
        body = outline("M354 580 H430 Q436 640 420 650 H364 Q348 640 354 580 Z", c) + outline("M354 580 H430 L424 606 Q392 616 360 606 Z", tint(c_(c), 0.3), 3)
        body += '<circle cx="392" cy="608" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (c_(c2), line(c_(c2)))
    elif kind == "heart":
        body = outline(heart_path(394, 618, 36), c) + flat(heart_path(394, 616, 16), c2, 0.9)
    elif kind == "star":
        body = outline(star_path(394, 624, 44, 22), c) + '<circle cx="394" cy="624" r="8" fill="%s"/>' % c_(c2)
    elif kind == "tote":
        strap = stroke_only("M262 380 Q300 460 356 560", shade(c_(c), 0.25), 7) + stroke_only("M282 380 Q320 470 376 560", shade(c_(c), 0.25), 7)
        body = outline("M344 556 H444 L436 668 H352 Z", c) + outline(heart_path(394, 612, 14), c2, 3)
    elif kind == "basket":
        strap = ""
        body = stroke_only("M356 590 Q392 520 428 590", c_("caramel"), 7) + outline("M346 590 H438 L428 660 H356 Z", "caramel")
        body += "".join(stroke_only("M350 %d H434" % y, shade(c_("caramel"), 0.25), 3) for y in (610, 630, 648))
        body += "".join('<circle cx="%d" cy="586" r="7" fill="%s"/>' % (x, c_(c2)) for x in (370, 392, 414))
    else:  # backpack straps with a little pouch
        strap = stroke_only("M258 382 Q248 450 256 520", shade(c_(c), 0.2), 10) + stroke_only("M342 382 Q352 450 344 520", shade(c_(c), 0.2), 10)
        body = outline("M250 500 H272 V530 H250 Z M328 500 H350 V530 H328 Z", c, 3)
        body += outline("M362 560 Q364 540 396 540 Q428 540 430 560 L426 640 H366 Z", c) + outline("M370 590 H422 V622 H370 Z", tint(c_(c), 0.3), 3)
        body += '<circle cx="396" cy="566" r="6" fill="%s"/>' % c_(c2)
    return strap + body


def hat(kind, c, c2):
    hc = c_(c)
    if kind == "sun":
        return (outline("M130 170 Q300 110 470 170 Q300 220 130 170 Z", c) + outline("M216 160 Q214 80 300 78 Q386 80 384 160 Q300 176 216 160 Z", c) +
                '<path d="M216 146 Q300 162 384 146 L384 160 Q300 176 216 160 Z" fill="%s"/>' % c_(c2) +
                outline("M376 150 l24 -18 l4 30 Z", c2, 3))
    if kind == "beret":
        return outline("M180 150 Q180 70 300 66 Q430 70 430 140 Q380 168 300 166 Q220 164 180 150 Z", c) + '<circle cx="300" cy="62" r="8" fill="%s"/>' % shade(hc, 0.2) + \
            stroke_only("M196 148 Q300 170 414 144", shade(hc, 0.3), 4)
    if kind == "cap":
        return (outline("M190 150 Q190 62 300 60 Q410 62 410 150 Z", c) + outline("M300 150 Q370 140 446 158 Q440 176 380 172 L300 166 Z", shade(hc, 0.12), LW) +
                '<circle cx="300" cy="62" r="8" fill="%s"/>' % c_(c2) + stroke_only("M300 62 V150", shade(hc, 0.3), 3) +
                outline(star_path(250, 110, 16, 7), c2, 2.5))
    if kind == "beanie":
        return (outline("M186 160 Q184 64 300 60 Q416 64 414 160 Z", c) + outline("M182 150 H418 V184 Q300 196 182 184 Z", shade(hc, 0.1), LW) +
                "".join(stroke_only("M%d 154 V184" % x, shade(hc, 0.3), 3) for x in range(196, 410, 16)) +
                '<circle cx="300" cy="52" r="22" fill="%s" stroke="%s" stroke-width="%d"/>' % (c_(c2), line(c_(c2)), LW))
    if kind == "party":
        return (outline("M240 150 L300 10 L360 150 Q300 164 240 150 Z", c) +
                "".join('<circle cx="%d" cy="%d" r="7" fill="%s"/>' % (x, y, c_(c2)) for x, y in ((290, 60), (318, 100), (276, 124), (300, 140))) +
                '<circle cx="300" cy="12" r="14" fill="%s" stroke="%s" stroke-width="3"/>' % (c_("butter"), line(c_("butter"))))
    if kind == "tiara":
        return (outline("M214 150 L236 96 L262 130 L300 70 L338 130 L364 96 L386 150 Q300 136 214 150 Z", "honey") +
                '<circle cx="300" cy="112" r="10" fill="%s" stroke="%s" stroke-width="2.5"/>' % (c_(c2), line(c_(c2))) +
                "".join('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, c_("sky")) for x, y in ((246, 130), (354, 130))))
    if kind == "bunny":
        return (stroke_only("M196 172 Q300 96 404 172", "white", 12) +
                outline("M232 130 Q200 20 236 6 Q270 10 262 122 Z", "white") + outline("M368 130 Q400 20 364 6 Q330 10 338 122 Z", "white") +
                flat("M238 110 Q220 40 238 26 Q252 36 250 108 Z M362 110 Q380 40 362 26 Q348 36 350 108 Z", c2))
    if kind == "bucket":
        return (outline("M160 170 Q300 130 440 170 L424 190 Q300 168 176 190 Z", c) + outline("M206 160 Q210 70 300 68 Q390 70 394 160 Q300 146 206 160 Z", c) +
                stroke_only("M210 140 Q300 126 390 140", shade(hc, 0.3), 3, 0.8, "6 5"))
    if kind == "flowers":
        cols = ["blush", "butter", "lavender", "peach", "sky"]
        out = stroke_only("M188 160 Q300 92 412 160", "sage", 8)
        for i, t in enumerate([k / 6 for k in range(7)]):
            x, y = 188 + 224 * t, 160 - 68 * math.sin(math.pi * t) * 1.0 + 4
            cc = c_(cols[i % 5])
            out += "".join('<circle cx="%.1f" cy="%.1f" r="10" fill="%s" stroke="%s" stroke-width="2"/>' % (x + 11 * math.cos(a), y + 11 * math.sin(a), cc, line(cc)) for a in [k * 1.2566 for k in range(5)])
            out += '<circle cx="%.1f" cy="%.1f" r="7" fill="%s"/>' % (x, y, c_("honey"))
        return out
    if kind == "cat":
        return (outline("M186 160 Q184 64 300 60 Q416 64 414 160 Z", c) + outline("M196 104 L206 30 L260 76 Z M404 104 L394 30 L340 76 Z", c) +
                flat("M208 90 L214 50 L244 76 Z M392 90 L386 50 L356 76 Z", c2) + outline("M182 150 H418 V180 Q300 192 182 180 Z", shade(hc, 0.1), LW))
    raise ValueError(kind)


# --- flat items: legs --------------------------------------------------------------------------

def leg_shape(top, bottom, flare=0, ease=6):
    """Both legs from y=top to y=bottom following the body's outline, with some ease."""
    def xl(y):  # left edge of the left leg at y
        t = (y - 592) / (932 - 592)
        return 246 - ease + (260 - 246) * max(0, min(1, t)) - flare * max(0, t - 0.5) * 2
    def xi(y):  # inner edge
        t = (y - 592) / (932 - 592)
        return 300 - (300 - 284) * max(0, min(1, t)) + 2
    left = "M%.1f %d L%.1f %d L%.1f %d L%.1f %d Z" % (xl(top), top, xl(bottom), bottom, xi(bottom) + 2, bottom, min(300, xi(top) + 2), top)
    return left


def pants(kind, c, c2, pat=None):
    hc = c_(c)
    length = {"jeans": 930, "leggings": 934, "shorts": 660, "capri": 790, "flare": 932, "cargo": 930, "joggers": 924, "overall": 930, "bermuda": 720}[kind]
    top = 516
    fl = 26 if kind == "flare" else 0
    ease = 2 if kind == "leggings" else (12 if kind in ("cargo", "joggers", "shorts", "bermuda") else 7)
    hips = "M%d %d Q300 %d %d %d L%d 612 Q300 626 %d 612 Z" % (250, top, top - 6, 350, top, 360 + ease - 4, 240 - ease + 4)
    left = leg_shape(596, length, fl, ease)
    right_leg = mirror_path_text(left)
    shapes = hips + " " + left + " " + right_leg
    out = '<defs><clipPath id="pclip"><path d="%s"/></clipPath></defs>' % shapes
    out += '<path d="%s" fill="%s"/>' % (shapes, hc)
    if kind == "jeans" or kind == "flare":
        out += stroke_only("M252 540 Q300 548 348 540", "butter", 2.5, 0.9, "6 5")
    if kind == "cargo":
        out += outline("M228 700 H256 V744 H228 Z", shade(hc, 0.1), 3) + outline(mirror_path_text("M228 700 H256 V744 H228 Z"), shade(hc, 0.1), 3)
    if kind == "overall":
        out += outline("M262 420 H338 V530 H262 Z", c, 3) + stroke_only("M266 424 L252 380 M334 424 L348 380", shade(hc, 0.2), 7)
        out += '<circle cx="270" cy="432" r="5" fill="%s"/><circle cx="330" cy="432" r="5" fill="%s"/>' % (c_("honey"), c_("honey"))
    if pat:
        out += pattern(pat, "pclip", (220, 505, 160, 440), c, c2)
    elif c2:
        if kind == "joggers":
            out += stroke_only(mirror_path_text("M244 600 L258 %d" % (length - 24)), c2, 6) + stroke_only("M244 600 L258 %d" % (length - 24), c2, 6)
        elif kind in ("bermuda", "shorts"):
            out += pattern("check" if kind == "bermuda" else "dots", "pclip", (220, 515, 160, 420), c, c2)
    out += '<g clip-path="url(#pclip)"><rect x="300" y="510" width="70" height="430" fill="%s" opacity="0.25"/></g>' % shade(hc, 0.4)
    out += stroke_only("M300 540 V610", shade(hc, 0.4), 3, 0.7)
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (shapes, line(hc), LW)
    out += outline("M250 %d Q300 %d 350 %d L350 %d Q300 %d 250 %d Z" % (top, top - 6, top, top + 14, top + 8, top + 14), shade(hc, 0.12), 3)
    if kind == "joggers":
        out += outline(leg_shape(length - 22, length, 0, ease), shade(hc, 0.15), 3) + mirror(outline(leg_shape(length - 22, length, 0, ease), shade(hc, 0.15), 3))
    return out


def socks(kind, c, c2, pat=None):
    top = {"ankle": 890, "frill": 888, "knee": 760, "thigh": 640, "striped": 760, "warmers": 780, "polka": 800,
           "tights": 600}[kind]
    bottom = 934 if kind != "warmers" else 900
    left = leg_shape(top, bottom, 0, 3)
    foot = "M258 916 C250 936 238 950 244 960 C254 968 290 968 296 962 C298 954 292 936 288 916 Z"
    shapes = left + (" " + foot if kind != "warmers" else "")
    both = shapes + " " + mirror_path_text(shapes)
    out = '<defs><clipPath id="sclip"><path d="%s"/></clipPath></defs>' % both
    out += '<path d="%s" fill="%s"/>' % (both, c_(c))
    if pat:
        out += pattern(pat, "sclip", (220, top - 10, 160, 990 - top), c, c2)
    elif kind == "striped":
        out += pattern("stripes", "sclip", (220, 740, 160, 240), c, c2)
    elif kind == "polka":
        out += pattern("dots", "sclip", (220, 780, 160, 200), c, c2)
    elif kind == "warmers":
        out += "".join(stroke_only("M238 %d H302 M298 %d H362" % (y, y), shade(c_(c), 0.3), 3, 0.8) for y in range(790, 900, 14))
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (both, line(c_(c)))
    if kind == "tights":
        pass
    elif kind == "frill":
        out += "".join('<circle cx="%d" cy="%d" r="6" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (x, top + 2, line(PALETTE["white"])) for x in list(range(256, 292, 9)) + list(range(312, 348, 9)))
    else:
        out += outline(leg_shape(top, top + 14, 0, 4), c2 if kind in ("knee", "thigh") else shade(c_(c), 0.1), 2.5)
        out += mirror(outline(leg_shape(top, top + 14, 0, 4), c2 if kind in ("knee", "thigh") else shade(c_(c), 0.1), 2.5))
    return out


def shoes(kind, c, c2):
    hc = c_(c)
    def one(body):
        return body + mirror(body)
    sole = "M236 952 Q236 972 266 972 L298 972 Q304 964 300 952 Z"
    if kind == "sneaker":
        b = outline("M252 910 L292 910 Q300 930 302 958 L238 960 Q230 940 252 910 Z", c) + outline(sole, "white", 3)
        b += stroke_only("M258 924 L284 930 M256 936 L286 940", c2, 3)
    elif kind == "maryjane":
        b = outline("M244 934 Q250 920 290 920 Q302 936 300 960 L240 962 Q232 952 244 934 Z", c) + stroke_only("M252 926 L290 934", shade(hc, 0.3), 5)
        b += '<circle cx="286" cy="933" r="4" fill="%s"/>' % c_(c2) + outline(sole, shade(hc, 0.3), 3)
    elif kind == "boot":
        b = outline("M248 860 L294 860 L296 940 Q304 950 302 962 L236 962 Q230 946 248 932 Z", c) + outline("M246 860 H296 V876 H246 Z", c2, 3) + outline(sole, shade(hc, 0.35), 3)
    elif kind == "sandal":
        b = outline(sole, c, 3) + stroke_only("M250 940 L294 948 M258 920 L262 950 M286 920 L284 950", shade(hc, 0.2), 5)
        b += '<circle cx="272" cy="936" r="5" fill="%s"/>' % c_(c2)
    elif kind == "flat":
        b = outline("M242 938 Q254 926 292 930 Q302 944 300 962 L240 962 Q232 950 242 938 Z", c) + outline("M262 932 l-10 -6 l0 12 Z M262 932 l10 -6 l0 12 Z", c2, 2)
    elif kind == "rain":
        b = outline("M246 840 L296 840 L298 944 Q306 952 302 964 L234 964 Q228 946 246 930 Z", c) + outline(sole, shade(hc, 0.35), 3)
        b += flat("M252 850 h10 v80 h-10 Z", "white", 0.5)
    elif kind == "hightop":
        b = outline("M248 890 L294 890 Q300 930 302 958 L238 960 Q230 940 248 920 Z", c) + outline(sole, "white", 3)
        b += '<circle cx="270" cy="918" r="9" fill="#ffffff" stroke="%s" stroke-width="2.5"/>' % line(hc) + outline(star_path(270, 918, 6, 2.5), c2, 1.5)
        b += stroke_only("M256 900 L286 906 M256 910 L286 914", "white", 3)
    elif kind == "platform":
        b = outline("M246 926 Q256 914 292 918 Q302 932 300 948 L240 948 Z", c) + outline("M236 946 H302 V972 H236 Z", c2, 3)
    elif kind == "slipper":
        b = outline("M238 936 Q244 912 272 912 Q298 912 302 936 Q306 964 270 966 Q234 964 238 936 Z", c)
        b += outline("M252 914 Q246 890 256 886 Q264 892 262 914 Z M280 914 Q284 890 292 888 Q298 896 288 916 Z", c, 2.5)
        b += '<circle cx="264" cy="930" r="3" fill="%s"/><circle cx="280" cy="930" r="3" fill="%s"/>' % (c_("ink"), c_("ink"))
    elif kind == "heel":
        b = outline("M244 940 Q254 922 292 924 Q300 938 298 956 L246 956 Z", c) + outline("M288 954 H298 V974 H290 Z", shade(hc, 0.2), 2.5)
        b += outline("M238 946 Q242 960 252 962 L258 956 Z", shade(hc, 0.2), 2.5) + outline(heart_path(268, 930, 6), c2, 1.5)
    else:
        raise ValueError(kind)
    return one(b)
