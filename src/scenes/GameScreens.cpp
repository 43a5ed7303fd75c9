/*
 * Builds the game's screens and the room behind them in one pass: BuildScreens finds the shared
 * game data, makes the room and the screen manager, then hangs the screens under the canvas and
 * leaves handles to them on the manager. Screens exist from the start and are switched on and off,
 * while popups, room items and doll cards are stored as template functions that run later, when a
 * parent is given. Button closures hold engine refs and check them at the tap, so a tap whose
 * target is gone does nothing. Save data and game state are shared as borrowed raw pointers. The
 * build order matters, because later steps use what earlier ones made.
 */
#include "scenes/GameScreens.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "framework/NotificationCenter.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ads/AdsManager.h"
#include "ads/SelectModeNativeAd.h"
#include "rewards/BtnDaily.h"
#include "rewards/BtnGift.h"
#include "rewards/BtnOnlineReward.h"
#include "scenes/CameraPanel.h"
#include "scenes/DollCardPicture.h"
#include "scenes/DollTemplate.h"
#include "scenes/DressUpScreen.h"
#include "doll/Background.h"
#include "doll/BtnResetDoll.h"
#include "doll/Doll.h"
#include "scenes/RewardScreens.h"
#include "scenes/RoomPicker.h"
#include "scenes/ScreenKit.h"
#include "scenes/ShowScreens.h"
#include "scenes/TutorialHints.h"
#include "screens/BtnBackToSelectTheme.h"
#include "screens/BtnSupmitConfirm.h"
#include "screens/BtnCreateNewDollItem.h"
#include "screens/BtnDollItem.h"
#include "screens/GameLinks.h"
#include "screens/BtnHomeItemDelete.h"
#include "screens/HomeDollList.h"
#include "screens/HomeItem.h"
#include "screens/HomeItemController.h"
#include "screens/PanelChooseMode.h"
#include "screens/ImportLookCard.h"
#include "screens/PanelScreenShot.h"
#include "screens/PopupSettings.h"
#include "screens/RateMyGame.h"
#include "screens/UIHome.h"
#include "screens/UIMain.h"
#include "screens/UIManager.h"
#include "screens/UserBadge.h"
#include "startup/GameDataManager.h"
#include "startup/SoundManager.h"
#include "startup/UserDataManager.h"

