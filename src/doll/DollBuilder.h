// Keeps the dress-up stage's doll in step with the doll being edited (the save data's
// currentDoll): observes the per-type data and colour events that SetDress posts and applies
// each change to its Doll; InitDoll shows the whole edited doll on entering a screen.
// Placed on the dress-up stage. Rule: handlers read currentDoll when they run, never the
// notification, so queued changes always show the final state.
#pragma once

#include <string_view>

#include "data/CategoryDb.h"
#include "data/UserSaveData.h"
#include "doll/Doll.h"
#include "framework/NotificationHandlers.h"
#include "platform/core/Component.h"

class DollBuilder : public engine::Component, public Kova::Utilities::HandlerHost {
 public:
  UserSaveData* userSaveData = nullptr;
  engine::Ref<Doll> doll;
  const CategoryDb* _categoryDb = nullptr;

  /// Observes the data event of every dress category's type, and its colour event when the
  /// category can change colour. Observing again is harmless.
  void OnEnable() override;
  /// Subscribes again on the first frame: a template sets the references after the builder
  /// was shown.
  void Start() override { OnEnable(); }

  /// Shows the whole edited doll.
  void InitDoll();

  using Notification = Kova::Utilities::Notification;
  void OnBodyDataChanged(const Notification&);
  void OnEyesDataChanged(const Notification&);
  void OnEyebrowDataChanged(const Notification&);
  void OnHairFrontDataChanged(const Notification&);
  void OnHairBesideDataChanged(const Notification&);
  void OnPantsDataChanged(const Notification&);
  void OnWingsDataChanged(const Notification&);
  void OnShortSkirtDataChanged(const Notification&);
  void OnLongSkirtDataChanged(const Notification&);
  void OnSocksDataChanged(const Notification&);
  void OnShoesDataChanged(const Notification&);
  void OnStickersDataChanged(const Notification&);
  void OnHatDataChanged(const Notification&);
  void OnMouthDataChanged(const Notification&);
  void OnEarringDataChanged(const Notification&);
  void OnGlassesDataChanged(const Notification&);
  void OnNecklaceDataChanged(const Notification&);
  void OnBagDataChanged(const Notification&);
  void OnTShirtDataChanged(const Notification&);
  void OnJacketDataChanged(const Notification&);

  void OnHairFrontColorDataChanged(const Notification&);
  void OnHairBesideColorDataChanged(const Notification&);
  void OnPantsColorDataChanged(const Notification&);
  void OnWingsColorDataChanged(const Notification&);
  void OnShortSkirtColorDataChanged(const Notification&);
  void OnLongSkirtColorDataChanged(const Notification&);
  void OnSocksColorDataChanged(const Notification&);
  void OnShoesColorDataChanged(const Notification&);
  void OnStickersColorDataChanged(const Notification&);
  void OnHatColorDataChanged(const Notification&);
  void OnMouthColorDataChanged(const Notification&);
  void OnEarringColorDataChanged(const Notification&);
  void OnGlassesColorDataChanged(const Notification&);
  void OnNecklaceColorDataChanged(const Notification&);
  void OnBagColorDataChanged(const Notification&);
  void OnTShirtColorDataChanged(const Notification&);
  void OnJacketColorDataChanged(const Notification&);

  bool CallHandler(std::string_view handler, const Notification& notification) override;

 private:
  /// The edited doll when the builder is wired up, else null (handlers then do nothing).
  const DollData* Current() const;
};
