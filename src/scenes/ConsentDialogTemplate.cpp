// The consent dialog: a dimmed full-screen blocker with a card holding the consent page and
// the privacy-options page.
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "startup/ConsentDialog.h"

namespace scenes {

namespace {

const engine::Color kInk = Hex("#5B2A4E");
const engine::Color kRose = Hex("#E8588F");
const engine::Color kLilac = Hex("#B9A2E8");
const engine::Color kCard = Hex("#FFF7FB");

engine::SceneObject* BuildConsentPage(engine::SceneObject* card, ConsentDialog* dialog) {
  auto* page = Fill("ConsentPage", card);
  AddLabel(Place("Title", &page->sceneObject(), {0.5f, 1}, {860, 120}, {0, -60}), "Your privacy", 64, kInk,
           engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Body", &page->sceneObject(), {0.5f, 1}, {820, 420}, {0, -200}),
           "Pinafore is free because it shows ads. With your consent, our ad partners may use data from this "
           "device to show ads that suit you better. Without it you still see ads, just less personal ones.\n\n"
           "You can change your choice at any time from the game's settings.",
           38, kInk, engine::TextAnchor::UpperLeft);
  dialog->btnPolicy = MakeButton("BtnPrivacyPolicy", &page->sceneObject(), {0.5f, 1}, {520, 80}, {0, -640},
                                 "Read the privacy policy", kCard, kRose);
  dialog->btnConsent = MakeButton("BtnConsent", &page->sceneObject(), {0.5f, 0}, {700, 130}, {0, 330}, "Consent",
                                  kRose, engine::Color::White());
  dialog->btnManage = MakeButton("BtnManageOptions", &page->sceneObject(), {0.5f, 0}, {700, 110}, {0, 190},
                                 "Manage options", kLilac, engine::Color::White());
  dialog->btnDecline = MakeButton("BtnDoNotConsent", &page->sceneObject(), {0.5f, 0}, {700, 100}, {0, 60},
                                  "Do not consent", kCard, kInk);
  return &page->sceneObject();
}

engine::SceneObject* BuildOptionsPage(engine::SceneObject* card, ConsentDialog* dialog) {
  auto* page = Fill("OptionsPage", card);
  AddLabel(Place("Title", &page->sceneObject(), {0.5f, 1}, {860, 120}, {0, -60}), "Privacy options", 64, kInk,
           engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Body", &page->sceneObject(), {0.5f, 1}, {820, 300}, {0, -200}),
           "Personalised ads use data from this device to choose ads for you. Switch them off and you will "
           "see ads that are not based on it.",
           38, kInk, engine::TextAnchor::UpperLeft);
  auto* toggle = MakeButton("BtnPersonalisedAds", &page->sceneObject(), {0.5f, 1}, {700, 120}, {0, -540}, "",
                            kLilac, engine::Color::White());
  dialog->btnPersonalised = toggle;
  dialog->personalisedLabel = toggle->sceneObject().Find("Label")->GetComponent<engine::Text>();
  dialog->btnSaveChoice = MakeButton("BtnSaveChoice", &page->sceneObject(), {0.5f, 0}, {700, 130}, {0, 190},
                                     "Save my choice", kRose, engine::Color::White());
  dialog->btnClose = MakeButton("BtnClose", &page->sceneObject(), {0.5f, 0}, {700, 100}, {0, 60}, "Close", kCard,
                                kInk);
  return &page->sceneObject();
}

}  // namespace

engine::SceneObject* CreateConsentDialog() {
  auto* root = engine::CreateUIObject("ConsentDialog", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<engine::Canvas>()->sortingOrder = 100;
  auto* dialog = root->sceneObject().AddComponent<ConsentDialog>();

  auto* content = Fill("Content", &root->sceneObject());
  AddPanel(content, Hex("#3A1F3599"));  // dims and blocks everything below
  auto* card = Place("Card", &content->sceneObject(), {0.5f, 0.5f}, {940, 1180});
  AddPanel(card, kCard);
  AddPanel(Place("Ribbon", &card->sceneObject(), {0.5f, 1}, {940, 24}), kRose);
  dialog->content = &content->sceneObject();
  dialog->consentPage = BuildConsentPage(&card->sceneObject(), dialog);
  dialog->optionsPage = BuildOptionsPage(&card->sceneObject(), dialog);
  content->sceneObject().SetActive(false);
  return &root->sceneObject();
}

}  // namespace scenes