namespace scenes {

namespace {

using engine::Vector2;
using kit::IconButton;
using kit::Label;
using kit::OnClick;
using kit::PillButton;
namespace colors = kit::colors;

// TopBar hangs the bar 24 below the screen's top edge, so it reaches down to 194. The mode
// choice's title at 230 and the home screen's reward column at 220 are placed by hand to start
// under that; a taller bar means moving them as well.
constexpr float kTopBarHeight = 170;
// The banner ad runs along the bottom edge: the screens' bottom bars sit above it.
constexpr float kBannerSpace = 160;

// Borrowed pointers, passed by value through the builders and then stored in components and
// closures. Copying the struct does not keep the data alive: the managers that hold it must
// outlast the objects built here.
struct Game {
  GameState* gameState = nullptr;
  UserSaveData* userSaveData = nullptr;
};

// The two managers are looked up independently, so one pointer can be set while the other stays
// null. The builders hand a null on as it is, except where they ask for GameDataManager again and
// leave out the parts that need its tables.
Game FindGame() {
  Game game;
  if (GameDataManager* data = GameDataManager::Instance()) game.gameState = &data->gameState;
  if (UserDataManager* users = UserDataManager::Instance()) game.userSaveData = users->userSaveData.get();
  return game;
}

// A slide up from a little below with a fade: the entrance of a whole screen.
void AddScreenEntrance(engine::RectTransform* screen) {
  // The canvas group is added first because the fade takes it by reference. The slide ends at {0,
  // 0}, so this suits a screen that rests there; one placed elsewhere would be pulled to zero. The
  // fade finishes at 0.22 of the slide's 0.3 seconds.
  auto* group = screen->sceneObject().AddComponent<engine::CanvasGroup>();
  auto* entrance = screen->sceneObject().AddComponent<engine::FeedbackPlayer>();
  entrance->Add(engine::AlphaFeedback(*group, 0, 1, {.duration = 0.22}));
  entrance->Add(engine::AnchoredPositionFeedback(*screen, {0, -80}, {0, 0}, {.duration = 0.3}));
}

// The player's badge: avatar circle and hearts pill, at the top of a screen.
void AddBadge(engine::SceneObject* bar, UserSaveData* userSaveData, float left) {
  // The component sits on the bar and gets handles to the picture and the hearts label, which
  // start as a plain white image and a zero count. `left` moves the pair together: the pill begins
  // 150 further on, the avatar's 130 plus a gap of 20, so on the home screen, with 200, it runs
  // from 350 to 600.
  auto* badge = bar->AddComponent<UserBadge>();
  badge->userSaveData = userSaveData;
  auto* ring = Place("Avatar", bar, {0, 0.5f}, {130, 130}, {left, 0});
  kit::Circle(ring, colors::White);
  kit::ShadowUnder(ring, 65, true);
  auto* picture = Place("Picture", &ring->sceneObject(), {0.5f, 0.5f}, {112, 112});
  auto* image = AddPanel(picture, colors::White);
  image->preserveAspect = true;
  badge->avatar = image;
  auto* pill = Place("Hearts", bar, {0, 0.5f}, {250, 100}, {left + 150, 0});
  kit::Rounded(pill, colors::White, 50);
  kit::ShadowUnder(pill, 50);
  badge->hearts = AddLabel(Fill("Label", &pill->sceneObject()), "♥ 0", 46, palette::Rose,
                           engine::TextAnchor::MiddleCenter, true);
}

// Anchored to both ends of the top edge, so a width delta of 0 means the full width of the screen.
// The pivot at the top makes the height grow downwards from the 24 margin.
engine::RectTransform* TopBar(engine::SceneObject* screen) {
  auto* bar = engine::CreateUIObject("TopBar", screen);
  bar->anchorMin = {0, 1};
  bar->anchorMax = {1, 1};
  bar->pivot = {0.5f, 1};
  bar->sizeDelta = {0, kTopBarHeight};
  bar->anchoredPosition = {0, -24};
  return bar;
}

// --- popups --------------------------------------------------------------------------------

engine::Text* Message(engine::RectTransform* card, const std::string& text, float height = 200) {
  // The width is taken from the card's size, so the card must be sized before this is called: 880
  // gives 760, the rating card's 900 gives 780. The text starts 170 below the card's top and by
  // default ends at 370; in a 640 tall card the buttons begin at 640 - 60 - 140 = 440.
  return Label("Message", &card->sceneObject(), {0.5f, 1}, {card->sizeDelta.x - 120, height}, {0, -170}, text, 46,
               palette::Ink);
}

// Makes the button but gives it no action. ConfirmTemplate wires its own; the other templates just
// store the button in the popup's BtnClose.
engine::Button* CloseCross(engine::RectTransform* card) {
  return IconButton("BtnClose", &card->sceneObject(), {1, 1}, 120, {-24, -24}, "✕", palette::Card, palette::Ink);
}

// A yes / no question; every button closes it, yes runs `onYes` first.
UIManager::Template<PopupConfirm> ConfirmTemplate(std::string name, std::string title, std::string message,
                                                  std::string yes, std::string no, std::function<void()> onYes) {
  // Nothing is built yet: the returned function does it when it is called with a holder. It
  // captures by copy because the strings and the callback must still be there long after this call
  // has returned.
  return [=](engine::SceneObject* holder) -> PopupConfirm* {
    engine::BuildScope scope;
    auto* card = kit::PopupFrame(name, holder, {880, 640}, title);
    Message(card, message);
    // PopupFrame returns the card, and the component goes one level up, on the card's parent, so
    // it stands for the whole frame and not just the card.
    auto* popup = card->sceneObject().parent()->AddComponent<PopupConfirm>();
    // The buttons belong to the popup and hold this ref in their closures. It is checked at each
    // tap, so no closure keeps a bare pointer to the popup.
    engine::Ref<PopupConfirm> self(popup);
    auto close = [self] {
      if (PopupConfirm* p = self.get()) p->Hide();
    };
    popup->BtnYes = PillButton("BtnYes", &card->sceneObject(), {0.5f, 0}, {360, 140}, {200, 60}, yes, palette::Rose,
                               colors::White);
    popup->BtnNo = PillButton("BtnNo", &card->sceneObject(), {0.5f, 0}, {360, 140}, {-200, 60}, no, colors::Petal,
                              palette::Ink);
    popup->BtnClose = CloseCross(card);
    // The popup is told to hide first and the answer runs after it, so an answer that changes
    // screens or opens another popup does not run under a question still waiting. An empty `onYes`
    // is allowed, as in the question about clearing the room: here Yes then just closes.
    OnClick(popup->BtnYes.get(), [close, onYes] {
      close();
      if (onYes) onYes();
    });
    OnClick(popup->BtnNo.get(), close);
    OnClick(popup->BtnClose.get(), close);
    return popup;
  };
}

UIManager::Template<Popup> NoticeTemplate(std::string name, std::string title, std::string message,
                                          std::string primary) {
  // Unlike ConfirmTemplate this wires no clicks: the popup gets handles to its message and to both
  // buttons. The handle on the message also lets the words be changed after the popup is built.
  return [=](engine::SceneObject* holder) -> Popup* {
    engine::BuildScope scope;
    auto* card = kit::PopupFrame(name, holder, {880, 640}, title);
    auto* popup = card->sceneObject().parent()->AddComponent<Popup>();
    popup->text = Message(card, message);
    popup->BtnPrimary = PillButton("BtnPrimary", &card->sceneObject(), {0.5f, 0}, {480, 140}, {0, 60}, primary,
                                   palette::Rose, colors::White);
    popup->BtnClose = CloseCross(card);
    return popup;
  };
}

// The settings are one column of rows under the title: a new setting is a new row, and the
// card grows to hold it.
UIManager::Template<PopupSettings> SettingsTemplate() {
  // One line of the table below. The method pointer says what a tap does; the data member pointer
  // says which of the popup's label handles should point at this row's words, and is null for rows
  // whose words stay fixed.
  struct Row {
    const char* name;
    const char* text;
    engine::Color fill, ink;
    void (PopupSettings::*action)();
    engine::Ref<engine::Text> PopupSettings::*label;  // the popup's handle on the row's words, if it keeps one
  };
  // Static, because the template below captures nothing and reads the table when it runs, after
  // this function has returned. The order here is the order on the card.
  static const Row rows[] = {
      {"BtnMusic", "Music: on", palette::Rose, colors::White, &PopupSettings::ToggleMusic, &PopupSettings::musicLabel},
      {"BtnSounds", "Sounds: on", palette::Rose, colors::White, &PopupSettings::ToggleSounds, &PopupSettings::soundsLabel},
      {"BtnBiggerButtons", "Bigger buttons: off", palette::Lilac, colors::White, &PopupSettings::ToggleBiggerButtons,
       &PopupSettings::biggerButtonsLabel},
      {"BtnCalmerMotion", "Calmer motion: off", palette::Lilac, colors::White, &PopupSettings::ToggleCalmerMotion,
       &PopupSettings::calmerMotionLabel},
      {"BtnColourNames", "Colour names: off", palette::Lilac, colors::White, &PopupSettings::ToggleColourNames,
       &PopupSettings::colourNamesLabel},
      {"BtnPrivacyOptions", "Privacy options", colors::Petal, palette::Ink, &PopupSettings::ShowPrivacyOptions, nullptr},
      {"BtnPrivacyPolicy", "Privacy policy", colors::Petal, palette::Ink, &PopupSettings::ShowPrivacyPolicy, nullptr},
  };
  // With the seven rows above, the card is 360 + 7 * 165 = 1515 tall. The last row starts at 200 +
  // 6 * 165 = 1190 and ends 140 lower at 1330, leaving 185 under it; the version line takes up to
  // 150 of that, counted from the bottom. Rows are 140 tall, so a step of 165 leaves 25 between
  // them.
  constexpr float kFirstRow = -200, kRowStep = 165, kAroundRows = 360;
  return [](engine::SceneObject* holder) -> PopupSettings* {
    engine::BuildScope scope;
    const float height = kAroundRows + kRowStep * static_cast<float>(std::size(rows));
    auto* card = kit::PopupFrame("PopupSettings", holder, {880, height}, "Settings");
    auto* popup = card->sceneObject().parent()->AddComponent<PopupSettings>();
    engine::Ref<PopupSettings> self(popup);
    float y = kFirstRow;
    for (const Row& row : rows) {
      engine::Button* button =
          PillButton(row.name, &card->sceneObject(), {0.5f, 1}, {640, 140}, {0, y}, row.text, row.fill, row.ink);
      // The method pointer is copied out of the row, so the closure needs nothing but it and the
      // ref to the popup.
      OnClick(button, [self, action = row.action] {
        if (PopupSettings* p = self.get()) (p->*action)();
      });
      // Finds the words by the name "Label" that the pill's text child carries, and the result is
      // used unchecked. If that child is ever renamed, this lookup and the one in NativeAdCard
      // must follow.
      if (row.label) popup->*row.label = button->sceneObject().Find("Label")->GetComponent<engine::Text>();
      y -= kRowStep;
    }
    popup->versionLabel = Label("Version", &card->sceneObject(), {0.5f, 0}, {640, 80}, {0, 70}, "Version", 36,
                                palette::Lilac);
    popup->BtnClose = CloseCross(card);
    return popup;
  };
}

// Five stars in a row; the star buttons carry their picture on their own image.
UIManager::Template<PopupRating> RatingTemplate() {
  return [](engine::SceneObject* holder) -> PopupRating* {
    engine::BuildScope scope;
    auto* card = kit::PopupFrame("PopupRating", holder, {900, 700}, "Having fun?");
    auto* popup = card->sceneObject().parent()->AddComponent<PopupRating>();
    popup->text = Message(card, "Tap a star to rate your dressing room.", 160);
    // Both pictures, plain and lit, are given to the popup and none is set on the star images
    // below, so choosing a picture for each star is the popup's job.
    popup->star = engine::Sprite("sprites/ui/rating_star.png");
    popup->starVote = engine::Sprite("sprites/ui/rating_star_lit.png");
    auto* row = Place("Stars", &card->sceneObject(), {0.5f, 0}, {800, 150}, {0, 150});
    // Counting from the middle star puts the centres at -310, -155, 0, 155 and 310. Stars 140 wide
    // then have 15 between them, and the outer edges at 380 either side stay inside the 800 wide
    // row.
    for (int i = 0; i < 5; ++i) {
      auto* rect = Place("BtnStar" + std::to_string(i + 1), &row->sceneObject(), {0.5f, 0.5f}, {140, 140},
                         {(i - 2) * 155.0f, 0});
      auto* image = rect->sceneObject().AddComponent<engine::Image>();
      image->preserveAspect = true;
      // Appended from left to right, so index 0 is BtnStar1 and index 4 is BtnStar5. Keep that
      // order: the position in the list is what tells the stars apart.
      popup->stars.emplace_back(kit::Pressable(rect, image));
    }
    popup->BtnClose = CloseCross(card);
    return popup;
  };
}

// The game's part of the scene next to the screen manager: asks for a rating once enough
// dolls are saved.
void BuildRatingPrompt(UIManager& manager, Game game) {
  // An object of its own outside the canvas. It must be built after BuildPopupTemplates, because
  // it asks the manager for the two rating popups and their templates are set there.
  auto* rate = engine::SceneObject::Create("RateMyGame")->AddComponent<RateMyGame>();
  rate->userSaveData = game.userSaveData;
  rate->inGamePopup = manager.RatingPopup();
  rate->thanksPopup = manager.RatingThanksPopup();
}

// Fills the manager's template slots; no popup is created here. Answers reach their targets
// through refs or by a lookup made at the tap, so the templates stay usable however late they run.
void BuildPopupTemplates(UIManager& manager, UIHome& home) {
  engine::Ref<UIHome> homeRef(&home);
  manager.PopupSaveConfirmTemplate = ConfirmTemplate("PopupSaveConfirm", "Save your doll?",
                                                     "She will wait for you in your room.", "Save", "Not yet", [homeRef] {
                                                       if (UIHome* h = homeRef.get()) h->SaveCurrentDoll();
                                                     });
  engine::Ref<UIManager> managerRef(&manager);
  manager.PopupCloseConfirmTemplate = ConfirmTemplate("PopupCloseConfirm", "Leave the dressing room?",
                                                      "Changes you have not saved will be lost.", "Leave", "Stay",
                                                      [managerRef] {
                                                        if (UIManager* m = managerRef.get()) m->LeaveEditorAsAsked();
                                                      });
  manager.PopupResetHomeTemplate = ConfirmTemplate("PopupResetHome", "Clear the room?",
                                                   "Every doll and decoration leaves the room. Your saved dolls stay.",
                                                   "Clear", "Keep", nullptr);
  // The reset button's script is looked up when Yes is tapped, not captured now, so this question
  // needs no handle on the dress-up panels. If none is found, the tap just closes the popup.
  manager.PopupResetDollTemplate = ConfirmTemplate("PopupResetDoll", "Start again?",
                                                   "Your doll goes back to her first outfit.", "Reset", "Keep", [] {
                                                     if (auto* reset = engine::Engine::Current()
                                                                           .Scenes()
                                                                           .FindObjectOfType<BtnResetDoll>(true))
                                                       reset->ResetDoll();
                                                   });
  // The question itself does not know which doll is meant. The manager keeps track of that, so it
  // has to be told before this popup is shown.
  manager.PopupDeleteDollTemplate = ConfirmTemplate("PopupDeleteDoll", "Delete this doll?",
                                                    "She leaves your gallery for good.", "Delete", "Keep",
                                                    [managerRef] {
                                                      if (UIManager* m = managerRef.get()) m->DeleteAskedDoll();
                                                    });
  // Goes through the script's static instance, read at the tap; with no instance, Yes only closes
  // the popup.
  manager.PopupSubmitConfirmTemplate = ConfirmTemplate("PopupSubmitConfirm", "Ready for the show?",
                                                       "Send your doll to the judges.", "Send", "Not yet", [] {
                                                         if (BtnSupmitConfirm* submit = BtnSupmitConfirm::instance.get())
                                                           submit->Yes();
                                                       });
  manager.PopupNoAdsTemplate = NoticeTemplate("PopupNoAds", "No video right now",
                                              "There is no video to watch at the moment. Please try again later.", "OK");
  manager.PopupNoInternetTemplate = NoticeTemplate("PopupNoInternet", "No internet",
                                                   "Videos need the internet. Check your connection and try again.",
                                                   "Try again");
  manager.PopupImportLookTemplate = NoticeTemplate("PopupImportLook", "Import a look", "", "OK");
  manager.PopupNotOwnedTemplate = NoticeTemplate("PopupNotOwned", "Not yours yet",
                                                 "Gift items she tried on stay in their pack until you receive it.", "OK");
  manager.popupSettingsTemplate = SettingsTemplate();
  manager.popupRatingTemplate = RatingTemplate();
  manager.popupRatingThanksTemplate = NoticeTemplate("PopupRatingThanks", "Thank you!",
                                                     "Thank you for your rating. We keep making the game better.",
                                                     "OK");
}

// --- mode choice ---------------------------------------------------------------------------

engine::SceneObject* ModeEntry(engine::SceneObject* content, const char* entryName, const char* buttonName,
                               const char* title, const char* text, const char* glyph, engine::Color fill,
                               std::function<void()> action) {
  // The entry is a plain wrapper a little larger than the card in it: 480 against 450 leaves 15
  // above and below. The list lays out the wrappers, so the card can be changed inside without
  // moving its neighbours.
  auto* entry = engine::CreateUIObject(entryName, content);
  // Both entries fit the list's view whole, so neither card is cut off above the button group,
  // with a band above each for the tutorial's caption.
  entry->sizeDelta = {920, 480};
  auto* rect = Place(buttonName, &entry->sceneObject(), {0.5f, 0.5f}, {880, 450});
  auto* face = kit::Rounded(rect, fill, 64);
  kit::ShadowUnder(rect, 64);
  auto* button = kit::Pressable(rect, face);
  OnClick(button, std::move(action));
  auto* badge = Place("Badge", &rect->sceneObject(), {0.5f, 1}, {180, 180}, {0, -30});
  kit::Circle(badge, colors::White);
  // The glyph takes the card's own fill colour, so on the white circle it looks cut through to the
  // card.
  AddLabel(Fill("Glyph", &badge->sceneObject()), glyph, 105, fill, engine::TextAnchor::MiddleCenter, true);
  Label("Title", &rect->sceneObject(), {0.5f, 0}, {800, 110}, {0, 130}, title, 76, colors::White,
        engine::TextAnchor::MiddleCenter, true);
  Label("Text", &rect->sceneObject(), {0.5f, 0}, {760, 110}, {0, 35}, text, 40, colors::White);
  // The caller gets the wrapper, not the button, so whoever holds it handles the entry as a whole.
  return &entry->sceneObject();
}

// A part of the native ad that the ad service attributes touches to.
template <class T>
T* Attributed(T* part) {
  // Gives the part a collider and returns the same pointer, so the call can wrap a build
  // expression in place. The word `template` is required because the type of `part` depends on T.
  part->sceneObject().template AddComponent<engine::BoxCollider2D>();
  return part;
}

// The native ad listed under the modes, as a card of its own; hidden until an ad is drawn.
Kova::AdsManager::SelectModeNativeAd* NativeAdCard(engine::SceneObject* content) {
  // Lays out empty parts and hands them to the view, which fills them when an ad arrives. The
  // icon, the choices mark, the three texts and the action button are wrapped in Attributed; the
  // "Ad" badge is not, since it belongs to the game and not to the ad.
  auto* card = engine::CreateUIObject("SelectModeNativeAd", content);
  // Tall enough that a two-line body ends above the call-to-action button.
  card->sizeDelta = {880, 460};
  kit::Rounded(card, colors::White, 48);
  auto* view = card->sceneObject().AddComponent<Kova::AdsManager::SelectModeNativeAd>();
  engine::SceneObject* face = &card->sceneObject();
  view->icon = Attributed(AddPanel(Place("Icon", face, {0, 1}, {170, 170}, {30, -30}), colors::White));
  view->adChoises = Attributed(AddPanel(Place("AdChoices", face, {1, 1}, {44, 44}, {-20, -20}), colors::White));
  // Marked as an ad like the banner and the MREC, so it never reads as a third mode.
  auto* badge = Place("AdBadge", face, {1, 1}, {96, 52}, {-76, -16});
  // Takes no touches, so a tap on the badge is not stopped by it. Its right edge is 76 in from the
  // card's, which clears the choices mark (20 in and 44 wide) by 12.
  kit::Rounded(badge, palette::Rose, 26)->raycastTarget = false;
  AddLabel(Fill("Label", &badge->sceneObject()), "Ad", 34, colors::White, engine::TextAnchor::MiddleCenter, true);
  // The texts beside the icon start at 230: a margin of 30, the icon's 170 and a gap of 30. The
  // headline is 460 wide and ends at 690, short of the badge, whose left edge is at 880 - 76 - 96
  // = 708. The advertiser line lies below the badge and can run on to 850.
  view->headline = Attributed(AddLabel(Place("Headline", face, {0, 1}, {460, 90}, {230, -36}), "", 46, palette::Ink,
                                       engine::TextAnchor::MiddleLeft, true));
  view->advertiser = Attributed(
      AddLabel(Place("Advertiser", face, {0, 1}, {620, 60}, {230, -130}), "", 36, palette::Rose, engine::TextAnchor::MiddleLeft));
  // The body ends at 220 + 80 = 300 below the card's top and the button starts at 460 - 24 - 120 =
  // 316. Changing the card's height, the body's size or the button's offset eats into those 16.
  view->bodyText = Attributed(AddLabel(Place("Body", face, {0.5f, 1}, {820, 80}, {0, -220}), "", 36, palette::Ink,
                                       engine::TextAnchor::UpperLeft));
  auto* action = Attributed(PillButton("CallToAction", face, {0.5f, 0}, {420, 120}, {0, 24}, "", palette::Rose,
                                       colors::White));
  view->callToAction = action;
  // The same lookup by child name as in the settings: the words are the pill's "Label" child.
  view->callToActionText = action->sceneObject().Find("Label")->GetComponent<engine::Text>();
  card->sceneObject().SetActive(false);
  return view;
}

// Soft round shapes in the background, so the screen does not look flat.
void Bubbles(engine::SceneObject* screen) {
  // One circle for each corner, pushed partly over the screen's edge by its offset. The last byte
  // of each colour is its opacity, so 99 is 60 percent and AA about 67 percent.
  struct Bubble {
    Vector2 anchor, offset;
    float size;
    engine::Color color;
  };
  const Bubble bubbles[] = {{{0, 1}, {-160, 120}, 520, HexA(0xFFC9DD99)},
                            {{1, 1}, {140, -260}, 420, HexA(0xD9CCF5AA)},
                            {{0, 0}, {-120, 380}, 380, HexA(0xD9CCF5AA)},
                            {{1, 0}, {180, -140}, 560, HexA(0xFFC9DD99)}};
  for (const Bubble& b : bubbles) {
    auto* image = kit::Circle(Place("Bubble", screen, b.anchor, {b.size, b.size}, b.offset), b.color);
    // Decoration must not swallow touches meant for the screen.
    image->raycastTarget = false;
  }
}

// The caller gets the component for the manager. The panel and the bubbles are added before the
// rest because siblings draw in the order they are made: anything added ahead of them would be
// covered.
UIMain* BuildUIMain(engine::SceneObject& canvas, UIManager& manager, Game game) {
  auto* screen = Fill("UIMain", &canvas);
  AddPanel(screen, colors::Blush);
  Bubbles(&screen->sceneObject());
  AddScreenEntrance(screen);
  auto* main = screen->sceneObject().AddComponent<UIMain>();
  main->uiManager = &manager;
  main->userData = game.userSaveData;
  engine::Ref<UIMain> self(main);

  auto* bar = TopBar(&screen->sceneObject());
  AddBadge(&bar->sceneObject(), game.userSaveData, 40);
  Label("Title", &screen->sceneObject(), {0.5f, 1}, {1000, 150}, {0, -230}, "Pinafore", 120, palette::Rose,
        engine::TextAnchor::MiddleCenter, true);
  Label("Subtitle", &screen->sceneObject(), {0.5f, 1}, {1000, 70}, {0, -370}, "How would you like to play?", 46,
        palette::Ink);

  // Stretched to the screen, so the size delta is a difference: -850 takes 425 off the top and 425
  // off the bottom, and the shift of -35 turns that into 460 and 390. To change one margin alone,
  // change both numbers.
  auto* view = engine::CreateUIObject("ScrollView", &screen->sceneObject());
  view->anchorMin = {0, 0};
  view->anchorMax = {1, 1};
  view->sizeDelta = {0, -850};  // 460 under the title, 390 over the button group and the banner
  view->anchoredPosition = {0, -35};
  view->sceneObject().AddComponent<engine::Mask>();
  AddPanel(view, HexA(0xFFFFFF00));  // takes the drags between the entries
  auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
  // Pinned to the view's top edge with the pivot there, so it grows downwards. Its height starts
  // at 0 and comes from the layout group, which fits it to the entries.
  auto* content = engine::CreateUIObject("PanelChooseMode", &view->sceneObject());
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  auto* list = content->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
  // On a 1920 tall canvas the view is 1070 high. Even with the larger padding of 60 above, the two
  // mode entries end at 60 + 480 + 30 + 480 = 1050, so both are seen whole; the ad card comes
  // after them and is reached by scrolling.
  list->padding = {0, 0, 60, 40};
  list->spacing = 30;
  list->childAlignment = engine::TextAnchor::UpperCenter;
  list->fitToContent = true;
  scroll->content = content;

  // The panel's script sits on the scrolled content and gets handles to the entries. The choice
  // itself goes past it: the mode buttons call UIMain directly.
  auto* panel = content->sceneObject().AddComponent<PanelChooseMode>();
  panel->dressUpMode = ModeEntry(&content->sceneObject(), "DressUpMode", "BtnModeDressUp", "Dress Up",
                                 "Make dolls and decorate your room", "♥", palette::Rose, [self] {
                                   if (UIMain* m = self.get()) m->ModeDressUp();
                                 });
  panel->showMode = ModeEntry(&content->sceneObject(), "ShowMode", "BtnModeShow", "Fashion Show",
                              "Dress up for a theme and win hearts", "★", Hex(0x9C7FE0), [self] {
                                if (UIMain* m = self.get()) m->ModeShow();
                              });
  // Made last, so it stands under both modes: the list follows the order of its children.
  panel->SelectModeNativeAd = NativeAdCard(&content->sceneObject());
  engine::Ref<PanelChooseMode> panelRef(panel);
  // Passes the list's movement to the panel, which holds the slide set as BtnFeedback below. That
  // is assigned before the function returns, so it is in place by the time the list can be
  // dragged.
  scroll->onValueChanged.AddListener([panelRef](Vector2 position) {
    if (PanelChooseMode* p = panelRef.get()) p->OnScrollChange(position);
  });

  // The button group slides down out of the way while the list scrolls.
  auto* group = Place("ButtonGroup", &screen->sceneObject(), {0.5f, 0}, {560, 190}, {0, kBannerSpace + 20});
  kit::Rounded(group, HexA(0xFFFFFFD0), 95);
  engine::Ref<UIManager> managerRef(&manager);
  OnClick(IconButton("BtnSettings", &group->sceneObject(), {0.5f, 0.5f}, 140, {-110, 0}, "⚙", palette::Lilac,
                     colors::White),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupSettings();
          });
  OnClick(IconButton("BtnMusic", &group->sceneObject(), {0.5f, 0.5f}, 140, {110, 0}, "♪", palette::Rose, colors::White),
          [] {
            // The current muted flag is read at the tap and its opposite is passed on, so each tap
            // flips the music, also when the settings popup changed it in between. Without a sound
            // manager the tap does nothing.
            if (auto* sound = Kova::Scripts::SoundManager::Existing()) sound->ToggleBgMusic(!sound->bgMusicMuted);
          });
  auto* slide = group->sceneObject().AddComponent<engine::FeedbackPlayer>();
  // The start repeats the position the group was placed at, 180 above the bottom edge; change them
  // together or the group will jump when the slide begins. It travels 440 down, to 260 below the
  // edge.
  slide->Add(engine::AnchoredPositionFeedback(*group, {0, kBannerSpace + 20}, {0, -260}, {.duration = 0.3}));
  panel->BtnFeedback = slide;
  return main;
}

// --- home ----------------------------------------------------------------------------------

BtnCreateNewDollItem* NewDollCard(engine::SceneObject* parent) {
  // The first of the three kinds of card in the dolls' row; all are 380 tall to fit the row's 420.
  // The tap goes to the card's own script, which is also what the list receives.
  auto* rect = engine::CreateUIObject("BtnCreateNewDollItem", parent);
  rect->sizeDelta = {280, 380};
  auto* face = kit::Rounded(rect, colors::Petal, 40);
  auto* card = rect->sceneObject().AddComponent<BtnCreateNewDollItem>();
  engine::Ref<BtnCreateNewDollItem> self(card);
  OnClick(kit::Pressable(rect, face), [self] {
    if (BtnCreateNewDollItem* c = self.get()) c->OnClick();
  });
  auto* plus = Place("Plus", &rect->sceneObject(), {0.5f, 0.5f}, {150, 150}, {0, 40});
  kit::Circle(plus, colors::White);
  AddLabel(Fill("Glyph", &plus->sceneObject()), "+", 110, palette::Rose, engine::TextAnchor::MiddleCenter, true);
  Label("Label", &rect->sceneObject(), {0.5f, 0}, {260, 80}, {0, 30}, "New doll", 42, palette::Ink,
        engine::TextAnchor::MiddleCenter, true);
  return card;
}

// At the end of the dolls' row: a photo dropped on the window joins the dolls; a tap says so.
engine::SceneObject* ImportLookCardView(engine::SceneObject* parent, UIManager& manager, UserSaveData* save,
                                        HomeDollList& list) {
  // The card reaches the popup and the list through callbacks, so its script needs to know neither
  // the manager nor how the row is built.
  auto* rect = engine::CreateUIObject("BtnImportLook", parent);
  rect->sizeDelta = {280, 380};
  auto* face = kit::Rounded(rect, colors::Blush, 40);
  auto* card = rect->sceneObject().AddComponent<ImportLookCard>();
  card->userSaveData = save;
  engine::Ref<UIManager> managerRef(&manager);
  card->tell = [managerRef](const std::string& words) {
    if (UIManager* m = managerRef.get()) m->ShowPopupImportLook(words);
  };
  engine::Ref<HomeDollList> listRef(&list);
  // A doll added to the save data does not appear by itself: the list has to be told to read the
  // data again.
  card->onAdded = [listRef] {
    if (HomeDollList* l = listRef.get()) l->Refresh();
  };
  engine::Ref<ImportLookCard> self(card);
  OnClick(kit::Pressable(rect, face), [self] {
    if (ImportLookCard* c = self.get()) c->ShowHowTo();
  });
  auto* badge = Place("Badge", &rect->sceneObject(), {0.5f, 0.5f}, {150, 150}, {0, 50});
  kit::Circle(badge, colors::White);
  AddLabel(Fill("Glyph", &badge->sceneObject()), "⇩", 96, palette::Lilac, engine::TextAnchor::MiddleCenter, true);
  Label("Label", &rect->sceneObject(), {0.5f, 0}, {260, 110}, {0, 20}, "Import\na look", 40, palette::Ink,
        engine::TextAnchor::MiddleCenter, true);
  return &rect->sceneObject();
}

// One saved doll's card, without data: the list makes cards through its template and gives them
// their doll afterwards, so the words set here are placeholders.
BtnDollItem* DollCard(engine::SceneObject* parent) {
  auto* rect = engine::CreateUIObject("BtnDollItem", parent);
  rect->sizeDelta = {kDollCardWidth, 380};  // her feet show between the edit and delete buttons
  auto* face = kit::Rounded(rect, colors::White, 40);
  auto* card = rect->sceneObject().AddComponent<BtnDollItem>();
  card->background = face;
  engine::Ref<BtnDollItem> self(card);
  OnClick(kit::Pressable(rect, face), [self] {
    if (BtnDollItem* c = self.get()) c->OnClick();
  });
  card->label = Label("Label", &rect->sceneObject(), {0.5f, 1}, {320, 70}, {0, -10}, "Character", 38, palette::Ink,
                      engine::TextAnchor::MiddleCenter, true);
  // Built before the edit and delete buttons so that those draw over the doll's picture.
  BuildDollCardPicture(*card, *rect);
  // A clear, inactive image one unit in size. It shows nothing, but gives the card's `icon` handle
  // something real to point at.
  auto* icon = Place("Icon", &rect->sceneObject(), {0, 0}, {1, 1});
  card->icon = AddPanel(icon, HexA(0xFFFFFF00));
  icon->sceneObject().SetActive(false);
  // The card is itself a button, with these two lying on top of it: a tap on them edits or
  // deletes, and a tap elsewhere on the card goes to OnClick.
  OnClick(IconButton("BtnEdit", &rect->sceneObject(), {0, 0}, 120, {10, 10}, "✎", palette::Lilac, colors::White),
          [self] {
            if (BtnDollItem* c = self.get()) c->OnClickEdit();
          });
  OnClick(IconButton("BtnDelete", &rect->sceneObject(), {1, 0}, 120, {-10, 10}, "✕", palette::Rose, colors::White),
          [self] {
            if (BtnDollItem* c = self.get()) c->OnClickDelete();
          });
  return card;
}

// Builds the card along the bottom of the home screen: the clear button, undo and redo, the
// scrolling row of dolls and the room picker. The caller gets the object, so that UIHome can show
// and hide it all as one.
engine::SceneObject* BuildGallery(engine::SceneObject* screen, UIManager& manager, Game game,
                                  HomeItemController& room) {
  // Opaque, so the room's floor pieces do not show through the card as ghosts.
  auto* gallery = kit::Card("Gallery", screen, {0.5f, 0}, {1080, 600}, {0, kBannerSpace}, palette::Card, 70);
  engine::Ref<UIManager> managerRef(&manager);
  OnClick(PillButton("BtnResetHome", &gallery->sceneObject(), {1, 1}, {200, 124}, {-28, -22}, "Clear",
                     colors::Petal, palette::Ink),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupResetHome();
          });

