#include "scenes/ShowScreens.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextInput.h"
#include "scenes/ScreenKit.h"
#include "scenes/UiBuild.h"
#include "screens/BtnSupmitConfirm.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "screens/PopupPlayAgain.h"
#include "screens/PopupRecomment.h"
#include "screens/StageBackdrop.h"
#include "screens/PopupVoting.h"
#include "screens/ScreenshotHandler.h"
#include "screens/ShowFeed.h"
#include "doll/ChooseStylePanel.h"
#include "screens/UIHome.h"
#include "screens/UIInstagram.h"
#include "screens/UIManager.h"
#include "screens/UISelectTheme.h"
#include "startup/TouchManager.h"

namespace scenes {

namespace {

using engine::Vector2;
using kit::Label;
using kit::OnClick;
using kit::PillButton;
namespace colors = kit::colors;

constexpr float kBannerSpace = 160;
// The theme screen and the feed show the MREC along the bottom edge (its lowest 750).
constexpr float kMRecSpace = 770;

ThemeRender* ThemeTile(engine::SceneObject* parent) {
  auto* rect = engine::CreateUIObject("Theme", parent);
  auto* tile = rect->sceneObject().AddComponent<ThemeRender>();
  auto* border = Fill("Border", &rect->sceneObject());
  border->sizeDelta = {24, 24};
  kit::Rounded(border, palette::Rose, 52);
  tile->boderTheme = &border->sceneObject();
  auto* card = Fill("Card", &rect->sceneObject());
  kit::Rounded(card, colors::White, 44);
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {380, 300}, {0, -20});
  tile->image = picture->sceneObject().AddComponent<engine::Image>();
  tile->image->preserveAspect = true;
  tile->textTheme = Label("Name", &card->sceneObject(), {0.5f, 0}, {380, 80}, {0, 20}, "", 48, palette::Ink,
                          engine::TextAnchor::MiddleCenter, true);
  return tile;
}

UISelectTheme* BuildThemeScreen(engine::SceneObject& place, UIManager& manager) {
  auto* rect = place.GetComponent<engine::RectTransform>();
  AddPanel(rect, colors::Sky);
  auto* screen = place.AddComponent<UISelectTheme>();
  screen->userData = manager.userSaveData;
  screen->themeData = &ThemeData::Instance();
  Label("Title", &place, {0.5f, 1}, {900, 140}, {0, -120}, "Pick of the show", 80, colors::White,
        engine::TextAnchor::MiddleCenter, true);
  auto* hearts = kit::Card("Hearts", &place, {0.5f, 1}, {360, 110}, {0, -270}, colors::White, 55);
  screen->textHeart = Label("Count", &hearts->sceneObject(), {0.5f, 0.5f}, {320, 100}, {}, "0", 52, palette::Rose,
                            engine::TextAnchor::MiddleCenter, true);
  auto* group = Place("Themes", &place, {0.5f, 0.5f}, {960, 1100}, {0, 40});
  auto* grid = group->sceneObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {440, 420};
  grid->spacing = {40, 40};
  grid->columns = 2;
  screen->themeGroupTransform = &group->sceneObject();
  screen->themeTemplate = ThemeTile;
  screen->StartTheme = PillButton("BtnStartTheme", &place, {0.5f, 0}, {560, 150}, {0, kMRecSpace + 10},
                                  "Start the show", palette::Rose, colors::White);
  engine::Ref<UISelectTheme> self(screen);
  OnClick(screen->StartTheme.get(), [self] {
    if (UISelectTheme* s = self.get()) s->SelectTheme();
  });
  OnClick(kit::IconButton("BtnBack", &place, {0, 1}, 130, {90, -110}, "←", colors::White, palette::Rose), [self] {
    if (UISelectTheme* s = self.get()) s->ShowUiMain();
  });
  auto* blocker = Fill("PanelRaycast", &place);
  AddPanel(blocker, engine::Color{0, 0, 0, 0});
  screen->panelRaycast = &blocker->sceneObject();
  engine::Ref<UIManager> managerRef(&manager);
  screen->onShowTheme = [managerRef](const Theme& theme) {
    if (UIManager* m = managerRef.get()) m->ShowPopupRecommentShow(theme);
  };
  screen->onBack = [managerRef] {
    if (UIManager* m = managerRef.get()) m->ShowUiMain();
  };
  screen->InitGroupSelectTheme();
  return screen;
}

constexpr int kRecommendationSlots = 5;

PopupRecomment* BuildRecommendation(engine::SceneObject* holder, UserSaveData* userData) {
  auto* card = kit::PopupFrame("PopupRecomment", holder, {940, 1420}, "");
  engine::SceneObject* root = card->sceneObject().parent();
  auto* popup = root->AddComponent<PopupRecomment>();
  popup->userData = userData;
  popup->themeData = &ThemeData::Instance();
  popup->title = card->sceneObject().Find("Title")->GetComponent<engine::Text>();
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {840, 560}, {0, -190});
  kit::Rounded(picture, colors::Petal, 36);
  popup->imageBackGround = Fill("Image", &picture->sceneObject())->sceneObject().AddComponent<engine::Image>();
  popup->imageBackGround->preserveAspect = true;
  popup->description = Label("Description", &card->sceneObject(), {0.5f, 1}, {820, 150}, {0, -770}, "", 44,
                             palette::Ink, engine::TextAnchor::MiddleCenter);
  Label("Caption", &card->sceneObject(), {0.5f, 1}, {820, 70}, {0, -920}, "Dress for it", 38, palette::Lilac,
        engine::TextAnchor::MiddleCenter, true);
  auto* row = Place("Items", &card->sceneObject(), {0.5f, 1}, {850, 160}, {0, -1000});
  popup->grupItem = &row->sceneObject();
  auto* entrance = root->GetComponent<engine::FeedbackPlayer>();
  for (int i = 0; i < kRecommendationSlots; ++i) {
    auto* slot = Place("Item" + std::to_string(i + 1), &row->sceneObject(), {0, 0.5f}, {154, 154},
                       {174.f * i, 0});
    // The icon is the first child; the face behind it is the slot's own picture.
    auto* icon = Fill("Icon", &slot->sceneObject());
    icon->sizeDelta = {-24, -24};
    icon->sceneObject().AddComponent<engine::Image>()->preserveAspect = true;
    kit::Rounded(slot, colors::Blush, 40);
    popup->itemRecomments.emplace_back(&slot->sceneObject());
    // Each filled slot pops out of nothing, one after another; unfilled ones stay as they are.
    auto grow = engine::ScaleFeedback(slot->sceneObject(), {0, 0, 1}, {1, 1, 1},
                                      {.duration = 0.2, .delay = 0.1 + 0.05 * i, .ease = engine::Ease::OutBack});
    grow->fromCurrent = true;
    entrance->Add(std::move(grow));
  }
  popup->feedbacks = entrance;
  engine::Ref<PopupRecomment> self(popup);
  OnClick(PillButton("BtnStartShow", &card->sceneObject(), {0.5f, 0}, {520, 150}, {0, 70}, "Let's dress!",
                     palette::Rose, colors::White),
          [self] {
            if (PopupRecomment* p = self.get()) p->BtnStartShow();
          });
  return popup;
}

