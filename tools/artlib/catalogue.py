"""The game design of the content: which items exist, what they are called, which are free,
ad-locked or handed out only by rewards, how each dress item scores per show theme, and what
the themes, avatars, daily calendar, online groups and gift packs hold. Writes the catalogue
texts of assets/data/ (the loaders' field names, in their order).

Rule: an item handed out by a reward is hidden by default (isHideByDefault), so claiming it
makes something appear in the panels; nothing hidden is left without a reward that gives it.
"""
import json
import os

from . import dress, room

THEMES = ["School", "Beach", "Camping", "Concert", "Party"]


def code(kind, n):
    return "%s_%05d" % (kind, n)


def lower_first(name):
    return name[0].lower() + name[1:]


# --- scene items -------------------------------------------------------------------------

# kind -> (count, ad-locked numbers, reward-only numbers)
ITEM_LOCKS = {
    "Background": (len(room.BACKGROUNDS), {4, 5}, {6, 7, 8}),
    "Emoticon": (len(room.EMOTICONS), {7, 8}, {9, 10}),
    "ChatFrame": (len(room.CHAT_FRAMES), {4, 5}, {6, 7}),
    "Alphabet": (26, set(), set()),
    "Pet": (len(room.PETS), {3, 4}, {2, 5, 6}),
}
SHEETS = {"Emoticon": "sprites/items/emoticons.png", "Alphabet": "sprites/items/alphabet.png"}


def item_db():
    db = {}
    for kind, (count, ads, hidden) in ITEM_LOCKS.items():
        for n in range(1, count + 1):
            c = code(kind, n)
            art = ("%s[%s]" % (SHEETS[kind], c) if kind in SHEETS
                   else "sprites/items/%s/%s.png" % (lower_first(kind), c))
            db[c] = {"icon": "sprites/icons/items/%s.png" % c, "order": n - 1, "isHideByDefault": n in hidden,
                     "adsPrice": 1 if n in ads else 0, "type": kind, "id": n, "code": c, "item": art}
    return db


# --- categories --------------------------------------------------------------------------

# Tab order of the dress-up panels: the face first, then clothes from top to toe, then extras.
DRESS_TABS = ["Body", "HairFront", "HairBeside", "Eyes", "Eyebrow", "Mouth", "TShirt", "Jacket", "ShortSkirt",
              "LongSkirt", "Pants", "Socks", "Shoes", "Hat", "Glasses", "Earring", "Necklace", "Bag", "Wings",
              "Stickers"]
# Parts whose tint multiplies a drawing meant for it: hair and cloth. Faces, metal and glass
# keep their drawn colours (a tinted eye white or a tinted gold earring looks wrong).
RECOLOURABLE = {"HairFront", "HairBeside", "TShirt", "Jacket", "ShortSkirt", "LongSkirt", "Pants", "Socks", "Shoes",
                "Hat", "Bag", "Wings"}
# One dress tab and one room tab open with a rewarded ad. Neither holds a reward-only item:
# a reward must show up where the player can see it, never behind a locked tab.
AD_LOCKED_TABS = {"Stickers", "Alphabet"}
# The room's tabs: its saved dolls first (the tab the room opens on), then the decorations.
ITEM_TABS = ["Character", "Background", "Emoticon", "ChatFrame", "Alphabet", "Pet"]


def category_db():
    dress_tabs = [{"icon": "sprites/icons/categories/%s.png" % t, "order": n, "isHideByDefault": False,
                   "adsPrice": 1 if t in AD_LOCKED_TABS else 0, "type": t, "canChangeColor": t in RECOLOURABLE}
                  for n, t in enumerate(DRESS_TABS)]
    item_tabs = [{"icon": "sprites/icons/categories/%s.png" % t, "order": n, "isHideByDefault": False,
                  "adsPrice": 1 if t in AD_LOCKED_TABS else 0, "type": t, "canChangeColor": False}
                 for n, t in enumerate(ITEM_TABS)]
    return {"itemCategories": item_tabs, "dressCategories": dress_tabs}


# --- themes and the vote -----------------------------------------------------------------

DESCRIPTIONS = {
    "School": ["Neat and bright for the first bell.", "Comfy layers for a long school day.",
               "A smart look for the class photo.", "Ready for the library and the playground."],
    "Beach": ["Sun, sand and something breezy.", "Light colours for a day by the sea.",
              "Don't forget the sun hat!", "Splash-proof and sunny."],
    "Camping": ["Warm layers for a night under the stars.", "Sturdy shoes for the forest trail.",
                "Toasty by the campfire.", "Ready for a hike and a marshmallow."],
    "Concert": ["Stand out in the crowd!", "Sparkle under the stage lights.",
                "Rock the front row.", "Dress like the star of the show."],
    "Party": ["Dress up, it is a party!", "Twirl-ready and full of colour.",
              "Glitter, ribbons and a big smile.", "The birthday girl's best friend."],
}
# The judges' words follow the show's score: a doll in little more than her hair hears
# encouragement, a good outfit praise, and only a show above the last tier "Queen of the show!".
COMMENT_TIERS = [
    {"belowScore": 80, "comments": ["Cute start!", "Ooh, what will she wear?", "Try a dress next time!",
                                    "A little more sparkle, maybe?", "Love her hair!", "Nice smile!",
                                    "Try the recommended items!", "She's ready to get dressed!"]},
    {"belowScore": 160, "comments": ["So cute!", "Love this outfit!", "Those colours!", "Adorable!",
                                     "Pretty in pastel!", "Such a vibe!", "Dreamy!", "Sweet as candy!",
                                     "Where did you get that?", "Can I borrow this?"]},
]
COMMENTS = ["Queen of the show!", "Perfect for the theme!", "Wow, stunning!", "Best look today!", "Goals!",
            "Ten out of ten!", "So stylish!", "This is my favourite!", "Fashion icon!", "You nailed it!"]