  // The room's undo and redo, above the gallery's left end (clear of a placed doll's handles).
  auto history = [&](const char* name, float x, const char* glyph, void (HomeItemController::*step)()) {
    // Children of the gallery although they stand above it, so they come and go with it. Measured
    // from its top left corner, a 110 tall button raised by 130 leaves 20 free below; the two x
    // values, 28 and 158, leave 20 between the buttons.
    engine::Button* button = IconButton(name, &gallery->sceneObject(), {0, 1}, 110, {x, 130}, glyph, colors::White,
                                        palette::Lilac);
    engine::Ref<HomeItemController> roomRef(&room);
    OnClick(button, [roomRef, step] {
      if (HomeItemController* r = roomRef.get()) (r->*step)();
    });
    return button;
  };
  // The room keeps handles to both buttons. They are set here because the room is built before the
  // gallery exists.
  room.btnUndo = history("BtnUndo", 28, "↶", &HomeItemController::Undo);
  room.btnRedo = history("BtnRedo", 158, "↷", &HomeItemController::Redo);

  // The mask cuts the cards off at the view's edges, and the clear panel catches drags that start
  // between cards.
  auto* view = Place("DollList", &gallery->sceneObject(), {0.5f, 0}, {1080, 420}, {0, 20});
  view->sceneObject().AddComponent<engine::Mask>();
  AddPanel(view, HexA(0xFFFFFF00));
  auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  auto* content = engine::CreateUIObject("Content", &view->sceneObject());
  // Full height of the view, pinned to its left edge and growing to the right. The width starts at
  // 0 and is left to the list's script, as there is no layout group here.
  content->anchorMin = {0, 0};
  content->anchorMax = {0, 1};
  content->pivot = {0, 0.5f};
  content->sizeDelta = {0, 0};
  scroll->content = content;

