/*
 * Start resolves the slot index and then subscribes; a later notification passes through
 * CallHandler's table to OnColorChanged, which writes the colour straight into the skeleton's
 * slot.
 */
#include "doll/Hair.h"

#include "framework/NotificationCenter.h"

using Kova::Utilities::Notification;

void Hair::Start() {
  if (_skeletonAnimation && _skeletonAnimation->Skeleton())
    slotIndex_ = _skeletonAnimation->Skeleton()->data().FindSlot(hairSlot);
  Kova::Utilities::NotificationCenter::DefaultCenter()->AddObserver(this, NotificationChannel);
}

void Hair::OnColorChanged(const Notification& notification) {
  const engine::Color* color = notification.Data<engine::Color>();
  engine::Skeleton* skeleton = _skeletonAnimation ? _skeletonAnimation->Skeleton() : nullptr;
  // The index stays -1 when there was no skeleton in Start, so the event is dropped even if a
  // skeleton is present by now.
  if (!color || !skeleton || slotIndex_ < 0) return;
  skeleton->slots()[slotIndex_].color = *color;
}

bool Hair::CallHandler(std::string_view handler, const Notification& notification) {
  static const Kova::Utilities::HandlerTable<Hair> table{{"OnColorChanged", &Hair::OnColorChanged}};
  return table.Call(*this, handler, notification);
}
