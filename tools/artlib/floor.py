"""Where the floor meets the wall (or the ground meets the sky) in every backdrop: the room's
backgrounds and the show stages, 540x960 art at half the reference size.

Rule: the doll's feet stand below this line on every screen (the editor above its palette at
y 511, the room at 560, the hidden interface at 630), so she always stands on the ground,
never over the sea or the sky; keep tall things at the sides and the middle calm.
"""
FLOOR = 450