  // The row lays its cards out itself: only those near the screen exist.
  auto* list = content->sceneObject().AddComponent<HomeDollList>();
  list->userSaveData = game.userSaveData;
  list->homeItemController = &room;
  // The list calls its templates whenever a card comes near the screen, so they run many times and
  // long after this function. They must not capture its locals by reference.
  list->createNewTemplate = [](engine::SceneObject* parent) {
    engine::BuildScope scope;
    return NewDollCard(parent);
  };
  engine::Ref<HomeDollList> listRef(list);
  // The builder takes the manager and the list by reference, so both refs are checked first; if
  // either is gone the template returns null instead of a card.
  list->importTemplate = [managerRef, listRef, save = game.userSaveData](engine::SceneObject* parent) {
    engine::BuildScope scope;
    UIManager* m = managerRef.get();
    HomeDollList* l = listRef.get();
    return m && l ? ImportLookCardView(parent, *m, save, *l) : nullptr;
  };
  // One previews object on the gallery serves all the doll cards: the list and every card made by
  // the template get a ref to the same one.
  engine::Ref<DollPreviews> previews(AddDollPreviews(gallery->sceneObject()));
  list->previews = previews;
  list->dollTemplate = [previews](engine::SceneObject* parent) {
    engine::BuildScope scope;
    BtnDollItem* card = DollCard(parent);
    card->previews = previews;
    return card;
  };
  // The picker needs the category and item tables, so without the data manager it is left out and
  // the gallery offers just the dolls.
  if (GameDataManager* data = GameDataManager::Instance())
    BuildRoomPicker(&gallery->sceneObject(), &view->sceneObject(),
                    {game.gameState, game.userSaveData, data->categoryDb, data->itemDb, &room}, 840, 420);
  return &gallery->sceneObject();
}

