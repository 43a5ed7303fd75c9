// The one rule of which garments a doll shows together: the long skirt goes over the legs and
// the body, so it excludes the T-shirt, the jacket and the short skirt; of two garments that
// exclude each other the one put on last shows. Used by the save data (dressing, random
// dress, opening a doll to edit), by the Doll whenever it shows a whole doll or one garment,
// and by anything that picks outfits. Rule: a garment this rule hides is neither saved nor
// marked worn; the doll shows and keeps exactly ShownOutfit of what she holds.
#pragma once

#include <span>
#include <vector>

#include "data/DollData.h"
#include "data/DressItemType.h"

namespace garment_layers {

/// Whether `a` and `b` cannot show together (never true for a type with itself).
bool Excludes(DressItemType a, DressItemType b);
/// The slots that `type` takes off when it goes on; empty for every other slot.
std::span<const DressItemType> ExcludedBy(DressItemType type);
/// Whether any slot of `doll` holds a garment that `type` excludes.
bool ExcludesWorn(const DollData& doll, DressItemType type);

/// The doll as she shows: when she holds garments that exclude each other (a doll stored
/// before this rule, where the long skirt was drawn over the rest), the long skirt stays and
/// the T-shirt, jacket and short skirt go. `hidden`, when given, gets the garments that went
/// (its other slots empty), for the editor to bring back as PutOn/TakeOff do.
DollData ShownOutfit(const DollData& doll, DollData* hidden = nullptr);

/// Puts `part` on the slot of `type`: the garments it excludes move from `doll` into `aside`,
/// and what `aside` kept of the garments that show with it comes back (putting on a T-shirt
/// over a long skirt brings back the jacket the skirt took off). Slots of other types take
/// `part` and nothing else changes. Returns the slots that changed on `doll`, `type` included.
std::vector<DressItemType> PutOn(DollData& doll, DollData& aside, DressItemType type, const DollItemData& part);
/// Empties the slot of `type`; when nothing of its side is left, the garments it had taken
/// off come back from `aside` (taking off the T-shirt brings back the long skirt). Returns the
/// slots that changed on `doll`, `type` included.
std::vector<DressItemType> TakeOff(DollData& doll, DollData& aside, DressItemType type);

}  // namespace garment_layers
