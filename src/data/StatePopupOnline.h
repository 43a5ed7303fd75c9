// What one online-reward popup offers at the moment (used by the online reward screen).
#pragma once

enum class StatePopupOnline { GetNow = 0, Receive = 1, Ads = 2, TryIt = 3, NoThing = 4 };