// Builds one screen for three uses: the room, the doll editor and the show. Parts used in a single
// one of them go into UIHome's matching list, homeOnly, dollBuilderOnly or showBuilderOnly; parts
// in no list, such as the top bar, are shared.
UIHome* BuildUIHome(engine::SceneObject& canvas, UIManager& manager, Game game, HomeItemController& room) {
  auto* screen = Fill("UIHome", &canvas);  // no picture: the room shows through
  auto* home = screen->sceneObject().AddComponent<UIHome>();
  home->UiManager = &manager;
  home->gameState = game.gameState;
  home->userSaveData = game.userSaveData;
  engine::Ref<UIHome> self(home);
  engine::Ref<UIManager> managerRef(&manager);

  auto* bar = TopBar(&screen->sceneObject());
  auto* chooseMode = IconButton("BtnChooseMode", &bar->sceneObject(), {0, 0.5f}, 130, {40, 0}, "⌂", colors::White,
                                palette::Rose);
  OnClick(chooseMode, [self] {
    if (UIHome* h = self.get()) h->LeaveForPanelChooseMode();
  });
  home->btnChooseMode = &chooseMode->sceneObject();
  AddBadge(&bar->sceneObject(), game.userSaveData, 200);
  OnClick(IconButton("BtnSettings", &bar->sceneObject(), {1, 0.5f}, 130, {-40, 0}, "⚙", colors::White, palette::Lilac),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupSettings();
          });

  // The gallery and the editor's bar below both stand at the bottom centre, just over the banner.
  // They would cover each other if shown together, which is why they are in different lists.
  home->homeOnlyUIObjects.emplace_back(BuildGallery(&screen->sceneObject(), manager, game, room));
  // Has to come before PlaceRewards, which searches this screen's children for the camera panel so
  // as to hide the reward buttons while it is open.
  BuildCameraPanel(screen->sceneObject(), bar->sceneObject(), *home, room, game.userSaveData);

  auto* build = kit::Card("DollBuildBar", &screen->sceneObject(), {0.5f, 0}, {1080, 300}, {0, kBannerSpace}, palette::Card, 70);
  Label("Title", &build->sceneObject(), {0.5f, 1}, {600, 70}, {0, -20}, "Dress your doll", 44, palette::Ink,
        engine::TextAnchor::MiddleCenter, true);
  // Back and Save do not act at once: they open a question through the manager. The answers are
  // wired in BuildPopupTemplates, where leaving goes to LeaveEditorAsAsked and saving to UIHome's
  // SaveCurrentDoll.
  OnClick(PillButton("BtnBack", &build->sceneObject(), {0, 0}, {380, 130}, {50, 40}, "Back", colors::Petal,
                     palette::Ink),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupCloseConfirm();
          });
  OnClick(PillButton("BtnSave", &build->sceneObject(), {1, 0}, {380, 130}, {-50, 40}, "Save", palette::Rose,
                     colors::White),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupSaveConfirm();
          });
  home->dollBuilderOnlyUIObjects.emplace_back(&build->sceneObject());

  // The script sits on the bar and the button inside calls it through a ref. The bar is what goes
  // in the show's list, so hiding it takes the button along.
  auto* show = Place("ShowBar", &screen->sceneObject(), {0, 0}, {200, 200}, {30, kBannerSpace + 20});
  auto* back = show->sceneObject().AddComponent<BtnBackToSelectTheme>();
  engine::Ref<BtnBackToSelectTheme> backRef(back);
  OnClick(IconButton("BtnBackToSelectTheme", &show->sceneObject(), {0.5f, 0.5f}, 140, {}, "←", colors::White,
                     palette::Rose),
          [backRef] {
            if (BtnBackToSelectTheme* b = backRef.get()) b->BackToSelectTheme();
          });
  home->showBuilderOnlyUIObjects.emplace_back(&show->sceneObject());
  AddScreenEntrance(screen);
  // Switched off last, once everything is in place. BuildUIMain leaves its screen on, so after the
  // build it is the mode choice that is showing.
  screen->sceneObject().SetActive(false);
  return home;
}

