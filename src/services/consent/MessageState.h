// The outcome of a native alert on the other phone platform (IOSMessage); unused on Android.
#pragma once

#include <cstdint>

namespace Kova::ConsentFlow {

enum class MessageState : std::int32_t { OK = 0, YES = 1, NO = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

}  // namespace Kova::ConsentFlow