COMMENTERS = ["Mia", "Leo", "Ava", "Noah", "Zoe", "Kai", "Lily", "Ruby", "Ella", "Sam", "Nina", "Theo", "Luna",
              "Max", "Ivy", "Finn", "Rosie", "Jade", "Milo", "Cleo"]


def theme_data():
    themes = [{"nameId": t, "bgIcon": "sprites/themes/%s_icon.png" % t.lower(),
               "bgShow": "sprites/themes/%s_show.png" % t.lower(),
               "backGround": "sprites/themes/%s_stage.png" % t.lower(),
               "descriptions": DESCRIPTIONS[t], "idCode": dress.recommended(t)} for t in THEMES]
    from . import rewards
    return {"themes": themes, "commentTiers": COMMENT_TIERS, "CommentShows": COMMENTS, "nameComments": COMMENTERS,
            "emojis": ["sprites/ui/emojis.png[emoji_%d]" % n for n in range(1, rewards.EMOJI_COUNT + 1)]}


AVATAR_COUNT = 8


def avatar_data():
    return {"avatars": [{"id": "avatar_%02d" % n, "avatar": "sprites/avatars/avatar_%02d.png" % n}
                        for n in range(1, AVATAR_COUNT + 1)]}


# --- rewards -----------------------------------------------------------------------------

# Scene items of the calendar, one or two a day (the dress items come from dress.REWARDS).
DAILY_ITEMS = [["Background_00006", "Emoticon_00009"], ["Pet_00002", "ChatFrame_00006"],
               ["Background_00007", "Emoticon_00010"], ["Pet_00005", "ChatFrame_00007"], ["Background_00008"],
               ["Pet_00006"]]
DAILY_BY_AD = {2, 5}


def daily_data():
    days = []
    for n, items in enumerate(DAILY_ITEMS):
        rewards = ([{"itemDailyType": "Dress", "code": c} for c in dress.REWARDS["daily"][n]] +
                   [{"itemDailyType": "Item", "code": c} for c in items])
        # the test copy of the calendar keeps the pet of day 1 first among its items
        if n == 1:
            rewards.sort(key=lambda r: r["code"] != "Pet_00002")
        days.append({"itemDailyRewards": rewards, "statusDay": False, "checkClaimAds": n in DAILY_BY_AD})
    return {"dayDailyObjects": days}


ONLINE_GROUPS = [{"id": n + 1, "items": items} for n, items in enumerate(dress.REWARDS["online"])]


def online_data():
    return {"rewardOneTime": 2, "timeReward": 180.0,
            "rewardOnlineGroups": [{"_idOnlineGroup": g["id"], "state": False,
                                    "sprite": "sprites/rewards/online_%d.png" % g["id"],
                                    "itemOnlineRewards": [{"itemCode": c, "status": False} for c in g["items"]]}
                                   for g in ONLINE_GROUPS]}


# The heart ladder: a well-dressed show earns about 300-500 hearts, a careless one about 150,
# so the first pack comes after the first show and the last after a couple of dozen.
HEART_LADDER = [0, 100, 400, 1000, 2000, 3500, 5500]


def gift_data():
    packs = []
    for n, codes in enumerate(dress.REWARDS["gift"]):
        packs.append({"packId": "pack_%d" % (n + 1), "heart": HEART_LADDER[n], "heartColect": HEART_LADDER[n + 1],
                      "packImg": "sprites/rewards/pack_%d_closed.png" % (n + 1),
                      "packPng": "sprites/rewards/pack_%d_open.png" % (n + 1), "codeItem": codes})
    return {"packGifts": packs}


# The palette's names, shown under the marked swatch when colour names are on. White gives a
# garment the colour it was designed in (plain white for white designs, light hair for hair).
RECOLOUR_NAMES = {"white": "Own colour", "blush": "Blush", "rose": "Rose", "coral": "Coral", "peach": "Peach",
                  "butter": "Lemon", "mint": "Mint", "sage": "Sage", "teal": "Teal", "sky": "Sky",
                  "cornflower": "Cornflower", "lavender": "Lavender", "lilac": "Violet", "navy": "Navy",
                  "charcoal": "Charcoal", "cocoa": "Cocoa"}


def list_color():
    """The colour panel's palette (ListColor): white first (each garment's own colour), then
    the colours a tint gives exactly over the light garment and hair drawings, with names."""
    from .style import RECOLOUR, colour
    return {"colors": ["#%sFF" % colour(name).lstrip("#").upper() for name in RECOLOUR],
            "names": [RECOLOUR_NAMES[name] for name in RECOLOUR]}


def write_json(folder, name, value):
    text = json.dumps(value, indent=2, ensure_ascii=False) + "\n"
    path = os.path.join(folder, name)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_data(folder):
    texts = {"ItemDb.json": item_db(), "CategoryDb.json": category_db(), "ThemeData.json": theme_data(),
             "AvatarData.json": avatar_data(), "DailyData.json": daily_data(), "OnlineRewardData.json": online_data(),
             "GiftPackData.json": gift_data(), "ListColor.json": list_color()}
    db = dress.dress_db()
    if db:
        texts["DressDb.json"] = db
    for name, value in texts.items():
        write_json(folder, name, value)