// A full-screen place for a screen that a later part of the game fills in.
engine::SceneObject* ScreenPlace(engine::SceneObject& canvas, const char* name) {
  // Made early and empty to fix the place's position among the siblings, and so its drawing order;
  // inactive, so it covers nothing until it is opened.
  auto* place = Fill(name, &canvas);
  place->sceneObject().SetActive(false);
  return &place->sceneObject();
}

// The reward screens over the others, opened and closed through the screen manager; their
// buttons in a column on the home screen's left, in the room (the theme selection has its own).
void PlaceRewards(engine::SceneObject& canvas, UIManager& manager, UIHome& home) {
  engine::Ref<UIManager> ref(&manager);
  // Turns a manager method into a callback for a reward screen or button. The ref is captured by
  // copy and checked on each call, so the callbacks may outlast this function and the manager.
  auto call = [ref](void (UIManager::*operation)()) {
    return [ref, operation] {
      if (UIManager* m = ref.get()) (m->*operation)();
    };
  };
  UIDailyReward* daily = CreateDailyRewardScreen(&canvas);
  daily->closeScreen = call(&UIManager::CloseUIDailyReward);
  UIOnlineReward* online = CreateOnlineRewardScreen(&canvas, &canvas);
  online->closeScreen = call(&UIManager::CloseUIOnlineReward);
  // After a try-on the doll is on the home screen's stage, whichever screen the reward came
  // from (closing may show the theme selection again: it is left too).
  auto tryOnAtHome = [ref](void (UIManager::*close)()) {
    // The order counts. Closing can bring the theme selection back, so OnModeShow must follow it,
    // and the home screen is switched on last so that neither step can leave it hidden.
    return [ref, close] {
      UIManager* m = ref.get();
      if (!m) return;
      (m->*close)();
      m->OnModeShow();
      if (UIHome* h = m->UiHome.get()) h->sceneObject().SetActive(true);
    };
  };
  online->showHomeAfterTryIt = tryOnAtHome(&UIManager::CloseUIOnlineReward);
  UIGift* gift = CreateGiftScreen(&canvas);
  gift->closeScreen = call(&UIManager::CloseUiGift);
  gift->hideForTryIt = tryOnAtHome(&UIManager::OnModeShow);
  manager.UiDailyReward = daily;
  manager.UiOnlineReward = online;
  manager.uiGift = gift;

  // Each button has room under it for its countdown's two lines.
  auto* column = Place("RewardButtons", &home.sceneObject(), {0, 1}, {240, 780}, {10, -220});
  // The buttons stand 290 apart, at 0, 290 and 580 down the 780 tall column, so the last one has
  // 200 left. Each gets its action from the manager, like the screens' close callbacks.
  BtnDaily* dailyButton = CreateDailyRewardButton(&column->sceneObject(), daily, 20, 0);
  dailyButton->openScreen = call(&UIManager::OpenUIDailyReward);
  BtnOnlineReward* onlineButton = CreateOnlineRewardButton(&column->sceneObject(), online, 20, -290);
  onlineButton->openScreen = call(&UIManager::OpenUIOnlineReward);
  CreateGiftButton(&column->sceneObject(), 20, -580)->openScreen = call(&UIManager::ShowUiGift);
  home.btnDailyReward = &dailyButton->sceneObject();
  home.btnOnlineReward = &onlineButton->sceneObject();
  // Listed with the gallery, so the column leaves the screen in the editor and in the show.
  home.homeOnlyUIObjects.emplace_back(&column->sceneObject());
  // The open camera panel would cover the column's lower buttons but for a sliver.
  if (auto* camera = home.sceneObject().GetComponentInChildren<PanelScreenShot>(true))
    camera->HideWhileOpen(*column->sceneObject().AddComponent<engine::CanvasGroup>());
}