// The stage's backdrop shows the drawn theme's stage during the show.
StageBackdrop* ThemeStage(UIManager& manager) {
  engine::SceneObject* object = engine::Engine::Current().Scenes().Find("Stage/Background");
  auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return nullptr;
  auto* backdrop = object->AddComponent<StageBackdrop>();
  backdrop->gameState = manager.gameState;
  backdrop->background = sprite;
  return backdrop;
}

void CommentRows(engine::SceneObject* column) {
  for (int i = 0; i < 6; ++i) {
    auto* row = Place("Comment" + std::to_string(i + 1), column, {0.5f, 1}, {780, 90}, {0, -20.f - 100 * i});
    auto* emojis = Place("Emojis", &row->sceneObject(), {1, 0.5f}, {240, 80}, {-10, 0});
    for (int slot = 0; slot < 3; ++slot) {
      auto* image = Place("Emoji" + std::to_string(slot + 1), &emojis->sceneObject(), {0, 0.5f}, {70, 70},
                          {40.f + 80 * slot, 0});
      image->sceneObject().AddComponent<engine::Image>();
    }
    Label("Text", &row->sceneObject(), {0, 0.5f}, {540, 90}, {280, 0}, "", 36, palette::Ink,
          engine::TextAnchor::MiddleLeft);
  }
}

