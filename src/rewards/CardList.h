// Scrolls a reward screen's card list so that the card that matters now is in view when the
// screen opens: the current online group, the next gift pack to earn. Used by UIOnlineReward
// and UIGift.
// Rule: the list's cards are of one height; the list is laid out first, so a list shown for
// the first time scrolls too.
#pragma once

#include <cstddef>

#include "platform/ui/ScrollRect.h"

namespace rewards {

/// `index` counts from the top of the list, which holds `count` cards.
void ScrollToCard(engine::ScrollRect* list, std::size_t index, std::size_t count);

}  // namespace rewards