// --- the room ------------------------------------------------------------------------------

// A placed item: the body with its collider, and the selection frame with the two handles.
HomeItem* RoomItem(engine::SceneObject* parent, const char* name, engine::Vector3 at, Vector2 bodySize) {
  // The root carries the script and the position; "Body" takes the touches and "Frame" holds the
  // outline and handles. Keeping them apart lets the frame be shown, hidden and refitted without
  // touching the body.
  engine::BuildScope scope;
  auto* root = engine::SceneObject::Create(name, parent);
  root->transform().localPosition = at;
  auto* item = root->AddComponent<HomeItem>();
  auto* body = engine::SceneObject::Create("Body", root);
  body->AddComponent<engine::BoxCollider2D>()->size = bodySize;
  // The hit test takes the front-most body by the order of its sprite: even a doll's body
  // (whose pictures are the doll's) carries one, so a tap picks what is drawn in front.
  body->AddComponent<engine::SpriteRenderer>();
  item->_collider = body;

  auto* frame = engine::SceneObject::Create("Frame", root);
  auto* outline = engine::SceneObject::Create("Outline", frame);
  auto* outlineSprite = outline->AddComponent<engine::SpriteRenderer>();
  outlineSprite->sprite = engine::Sprite("sprites/ui/select_frame.png");
  outlineSprite->sortingOrder = 80;
  auto handle = [&](const char* handleName, const char* picture) {
    auto* h = engine::SceneObject::Create(handleName, frame);
    // The controller's tag also serves as the object's name. It marks a pressed collider as a
    // handle and says which one, so it has to stay the controller's own constant.
    h->SetTag(handleName);
    auto* sprite = h->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite(picture);
    sprite->sortingOrder = 90;  // over the item's own pictures, so a press finds the handle first
    h->AddComponent<engine::CircleCollider2D>()->radius = 0.6f;
    return h;
  };
  auto* remove = handle(HomeItemController::DeleteTag.data(), "sprites/ui/handle_delete.png");
  // The delete handle carries a script that must know its item. The resize handle gets none: it is
  // recognised by its tag and collider alone.
  remove->AddComponent<BtnHomeItemDelete>()->_homeItem = item;
  auto* resize = handle(HomeItemController::ScaleTag.data(), "sprites/ui/handle_scale.png");
  item->handles = {remove, resize};
  // The outline round the body, the delete handle at its top left, the resize handle at its
  // bottom right.
  engine::Ref<engine::SceneObject> outlineRef(outline), removeRef(remove), resizeRef(resize);
  // Kept on the item so the frame can be refitted when the body changes size. A 1.3 by 1.3 body is
  // raised to 1.8, giving an outline scale of 0.9 and handles at (-0.9, 0.9) and (0.9, -0.9); a
  // 2.6 by 5.8 doll is left as it is, with handles 1.3 and 2.9 from the centre. Just the outline
  // is stretched, so the handles keep their size and shape.
  item->fitFrame = [outlineRef, removeRef, resizeRef](Vector2 body) {
    // Small pictures get a frame a little larger than themselves, so the handles leave
    // enough of the picture free to pick it up.
    Vector2 size{std::max(body.x, 1.8f), std::max(body.y, 1.8f)};
    if (auto* o = outlineRef.get()) o->transform().localScale = {size.x / 2, size.y / 2, 1};  // the picture is 2 units wide
    if (auto* d = removeRef.get()) d->transform().localPosition = {-size.x / 2, size.y / 2, 0};
    if (auto* r = resizeRef.get()) r->transform().localPosition = {size.x / 2, -size.y / 2, 0};
  };
  // The first fit has to wait until the outline and both handles exist, since the function moves
  // all three.
  item->fitFrame(bodySize);
  item->ui = frame;
  // Starts hidden; `ui` is the handle by which the frame is switched on when the item is selected.
  frame->SetActive(false);
  return item;
}

