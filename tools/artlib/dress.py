"""The dress catalogue's design: which dress items exist, their locks, their theme scores and
which of them the rewards hand out.

While the doll's garments are being redrawn on the rig, the shipped dress catalogue stays as
it is (dress_db() gives nothing, so assets/data/DressDb.json is kept) and the rewards point at
its hidden items.

Rule: every code named here exists in the dress catalogue.
"""


def dress_db():
    return None


RECOMMENDED = {
    "School": ["TShirt_00001", "Pants_00001", "Glasses_00001", "Bag_00001", "Socks_00001"],
    "Beach": ["ShortSkirt_00001", "Hat_00001", "Bag_00001", "Glasses_00002", "Shoes_00002"],
    "Camping": ["Jacket_00001", "Pants_00002", "Socks_00001", "Hat_00002", "Shoes_00001"],
    "Concert": ["TShirt_00002", "Shoes_00001", "Stickers_00001", "Earring_00001", "Jacket_00002"],
    "Party": ["LongSkirt_00001", "Necklace_00001", "Wings_00001", "Earring_00002", "Shoes_00002"],
}


def recommended(theme):
    return RECOMMENDED[theme]


REWARDS = {
    "daily": [["Hat_00002"], [], ["Wings_00002"], ["Bag_00002"], ["LongSkirt_00002"], ["Jacket_00002"]],
    "online": [["Shoes_00002", "Socks_00002"], ["Earring_00002", "Necklace_00002"],
               ["Glasses_00002", "Stickers_00002"], ["ShortSkirt_00002", "Hat_00002", "Bag_00002"]],
    "gift": [["TShirt_00003", "ShortSkirt_00002"], ["HairFront_00003", "Pants_00002"], ["Eyes_00003", "Mouth_00002"],
             ["Wings_00002", "Jacket_00002"], ["LongSkirt_00002", "Necklace_00002"], ["Earring_00002", "Stickers_00002"]],
}
