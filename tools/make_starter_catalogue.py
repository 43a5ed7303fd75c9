#!/usr/bin/env python3
"""Writes the starter catalogue texts into assets/data/: a small but complete set of dress
items, scene items, categories, themes, avatars, daily days, online groups and gift packs.

Run it to start over from the starter set; after that, edit assets/data/*.json by hand and
run tools/make_placeholder_art.py to draw a placeholder for every picture they name.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "assets", "data")

# Dress slot -> (how many items, whether its category can be recoloured). The new-doll
# defaults need HairFront_00003, HairBeside_00003 and Eyes_00003, hence three of those.
DRESS = [
    ("Body", 2, False), ("HairFront", 3, True), ("HairBeside", 3, True), ("Eyes", 3, True),
    ("Eyebrow", 2, True), ("Mouth", 2, False), ("TShirt", 3, True), ("Jacket", 2, True),
    ("Pants", 2, True), ("ShortSkirt", 2, True), ("LongSkirt", 2, True), ("Socks", 2, True),
    ("Shoes", 2, True), ("Hat", 2, True), ("Glasses", 2, False), ("Earring", 2, False),
    ("Necklace", 2, False), ("Bag", 2, True), ("Wings", 2, True), ("Stickers", 2, False),
]
ITEMS = [("Background", 3), ("Emoticon", 3), ("ChatFrame", 2), ("Alphabet", 3), ("Pet", 2)]
THEMES = ["School", "Beach", "Camping", "Concert", "Party"]
# Which themes each slot's items suit best, so every theme has garments scoring high.
FIT = {"TShirt": ["School", "Concert"], "Jacket": ["School", "Camping"], "Pants": ["Camping", "School"],
       "ShortSkirt": ["Beach", "Party"], "LongSkirt": ["Party", "Concert"], "Hat": ["Beach", "Camping"],
       "Glasses": ["School", "Beach"], "Shoes": ["Concert", "Party"], "Wings": ["Party", "Concert"],
       "Bag": ["School", "Beach"], "Necklace": ["Party", "Concert"], "Earring": ["Party", "Concert"],
       "Socks": ["School", "Camping"], "Stickers": ["Concert", "Beach"]}
ALWAYS_FREE = {"Body", "HairFront", "HairBeside", "Eyes", "Eyebrow", "Mouth", "TShirt", "Pants"}


def code(type_name, item_id):
    return "%s_%05d" % (type_name, item_id)


def lower_first(name):
    return name[0].lower() + name[1:]


def dress_db():
    db = {}
    for type_name, count, _ in DRESS:
        folder = lower_first(type_name)
        for i in range(1, count + 1):
            c = code(type_name, i)
            fits = FIT.get(type_name, [])
            score = {t.lower(): (0 if not fits else 45 + 5 * i if t == fits[0] else 30 if t in fits else 5 * i)
                     for t in THEMES}
            db[c] = {
                "icon": "sprites/icons/dress/%s.png" % c,
                "order": count - i,  # shown newest first: the file order and `order` differ on purpose
                "isHideByDefault": type_name not in ALWAYS_FREE and i == count,
                "adsPrice": 1 if (type_name not in ALWAYS_FREE and i == count - 1 and count > 1) else 0,
                "type": type_name,
                "id": i,
                "code": c,
                "item": "sprites/dress/%s/%s.png" % (folder, c),
                "pose": "pose%d" % (i % 3) if type_name in ("TShirt", "Jacket", "LongSkirt") else "pose0",
                "scoreTheme": score,
            }
    return db


def item_db():
    db = {}
    for type_name, count in ITEMS:
        for i in range(1, count + 1):
            c = code(type_name, i)
            # Emoticons share one sprite sheet: their art names a cell of it.
            art = ("sprites/items/emoticons.png[%s]" % c if type_name == "Emoticon"
                   else "sprites/items/%s/%s.png" % (lower_first(type_name), c))
            db[c] = {"icon": "sprites/icons/items/%s.png" % c, "order": i - 1,
                     "isHideByDefault": i == count and type_name != "Background", "adsPrice": 1 if i == 2 else 0,
                     "type": type_name, "id": i, "code": c, "item": art}
    return db


def category_db():
    dress = [{"icon": "sprites/icons/categories/%s.png" % t, "order": n, "isHideByDefault": False,
              "adsPrice": 1 if t == "Wings" else 0, "type": t, "canChangeColor": colour}
             for n, (t, _, colour) in enumerate(DRESS)]
    items = [{"icon": "sprites/icons/categories/%s.png" % t, "order": n, "isHideByDefault": False,
              "adsPrice": 0, "type": t, "canChangeColor": False} for n, (t, _) in enumerate(ITEMS)]
    return {"itemCategories": items, "dressCategories": dress}


def theme_data():
    words = {"School": ["Neat and bright for the first bell.", "Comfy layers for a long school day."],
             "Beach": ["Sun, sand and something breezy.", "Light colours for a day by the sea."],
             "Camping": ["Warm layers for a night under the stars.", "Sturdy shoes for the forest trail."],
             "Concert": ["Stand out in the crowd!", "Sparkle under the stage lights."],
             "Party": ["Dress up, it is a party!", "Twirl-ready and full of colour."]}
    recommend = {"School": ["TShirt_00001", "Pants_00001", "Glasses_00001"],
                 "Beach": ["ShortSkirt_00001", "Hat_00001", "Bag_00001"],
                 "Camping": ["Jacket_00001", "Pants_00002", "Socks_00001"],
                 "Concert": ["TShirt_00002", "Shoes_00001", "Stickers_00001"],
                 "Party": ["LongSkirt_00001", "Necklace_00001", "Wings_00001"]}
    themes = [{"nameId": t, "bgIcon": "sprites/themes/%s_icon.png" % t.lower(),
               "bgShow": "sprites/themes/%s_show.png" % t.lower(),
               "backGround": "sprites/themes/%s_stage.png" % t.lower(),
               "descriptions": words[t], "idCode": recommend[t]} for t in THEMES]
    return {"themes": themes,
            "CommentShows": ["So cute!", "Love this outfit!", "Perfect for the theme!", "Wow, stunning!",
                             "Where did you get that?", "Best look today!"],
            "nameComments": ["Mia", "Leo", "Ava", "Noah", "Zoe", "Kai"],
            "emojis": ["sprites/ui/emojis.png[emoji_%d]" % i for i in range(1, 5)]}


def avatar_data():
    return {"avatars": [{"id": "avatar_%02d" % i, "avatar": "sprites/avatars/avatar_%02d.png" % i} for i in range(1, 5)]}


def daily_data():
    days = [
        [("Dress", "Hat_00002")], [("Item", "Pet_00002")], [("Dress", "Wings_00002"), ("Dress", "Bag_00002")],
        [("Item", "Alphabet_00003")], [("Dress", "LongSkirt_00002")], [("Dress", "Jacket_00002"), ("Item", "ChatFrame_00002")],
    ]
    return {"dayDailyObjects": [{"itemDailyRewards": [{"itemDailyType": k, "code": c} for k, c in day],
                                 "statusDay": False, "checkClaimAds": n in (2, 5)} for n, day in enumerate(days)]}


def online_data():
    groups = [[("Shoes_00002"), ("Socks_00002")], [("Earring_00002"), ("Necklace_00002")], [("Glasses_00002"), ("Stickers_00002")]]
    return {"rewardOneTime": 1, "timeReward": 300.0,
            "rewardOnlineGroups": [{"_idOnlineGroup": n + 1, "state": False,
                                    "sprite": "sprites/rewards/online_%d.png" % (n + 1),
                                    "itemOnlineRewards": [{"itemCode": c, "status": False} for c in g]}
                                   for n, g in enumerate(groups)]}


def gift_data():
    packs = [("pack_1", 0, 100, ["TShirt_00003", "ShortSkirt_00002"]), ("pack_2", 100, 300, ["HairFront_00003", "Pants_00002"]),
             ("pack_3", 300, 600, ["Eyes_00003", "Mouth_00002"])]
    return {"packGifts": [{"packId": p, "heart": lo, "heartColect": hi, "packImg": "sprites/rewards/%s_closed.png" % p,
                           "packPng": "sprites/rewards/%s_open.png" % p, "codeItem": codes} for p, lo, hi, codes in packs]}


def main():
    os.makedirs(DATA, exist_ok=True)
    texts = {
        "DressDb.json": dress_db(), "ItemDb.json": item_db(), "CategoryDb.json": category_db(),
        "ThemeData.json": theme_data(), "AvatarData.json": avatar_data(), "DailyData.json": daily_data(),
        "OnlineRewardData.json": online_data(), "GiftPackData.json": gift_data(),
        "GameSettings.json": {"inter_ad_countdown": 30, "appopen_ad_countdown": 20, "OnlineRewardEnable": True,
                              "DailyRewardEnable": True, "change_category_inter_ad": True, "is_show_mode_first": False,
                              "rating_game_required": 5},
        "BuildSettings.json": {"runtimeEnvironment": "Development"},
    }
    for name, value in texts.items():
        with open(os.path.join(DATA, name), "w", encoding="utf-8") as out:
            json.dump(value, out, indent=2, ensure_ascii=False)
            out.write("\n")
    with open(os.path.join(DATA, "DressDbVersion.txt"), "w") as out:
        out.write("1\n")
    print("wrote %d catalogue texts to %s" % (len(texts) + 1, DATA), file=sys.stderr)


if __name__ == "__main__":
    main()