// Makes an empty room: the controller gets its data and two templates, and items appear when it
// calls them. No canvas is needed, so this can run before the screens, which take the room by
// reference.
HomeItemController* BuildRoom(Game game) {
  auto* roomObject = engine::SceneObject::Create("HomeRoom");
  auto* room = roomObject->AddComponent<HomeItemController>();
  room->_gameState = game.gameState;
  room->userSaveData = game.userSaveData;
  room->homeItemData = std::make_shared<HomeItemData>(engine::Prefs::Main());
  // The body is 5.8 tall and centred at 1.2, so a new doll's touch area runs from -1.7 to 4.1 in
  // the parent's space. The doll herself is made later, by the item's own template, once her data
  // is known.
  room->dollContainerTemplate = [](engine::SceneObject* parent) {
    HomeItem* item = RoomItem(parent, "DollContainer", {0, 1.2f, 0}, {2.6f, 5.8f});
    item->_dollTemplate = [](engine::SceneObject& holder, const DollData& data) {
      // The doll's feet at the bottom of the body, 0.62 of her full height.
      Doll* doll = CreateDoll(&holder, &DressDb::Asset());
      AddFloorShadow(*doll);
      // Half the body's height is 2.9, so the doll stands 0.1 above its lower edge. If the body
      // size given to RoomItem changes, this offset and the scale have to be matched to it again.
      doll->transform().localPosition = {0, -2.8f, 0};
      doll->transform().localScale = {0.62f, 0.62f, 1};
      doll->Init(data);
    };
    return item;
  };
  // The counterpart for small items. The size given is a starting size, and the frame is drawn
  // larger, at the 1.8 minimum.
  room->alphabetTemplate = [](engine::SceneObject* parent) {
    // Above and right of where a doll is placed, clear of the reward buttons.
    return RoomItem(parent, "ItemContainer", {1.6f, 4.6f, 0}, {1.3f, 1.3f});
  };
  return room;
}

// The room's backdrop: the background the player chose, over the stage's own, shown at home.
engine::SceneObject* BuildRoomBackdrop(const ItemDb* itemDb, UserSaveData* userSaveData) {
  // Returns the root, not the picture: it becomes the `homeSpace` of BuildDressUpStage, which
  // shows it in place of the doll's stage at home.
  auto* space = engine::SceneObject::Create("RoomSpace");
  auto* picture = engine::SceneObject::Create("Background", space);
  picture->transform().localScale = {2, 2, 1};  // backgrounds are drawn at half the reference size
  auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
  // Just over the stage backdrop's -100 from the game scene, so it hides that one, and far below
  // the selection frame's 80 and 90.
  sprite->sortingOrder = -90;
  auto* background = picture->AddComponent<Background>();
  background->itemDb = itemDb;
  background->userSaveData = userSaveData;
  background->background = sprite;
  return space;
}

// The doll being dressed and its panels, while the editor or the show is open; the room's
// backdrop at home.
void BuildDressUp(Game game, UIHome& home) {
  // The stage, the panels and the backdrop all depend on the data manager's tables, so without it
  // none of them is built and the home screen stays without a dressing room.
  GameDataManager* data = GameDataManager::Instance();
  if (!data) return;
  // Filled by position, so the order must follow the fields of DressUpRefs. The colour table is a
  // member of the manager and goes in by address, so it is shared and not copied.
  DressUpRefs refs{game.gameState, game.userSaveData, data->categoryDb, data->itemDb, data->dressDb, &data->colorDb};
  engine::SceneObject* roomSpace = BuildRoomBackdrop(data->itemDb, game.userSaveData);
  // The stage is built first, as an argument: the panels need its builder and slide. The stage
  // stands in the world, while the panels are children of the home screen.
  BuildDressUpPanels(&home.sceneObject(), refs, BuildDressUpStage(refs, roomSpace));
}


}  // namespace

// Each step relies on earlier ones: the home screen takes the room and the manager, the dress-up
// panels and the reward buttons hang on the home screen, and the rating prompt needs the popup
// templates. Check these needs, and the drawing order, before moving a line.
void BuildScreens(engine::SceneObject& canvas) {
  Game game = FindGame();
  HomeItemController* room = BuildRoom(game);

  // Outside the canvas, so hiding a screen does not switch the manager off. Its data is set before
  // any screen is built, since the builders pass the manager around.
  auto* managerObject = engine::SceneObject::Create("UIManager");
  auto* manager = managerObject->AddComponent<UIManager>();
  manager->userSaveData = game.userSaveData;
  manager->gameState = game.gameState;
  manager->adsNotificationCenter = Kova::AdsManager::AdsManager::NotificationCenter();
  // The house ads' clicks (and any address of the game's own) lead into these screens.
  managerObject->AddComponent<GameLinks>()->manager = manager;

  // Sibling order is drawing order: the home screen under the mode choice, popups on top.
  UIHome* home = BuildUIHome(canvas, *manager, game, *room);
  manager->UiHome = home;
  BuildDressUp(game, *home);
  manager->uiMain = BuildUIMain(canvas, *manager, game);
  // The two empty places are added after the mode choice and before the reward screens, so once
  // opened they draw over the first and under the second.
  manager->uiSelectTheme = ScreenPlace(canvas, "UISelectTheme");
  manager->uiInstagram = ScreenPlace(canvas, "UIInstagram");
  PlaceRewards(canvas, *manager, *home);
  // Added after the home screen, the mode choice, the two places and the reward screens, and as a
  // later sibling it draws above them. Popups made by the templates go in here.
  manager->UIPopupHolder = &Fill("UIPopupHolder", &canvas)->sceneObject();
  BuildPopupTemplates(*manager, *home);
  BuildRatingPrompt(*manager, game);
  BuildShowScreens(canvas, *manager, *home);
  BuildTutorial(canvas, *manager, game.gameState);
  BuildStoreNotice(canvas);
}

}  // namespace scenes
