/*
 * Turns change notifications for the edited doll into calls on the Doll shown on the stage.
 * OnEnable subscribes to event names built from the category types, CallHandler maps a handler's
 * name to a method, and that method takes one part from the save data through Current and passes
 * its code or its colour on. A part's item and its colour travel as separate events, so a data
 * handler leaves the tint alone and a colour handler leaves the item alone. InitDoll skips the
 * events and applies the whole doll at once.
 */
#include "doll/DollBuilder.h"

#include "data/DataEventNames.h"
#include "framework/NotificationCenter.h"

using Kova::Utilities::Notification;

void DollBuilder::OnEnable() {
  // Without the catalogue there are no types to build event names from, so nothing is subscribed
  // until a later OnEnable or Start finds it set.
  if (!_categoryDb) return;
  auto* center = Kova::Utilities::NotificationCenter::DefaultCenter();
  for (const DressCategoryData& category : _categoryDb->data.dressCategories) {
    center->AddObserver(this, data_events::ItemEvent(category.type));
    // The flag alone does not make a part colourable: body, eyes and eyebrow have no colour
    // handler in this file, so setting it for one of them also needs a new handler, its
    // declaration and its table entry.
    if (category.canChangeColor) center->AddObserver(this, data_events::ColorEvent(category.type));
  }
}

// Guards every handler and InitDoll: a non-null result means that both the save data and the doll
// are set, so callers use doll without a check of their own. The pointer leads into the live save
// data and is not a copy, so it is fetched anew on each call and not kept.
const DollData* DollBuilder::Current() const {
  return userSaveData && doll ? &userSaveData->currentDoll : nullptr;
}

// Needs no earlier notification, as it reads every part from the save data. It does nothing while
// either reference is unset.
void DollBuilder::InitDoll() {
  if (const DollData* d = Current()) doll->Init(*d);
}

// Arguments are the method to define, the Doll update to call, the DollData member to read, and
// whether the animations restart. For example, the wings line becomes a method that calls
// doll->UpdateWings(d->wings.code) and then doll->RestartAnim(). The update must come first,
// because the restart picks the pose from the garments shown at that moment: when a jacket is put
// on over a T-shirt with no long skirt, the jacket has to be in place already for its pose to win
// over the T-shirt's.
#define PINAFORE_DATA_HANDLER(Handler, Update, Part, Restart) \
  void DollBuilder::Handler(const Notification&) {            \
    const DollData* d = Current();                            \
    if (!d) return;                                           \
    doll->Update(d->Part.code);                               \
    if (Restart) doll->RestartAnim();                         \
  }

// The parts that change the pose or follow it restart the animations.
PINAFORE_DATA_HANDLER(OnBodyDataChanged, UpdateBody, body, true)
PINAFORE_DATA_HANDLER(OnEyesDataChanged, UpdateEyes, eyes, false)
PINAFORE_DATA_HANDLER(OnEyebrowDataChanged, UpdateEyebrow, eyebrow, false)
PINAFORE_DATA_HANDLER(OnHairFrontDataChanged, UpdateHairFront, hairFront, false)
PINAFORE_DATA_HANDLER(OnHairBesideDataChanged, UpdateHairBeside, hairBeside, false)
PINAFORE_DATA_HANDLER(OnPantsDataChanged, UpdatePants, pants, false)
PINAFORE_DATA_HANDLER(OnWingsDataChanged, UpdateWings, wings, true)
PINAFORE_DATA_HANDLER(OnShortSkirtDataChanged, UpdateShortSkirt, shortSkirt, true)
PINAFORE_DATA_HANDLER(OnLongSkirtDataChanged, UpdateLongSkirt, longSkirt, true)
PINAFORE_DATA_HANDLER(OnSocksDataChanged, UpdateSocks, socks, false)
PINAFORE_DATA_HANDLER(OnShoesDataChanged, UpdateShoes, shoes, false)
PINAFORE_DATA_HANDLER(OnStickersDataChanged, UpdateSticker, stickers, false)
PINAFORE_DATA_HANDLER(OnHatDataChanged, UpdateHat, hat, false)
PINAFORE_DATA_HANDLER(OnMouthDataChanged, UpdateMouth, mouth, false)
PINAFORE_DATA_HANDLER(OnEarringDataChanged, UpdateEarring, earring, false)
PINAFORE_DATA_HANDLER(OnGlassesDataChanged, UpdateGlasses, glasses, false)
PINAFORE_DATA_HANDLER(OnNecklaceDataChanged, UpdateNecklace, necklace, false)
PINAFORE_DATA_HANDLER(OnBagDataChanged, UpdateBag, bag, false)
PINAFORE_DATA_HANDLER(OnTShirtDataChanged, UpdateTShirt, tShirt, true)
PINAFORE_DATA_HANDLER(OnJacketDataChanged, UpdateJacket, jacket, true)
#undef PINAFORE_DATA_HANDLER

#define PINAFORE_COLOR_HANDLER(Handler, Update, Part) \
  void DollBuilder::Handler(const Notification&) {    \
    if (const DollData* d = Current()) doll->Update(d->Part.color); \
  }