PopupVoting* BuildVote(UIManager& manager, UIHome& home, UIInstagram& feed) {
  auto* card = kit::PopupFrame("PopupVoting", manager.UIPopupHolder.get(), {960, 1640}, "The judges say");
  engine::SceneObject* root = card->sceneObject().parent();
  auto* vote = root->AddComponent<PopupVoting>();
  vote->userData = manager.userSaveData;
  vote->dressDb = &DressDb::Asset();
  vote->themeData = &ThemeData::Instance();
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {360, 640}, {0, -180});
  kit::Rounded(picture, colors::Petal, 30);
  auto* shot = Fill("Shot", &picture->sceneObject());
  vote->imageShow = shot->sceneObject().AddComponent<engine::Image>();
  vote->imageShow->preserveAspect = true;
  auto* heart = kit::Card("Hearts", &card->sceneObject(), {0.5f, 1}, {360, 110}, {0, -840}, palette::Rose, 55);
  vote->textHeart = Label("Count", &heart->sceneObject(), {0.5f, 0.5f}, {320, 100}, {}, "0", 60, colors::White,
                          engine::TextAnchor::MiddleCenter, true);
  // Stretched across the card: the opening sets only its height.
  auto* panel = Place("Comments", &card->sceneObject(), {0.5f, 1}, {0, 200}, {0, -970});
  panel->anchorMin = {0, 1};
  panel->anchorMax = {1, 1};
  panel->sceneObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  vote->textPanel = panel;
  auto* column = Place("Column", &panel->sceneObject(), {0.5f, 0}, {820, 620}, {0, -600});
  CommentRows(&column->sceneObject());
  vote->textTransform = column;
  auto* bar = Place("XRewardBar", &card->sceneObject(), {0.5f, 0}, {600, 70}, {0, 330});
  kit::Rounded(bar, colors::Petal, 35);
  auto zone = [&](const char* name, float width, engine::Color color, const char* text) {
    auto* z = Place(name, &bar->sceneObject(), {0.5f, 0.5f}, {width, 70});
    kit::Rounded(z, color, 35);
    Label("Text", &z->sceneObject(), {0.5f, 0.5f}, {120, 60}, {}, text, 34, colors::White,
          engine::TextAnchor::MiddleCenter, true);
    return z;
  };
  zone("Zone2", 298, colors::Mint, "");
  zone("Zone3", 82, palette::Rose, "x3");
  Label("Left", &bar->sceneObject(), {0, 0.5f}, {150, 60}, {75, 0}, "x1.5", 30, palette::Ink);
  Label("Right", &bar->sceneObject(), {1, 0.5f}, {150, 60}, {-75, 0}, "x1.5", 30, palette::Ink);
  auto* arrow = Place("Arrow", &bar->sceneObject(), {0.5f, 1}, {60, 60}, {0, 40});
  AddLabel(arrow, "▼", 56, palette::Ink, engine::TextAnchor::MiddleCenter, true);
  vote->arrow = arrow;
  vote->XRewardBar = bar;
  vote->bonusButton = PillButton("BtnBonus", &card->sceneObject(), {0.5f, 0}, {640, 140}, {0, 150}, "Watch an ad     ",
                                 colors::White, palette::Rose);
  vote->textBonusReward = Label("Bonus", &vote->bonusButton->sceneObject(), {1, 0.5f}, {130, 80}, {-40, 0}, "", 40,
                                palette::Rose, engine::TextAnchor::MiddleCenter, true);
  vote->noThankButton = PillButton("BtnNoThanks", &card->sceneObject(), {0.5f, 0}, {360, 100}, {0, 30}, "No, thanks",
                                   colors::White, palette::Ink);
  engine::Ref<PopupVoting> self(vote);
  OnClick(vote->bonusButton.get(), [self] {
    if (PopupVoting* v = self.get()) v->BonusHeartBtn(true);
  });
  OnClick(vote->noThankButton.get(), [self] {
    if (PopupVoting* v = self.get()) v->BonusHeartBtn(false);
  });
  engine::Ref<UIManager> managerRef(&manager);
  engine::Ref<UIHome> homeRef(&home);
  engine::Ref<UIInstagram> feedRef(&feed);
  vote->onResultStored = [feedRef] {
    if (UIInstagram* f = feedRef.get()) f->UpdatePostAndFollowInstagram();
  };
  vote->onShowFeed = [managerRef, homeRef, feedRef] {
    if (UIHome* h = homeRef.get()) h->sceneObject().SetActive(false);
    if (UIManager* m = managerRef.get()) m->ShowUiInstagram();
    if (UIInstagram* f = feedRef.get()) f->TransitionVotingToInstagram();
  };
  return vote;
}

