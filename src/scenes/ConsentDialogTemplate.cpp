// The consent dialog: a dimmed full-screen blocker with a card holding the consent page and
// the privacy-options page.
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "startup/ConsentDialog.h"

namespace scenes {

namespace {

engine::SceneObject* BuildConsentPage(engine::SceneObject* card, ConsentDialog* dialog) {
  auto* page = Fill("ConsentPage", card);
  AddLabel(Place("Title", &page->sceneObject(), {0.5f, 1}, {860, 120}, {0, -60}), "Your privacy", 64, palette::Ink,
           engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Body", &page->sceneObject(), {0.5f, 1}, {820, 420}, {0, -200}),
           "Pinafore is free because it shows ads. With your consent, our ad partners may use data from this "
           "device to show ads that suit you better. Without it you still see ads, just less personal ones.\n\n"
           "You can change your choice at any time from the game's settings.",
           38, palette::Ink, engine::TextAnchor::UpperLeft);
  dialog->btnPolicy = MakeButton("BtnPrivacyPolicy", &page->sceneObject(), {0.5f, 1}, {520, 80}, {0, -640},
                                 "Read the privacy policy", palette::Card, palette::Rose);
  dialog->btnConsent = MakeButton("BtnConsent", &page->sceneObject(), {0.5f, 0}, {700, 130}, {0, 330}, "Consent",
                                  palette::Rose, engine::Color::White());
  dialog->btnManage = MakeButton("BtnManageOptions", &page->sceneObject(), {0.5f, 0}, {700, 110}, {0, 190},
                                 "Manage options", palette::Lilac, engine::Color::White());
  dialog->btnDecline = MakeButton("BtnDoNotConsent", &page->sceneObject(), {0.5f, 0}, {700, 100}, {0, 60},
                                  "Do not consent", palette::Card, palette::Ink);
  return &page->sceneObject();
}

engine::SceneObject* BuildOptionsPage(engine::SceneObject* card, ConsentDialog* dialog) {
  auto* page = Fill("OptionsPage", card);
  AddLabel(Place("Title", &page->sceneObject(), {0.5f, 1}, {860, 120}, {0, -60}), "Privacy options", 64, palette::Ink,
           engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Body", &page->sceneObject(), {0.5f, 1}, {820, 300}, {0, -200}),
           "Personalised ads use data from this device to choose ads for you. Switch them off and you will "
           "see ads that are not based on it.",
           38, palette::Ink, engine::TextAnchor::UpperLeft);
  auto* toggle = MakeButton("BtnPersonalisedAds", &page->sceneObject(), {0.5f, 1}, {700, 120}, {0, -540}, "",
                            palette::Lilac, engine::Color::White());
  dialog->btnPersonalised = toggle;
  dialog->personalisedLabel = toggle->sceneObject().Find("Label")->GetComponent<engine::Text>();
  dialog->btnSaveChoice = MakeButton("BtnSaveChoice", &page->sceneObject(), {0.5f, 0}, {700, 130}, {0, 190},
                                     "Save my choice", palette::Rose, engine::Color::White());
  dialog->btnClose = MakeButton("BtnClose", &page->sceneObject(), {0.5f, 0}, {700, 100}, {0, 60}, "Close", palette::Card,
                                palette::Ink);
  return &page->sceneObject();
}

}  // namespace

engine::SceneObject* CreateConsentDialog() {
  auto* root = engine::CreateUIObject("ConsentDialog", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<engine::Canvas>()->sortingOrder = 100;
  auto* dialog = root->sceneObject().AddComponent<ConsentDialog>();

  auto* content = Fill("Content", &root->sceneObject());
  AddPanel(content, HexA(0x3A1F3599));  // dims and blocks everything below
  auto* card = Place("Card", &content->sceneObject(), {0.5f, 0.5f}, {940, 1180});
  AddPanel(card, palette::Card);
  AddPanel(Place("Ribbon", &card->sceneObject(), {0.5f, 1}, {940, 24}), palette::Rose);
  dialog->content = &content->sceneObject();
  dialog->consentPage = BuildConsentPage(&card->sceneObject(), dialog);
  dialog->optionsPage = BuildOptionsPage(&card->sceneObject(), dialog);
  content->sceneObject().SetActive(false);
  return &root->sceneObject();
}

}  // namespace scenes