// Either hair layer's colour tints both layers.
PINAFORE_COLOR_HANDLER(OnHairFrontColorDataChanged, UpdateHairColor, hairFront)
PINAFORE_COLOR_HANDLER(OnHairBesideColorDataChanged, UpdateHairColor, hairBeside)
PINAFORE_COLOR_HANDLER(OnPantsColorDataChanged, UpdatePantsColor, pants)
PINAFORE_COLOR_HANDLER(OnWingsColorDataChanged, UpdateWingsColor, wings)
PINAFORE_COLOR_HANDLER(OnShortSkirtColorDataChanged, UpdateShortSkirtColor, shortSkirt)
PINAFORE_COLOR_HANDLER(OnLongSkirtColorDataChanged, UpdateLongSkirtColor, longSkirt)
PINAFORE_COLOR_HANDLER(OnSocksColorDataChanged, UpdateSocksColor, socks)
PINAFORE_COLOR_HANDLER(OnShoesColorDataChanged, UpdateShoesColor, shoes)
PINAFORE_COLOR_HANDLER(OnStickersColorDataChanged, UpdateStickerColor, stickers)
PINAFORE_COLOR_HANDLER(OnHatColorDataChanged, UpdateHatColor, hat)
PINAFORE_COLOR_HANDLER(OnMouthColorDataChanged, UpdateMouthColor, mouth)
PINAFORE_COLOR_HANDLER(OnEarringColorDataChanged, UpdateEarringColor, earring)
PINAFORE_COLOR_HANDLER(OnGlassesColorDataChanged, UpdateGlassesColor, glasses)
PINAFORE_COLOR_HANDLER(OnNecklaceColorDataChanged, UpdateNecklaceColor, necklace)
PINAFORE_COLOR_HANDLER(OnBagColorDataChanged, UpdateBagColor, bag)
PINAFORE_COLOR_HANDLER(OnTShirtColorDataChanged, UpdateTShirtColor, tShirt)
PINAFORE_COLOR_HANDLER(OnJacketColorDataChanged, UpdateJacketColor, jacket)
#undef PINAFORE_COLOR_HANDLER

bool DollBuilder::CallHandler(std::string_view handler, const Notification& notification) {
  // Built on the first call and shared by all builders; it holds member pointers, so no instance
  // is stored in it. The keys are plain strings that the compiler does not check against the
  // methods: a new handler needs its own entry here, spelled as the caller will ask for it. There
  // are 37 entries now, 20 for data and 17 for colour.
  static const Kova::Utilities::HandlerTable<DollBuilder> table{
      {"OnBodyDataChanged", &DollBuilder::OnBodyDataChanged},
      {"OnEyesDataChanged", &DollBuilder::OnEyesDataChanged},
      {"OnEyebrowDataChanged", &DollBuilder::OnEyebrowDataChanged},
      {"OnHairFrontDataChanged", &DollBuilder::OnHairFrontDataChanged},
      {"OnHairBesideDataChanged", &DollBuilder::OnHairBesideDataChanged},
      {"OnPantsDataChanged", &DollBuilder::OnPantsDataChanged},
      {"OnWingsDataChanged", &DollBuilder::OnWingsDataChanged},
      {"OnShortSkirtDataChanged", &DollBuilder::OnShortSkirtDataChanged},
      {"OnLongSkirtDataChanged", &DollBuilder::OnLongSkirtDataChanged},
      {"OnSocksDataChanged", &DollBuilder::OnSocksDataChanged},
      {"OnShoesDataChanged", &DollBuilder::OnShoesDataChanged},
      {"OnStickersDataChanged", &DollBuilder::OnStickersDataChanged},
      {"OnHatDataChanged", &DollBuilder::OnHatDataChanged},
      {"OnMouthDataChanged", &DollBuilder::OnMouthDataChanged},
      {"OnEarringDataChanged", &DollBuilder::OnEarringDataChanged},
      {"OnGlassesDataChanged", &DollBuilder::OnGlassesDataChanged},
      {"OnNecklaceDataChanged", &DollBuilder::OnNecklaceDataChanged},
      {"OnBagDataChanged", &DollBuilder::OnBagDataChanged},
      {"OnTShirtDataChanged", &DollBuilder::OnTShirtDataChanged},
      {"OnJacketDataChanged", &DollBuilder::OnJacketDataChanged},
      {"OnHairFrontColorDataChanged", &DollBuilder::OnHairFrontColorDataChanged},
      {"OnHairBesideColorDataChanged", &DollBuilder::OnHairBesideColorDataChanged},
      {"OnPantsColorDataChanged", &DollBuilder::OnPantsColorDataChanged},
      {"OnWingsColorDataChanged", &DollBuilder::OnWingsColorDataChanged},
      {"OnShortSkirtColorDataChanged", &DollBuilder::OnShortSkirtColorDataChanged},
      {"OnLongSkirtColorDataChanged", &DollBuilder::OnLongSkirtColorDataChanged},
      {"OnSocksColorDataChanged", &DollBuilder::OnSocksColorDataChanged},
      {"OnShoesColorDataChanged", &DollBuilder::OnShoesColorDataChanged},
      {"OnStickersColorDataChanged", &DollBuilder::OnStickersColorDataChanged},
      {"OnHatColorDataChanged", &DollBuilder::OnHatColorDataChanged},
      {"OnMouthColorDataChanged", &DollBuilder::OnMouthColorDataChanged},
      {"OnEarringColorDataChanged", &DollBuilder::OnEarringColorDataChanged},
      {"OnGlassesColorDataChanged", &DollBuilder::OnGlassesColorDataChanged},
      {"OnNecklaceColorDataChanged", &DollBuilder::OnNecklaceColorDataChanged},
      {"OnBagColorDataChanged", &DollBuilder::OnBagColorDataChanged},
      {"OnTShirtColorDataChanged", &DollBuilder::OnTShirtColorDataChanged},
      {"OnJacketColorDataChanged", &DollBuilder::OnJacketColorDataChanged},
  };
  // The object is supplied only here, and the caller gets the table's result unchanged.
  return table.Call(*this, handler, notification);
}