ItemInstagram* FeedTile(engine::SceneObject* parent) {
  auto* rect = engine::CreateUIObject("Post", parent);
  auto* tile = rect->sceneObject().AddComponent<ItemInstagram>();
  auto* back = Fill("Back", &rect->sceneObject());
  auto* face = kit::Rounded(back, colors::White, 24);
  auto* button = kit::Pressable(back, face);
  engine::Ref<ItemInstagram> self(tile);
  OnClick(button, [self] {
    if (ItemInstagram* t = self.get()) t->SelectItemInstagram();
  });
  auto* picture = Fill("Picture", &back->sceneObject());
  picture->sizeDelta = {-12, -12};
  tile->dollShow = picture->sceneObject().AddComponent<engine::Image>();
  tile->dollShow->preserveAspect = true;
  auto* placeholder = Fill("Placeholder", &back->sceneObject());
  placeholder->sizeDelta = {-12, -12};
  kit::Rounded(placeholder, colors::Petal, 20);
  Label("Text", &placeholder->sceneObject(), {0.5f, 0.5f}, {300, 120}, {}, "Photo\nmissing", 36, palette::Ink);
  tile->placeholder = &placeholder->sceneObject();
  return tile;
}

PopupPlayAgain* BuildPlayAgain(UIManager& manager, UISelectTheme& themes) {
  auto* card = kit::PopupFrame("PopupPlayAgain", manager.UIPopupHolder.get(), {880, 1400}, "Your show");
  auto* popup = card->sceneObject().parent()->AddComponent<PopupPlayAgain>();
  popup->userData = manager.userSaveData;
  popup->themeData = &ThemeData::Instance();
  auto* picture = Place("Picture", &card->sceneObject(), {0.5f, 1}, {420, 746}, {0, -190});
  kit::Rounded(picture, colors::Petal, 30);
  popup->itemImg = Fill("Shot", &picture->sceneObject())->sceneObject().AddComponent<engine::Image>();
  popup->itemImg->preserveAspect = true;
  auto* heart = kit::Card("Hearts", &card->sceneObject(), {0.5f, 1}, {360, 110}, {0, -960}, palette::Rose, 55);
  popup->heartCurrent = Label("Count", &heart->sceneObject(), {0.5f, 0.5f}, {320, 100}, {}, "0", 60, colors::White,
                              engine::TextAnchor::MiddleCenter, true);
  engine::Ref<PopupPlayAgain> self(popup);
  OnClick(PillButton("BtnPlayAgain", &card->sceneObject(), {0.5f, 0}, {480, 140}, {0, 170}, "Play again",
                     palette::Rose, colors::White),
          [self] {
            if (PopupPlayAgain* p = self.get()) p->PlayAgain();
          });
  OnClick(PillButton("BtnClose", &card->sceneObject(), {0.5f, 0}, {360, 110}, {0, 40}, "Close", colors::Petal,
                     palette::Ink),
          [self] {
            if (PopupPlayAgain* p = self.get()) p->ClosePopupPlayAgain();
          });
  engine::Ref<UISelectTheme> themesRef(&themes);
  popup->onPlayAgain = [themesRef](const Theme& theme) {
    if (UISelectTheme* screen = themesRef.get()) screen->PlayTheme(theme);
  };
  return popup;
}

UIInstagram* BuildFeed(engine::SceneObject& place, UIManager& manager, PopupPlayAgain& playAgain) {
  auto* rect = place.GetComponent<engine::RectTransform>();
  AddPanel(rect, colors::Blush);
  auto* feed = place.AddComponent<UIInstagram>();
  feed->userData = manager.userSaveData;
  auto* profile = kit::Card("Profile", &place, {0.5f, 1}, {1020, 420}, {0, -30}, colors::White, 48);
  auto* avatar = Place("Avatar", &profile->sceneObject(), {0, 1}, {220, 220}, {150, -140});
  kit::Circle(avatar, colors::Petal);
  feed->userAvater = Fill("Picture", &avatar->sceneObject())->sceneObject().AddComponent<engine::Image>();
  auto* nameFrame = Place("NameUser", &profile->sceneObject(), {0, 1}, {560, 100}, {580, -80});
  kit::Rounded(nameFrame, colors::Blush, 30);
  auto* input = nameFrame->sceneObject().AddComponent<engine::TextInput>();
  input->textComponent = Label("Text", &nameFrame->sceneObject(), {0.5f, 0.5f}, {520, 90}, {}, "", 46, palette::Ink,
                               engine::TextAnchor::MiddleLeft, true);
  input->characterLimit = static_cast<int>(show_feed::kMaxNameLength);
  feed->nameUser = input;
  engine::Ref<UIInstagram> self(feed);
  input->onEndEdit.AddListener([self](const std::string&) {
    if (UIInstagram* f = self.get()) f->ChangerNameUser();
  });
  auto count = [&](const char* name, float x, const char* caption) {
    auto* box = Place(name, &profile->sceneObject(), {0, 1}, {260, 150}, {x, -220});
    Label("Caption", &box->sceneObject(), {0.5f, 0}, {260, 60}, {0, 10}, caption, 34, palette::Lilac);
    return Label("Count", &box->sceneObject(), {0.5f, 1}, {260, 80}, {0, -10}, "0", 56, palette::Ink,
                 engine::TextAnchor::MiddleCenter, true);
  };
  feed->post = count("Posts", 450, "posts");
  feed->follow = count("Followers", 730, "followers");
  auto* grid = Place("Posts", &place, {0.5f, 1}, {1020, 1300}, {0, -480});
  auto* layout = grid->sceneObject().AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {330, 330};
  layout->spacing = {15, 15};
  layout->columns = 3;
  feed->grupItem = &grid->sceneObject();
  feed->itemDollTemplate = FeedTile;
  auto* present = Fill("PanelShow", &place);
  AddPanel(present, colors::Dim);
  feed->panelShowTransform = &present->sceneObject();
  auto* frame = Place("ShowTransform", &present->sceneObject(), {0.5f, 0.5f}, {600, 1066});
  auto* shown = Fill("Picture", &frame->sceneObject());
  shown->sceneObject().AddComponent<engine::Image>()->preserveAspect = true;
  feed->showTransform = frame;
  OnClick(PillButton("BtnCloseInstagram", &place, {0.5f, 0}, {520, 140}, {0, kMRecSpace + 10}, "Next show",
                     palette::Rose, colors::White),
          [self] {
            if (UIInstagram* f = self.get()) f->CloseUIInstagram();
          });
  engine::Ref<UIManager> managerRef(&manager);
  feed->onClose = [managerRef] {
    if (UIManager* m = managerRef.get()) m->ShowUiSelectTheme();
  };
  engine::Ref<PopupPlayAgain> playAgainRef(&playAgain);
  feed->onSelectItem = [playAgainRef](const std::string& id, const engine::Sprite& sprite) {
    PopupPlayAgain* popup = playAgainRef.get();
    if (!popup) return;
    popup->InitPopupPlayAgain(id, sprite);
    popup->sceneObject().SetActive(true);
  };
  feed->InitInstagram();
  return feed;
}

}  // namespace

void BuildShowScreens(engine::SceneObject& canvas, UIManager& manager, UIHome& home) {
  (void)canvas;
  if (engine::Camera* camera = engine::Camera::main()) {
    auto* photographer = camera->sceneObject().AddComponent<ScreenshotHandler>();
    photographer->userData = manager.userSaveData;
  }
  UISelectTheme* themes = BuildThemeScreen(*manager.uiSelectTheme.get(), manager);
  themes->background = ThemeStage(manager);
  UserSaveData* userData = manager.userSaveData;
  manager.PopupRecommentTemplate = [userData](engine::SceneObject* holder) {
    return BuildRecommendation(holder, userData);
  };
  PopupPlayAgain* playAgain = BuildPlayAgain(manager, *themes);
  UIInstagram* feed = BuildFeed(*manager.uiInstagram.get(), manager, *playAgain);
  PopupVoting* vote = BuildVote(manager, home, *feed);

  // The dress-up grid puts the items that suit the drawn theme first.
  if (auto* grid = home.sceneObject().GetComponentInChildren<ChooseStylePanel>(true)) {
    engine::Ref<UISelectTheme> themesRef(themes);
    grid->themeSelected = [themesRef]() -> const Theme* {
      UISelectTheme* screen = themesRef.get();
      return screen ? screen->themeSelected : nullptr;
    };
  }

  auto* submit = manager.sceneObject().AddComponent<BtnSupmitConfirm>();
  submit->userData = manager.userSaveData;
  submit->feed = feed;
  submit->vote = vote;
  submit->themes = themes;

  auto* bar = Place("SubmitBar", &home.sceneObject(), {1, 0}, {420, 200}, {-240, kBannerSpace + 20});
  engine::Ref<UIManager> managerRef(&manager);
  OnClick(PillButton("BtnSubmitShow", &bar->sceneObject(), {0.5f, 0.5f}, {400, 140}, {}, "Submit", palette::Rose,
                     colors::White),
          [managerRef] {
            if (UIManager* m = managerRef.get()) m->ShowPopupSubmitConfirm();
            if (TouchManager* tutorial = TouchManager::instance.get(); tutorial && !TouchManager::IsDone(17)) {
              tutorial->SkipSaveTouch(17);
              tutorial->NextTouchStep();
            }
          });
  home.showBuilderOnlyUIObjects.emplace_back(&bar->sceneObject());

  auto* title = kit::Card("ShowTitle", &home.sceneObject(), {0.5f, 1}, {400, 80}, {0, -200}, colors::White, 40);
  themes->textTitleShow = Label("TextTitleShow", &title->sceneObject(), {0.5f, 0.5f}, {380, 76}, {}, "", 44,
                                palette::Rose, engine::TextAnchor::MiddleCenter, true);
  home.showBuilderOnlyUIObjects.emplace_back(&title->sceneObject());
}

}  // namespace scenes
