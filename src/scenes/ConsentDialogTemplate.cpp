// The consent dialog: a dimmed full-screen blocker with a card holding the consent page, the
// privacy-options page and the privacy policy (assets/data/PrivacyPolicy.txt, one row per
// line of the text, which is wrapped to fit; "# " starts a heading).
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenKit.h"
#include "scenes/UiBuild.h"
#include "startup/ConsentDialog.h"

namespace scenes {

namespace {

// Builds one page inside the card and hands its four buttons to the dialog through its fields. No
// click handler is attached here, so a button left out of these assignments is unknown to the
// dialog. The title, text and policy link are placed from the card's top edge and the three
// choices from its bottom edge, so a change of card height moves the two groups apart or together.
engine::SceneObject* BuildConsentPage(engine::SceneObject* card, ConsentDialog* dialog) {
  auto* page = Fill("ConsentPage", card);
  AddLabel(Place("Title", &page->sceneObject(), {0.5f, 1}, {860, 120}, {0, -60}), "Your privacy", 64, palette::Ink,
           engine::TextAnchor::MiddleCenter, true);
  AddLabel(Place("Body", &page->sceneObject(), {0.5f, 1}, {820, 420}, {0, -200}),
           "Pinafore is free because it shows ads. With your consent, our ad partners may use data from this "
           "device to show ads that suit you better. Without it you still see ads, just less personal ones.\n\n"
           "You can change your choice at any time from the game's settings.",
           38, palette::Ink, engine::TextAnchor::UpperLeft);
  // The link takes 640 to 720 below the top of the 1180-high card, and the Consent button's upper
  // edge lies at 1180 - 330 - 130 = 720. A longer body text therefore needs a taller card.
  dialog->btnPolicy = MakePillButton("BtnPrivacyPolicy", &page->sceneObject(), {0.5f, 1}, {520, 80}, {0, -640},
                                     "Read the privacy policy", palette::Card, palette::Rose);
  // The choices stack upward with gaps of 30: 60 + 100 + 30 = 190 for the middle one, then 190 +
  // 110 + 30 = 330 for this one. Changing one height means moving those above it.
  dialog->btnConsent = MakePillButton("BtnConsent", &page->sceneObject(), {0.5f, 0}, {700, 130}, {0, 330}, "Consent",
                                      palette::Rose, engine::Color::White());
  dialog->btnManage = MakePillButton("BtnManageOptions", &page->sceneObject(), {0.5f, 0}, {700, 110}, {0, 190},
                                     "Manage options", palette::Lilac, engine::Color::White());
  dialog->btnDecline = MakePillButton("BtnDoNotConsent", &page->sceneObject(), {0.5f, 0}, {700, 100}, {0, 60},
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
  auto* toggle = MakePillButton("BtnPersonalisedAds", &page->sceneObject(), {0.5f, 1}, {700, 120}, {0, -540}, "",
                                palette::Lilac, engine::Color::White());
  dialog->btnPersonalised = toggle;
  // Gives the dialog the button's text, so the caption can change without rebuilding the button.
  // It relies on MakePillButton naming its text child "Label".
  dialog->personalisedLabel = toggle->sceneObject().Find("Label")->GetComponent<engine::Text>();
  // Has the same object name as the link on the consent page; the separate dialog field is what
  // tells the two apart.
  dialog->btnOptionsPolicy = MakePillButton("BtnPrivacyPolicy", &page->sceneObject(), {0.5f, 1}, {520, 80}, {0, -690},
                                            "Read the privacy policy", palette::Card, palette::Rose);
  dialog->btnSaveChoice = MakePillButton("BtnSaveChoice", &page->sceneObject(), {0.5f, 0}, {700, 130}, {0, 190},
                                         "Save my choice", palette::Rose, engine::Color::White());
  dialog->btnClose = MakePillButton("BtnClose", &page->sceneObject(), {0.5f, 0}, {700, 100}, {0, 60}, "Close", palette::Card,
                                    palette::Ink);
  return &page->sceneObject();
}

// Falls back to a short message when the text can't be loaded, so the policy page still opens with
// something to read. The message's line break makes it two rows.
std::string PolicyText() {
  if (auto text = engine::Resources::LoadText("PrivacyPolicy")) return *text;
  engine::Log::Error("ConsentDialog: no privacy policy at " + engine::Resources::TextPath("PrivacyPolicy").string());
  return "The privacy policy could not be found.\nPlease reinstall the game.";
}

// Turns each line of the text into a fixed-height row under the scroll content. A blank line still
// makes a 48-high row, which keeps the space between paragraphs.
void AddPolicyRows(engine::SceneObject* content) {
  std::istringstream lines(PolicyText());
  std::string line;
  int row = 0;
  while (std::getline(lines, line)) {
    // The space counts: "# Your data" becomes the heading "Your data", while "#Your data" stays an
    // ordinary line with its sign.
    bool heading = line.starts_with("# ");
    auto* rect = engine::CreateUIObject("Line" + std::to_string(++row), content);
    // Only the height is set, since the list controls the width. A heading's extra 28 ends up
    // above its words, because its label is aligned to the bottom.
    rect->sizeDelta = {0, heading ? 76.0f : 48.0f};
    auto* label = AddLabel(Fill("Text", &rect->sceneObject()), heading ? line.substr(2) : line, heading ? 40 : 34,
                           palette::Ink, heading ? engine::TextAnchor::LowerLeft : engine::TextAnchor::MiddleLeft, heading);
    // A row has room for one line, so the breaks must already be in the text file.
    label->wrap = false;
    // Angle brackets in the policy are shown as written, never read as markup.
    label->richText = false;
  }
}

engine::SceneObject* BuildPolicyPage(engine::SceneObject* card, ConsentDialog* dialog) {
  auto* page = Fill("PolicyPage", card);
  auto* view = Place("View", &page->sceneObject(), {0.5f, 1}, {860, 900}, {0, -60});
  kit::Rounded(view, engine::Color::White(), 30);
  view->sceneObject().AddComponent<engine::Mask>();
  auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
  auto* content = engine::CreateUIObject("Content", &view->sceneObject());
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  // With the pivot on the top edge, the content grows downward as rows are added and the first
  // line stays at the top.
  content->pivot = {0.5f, 1};
  // Stretched across the 860-wide view less 60, the rows are 800 wide. The zero height is replaced
  // by the list's fitToContent.
  content->sizeDelta = {-60, 0};
  auto* list = content->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
  list->childControlWidth = true;
  list->fitToContent = true;
  list->padding.top = 10;
  list->padding.bottom = 30;
  AddPolicyRows(&content->sceneObject());
  scroll->content = content;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  dialog->btnPolicyBack = MakePillButton("BtnBack", &page->sceneObject(), {0.5f, 0}, {700, 110}, {0, 60}, "Back",
                                         palette::Rose, engine::Color::White());
  return &page->sceneObject();
}

}  // namespace

engine::SceneObject* CreateConsentDialog() {
  auto* root = engine::CreateUIObject("ConsentDialog", nullptr);
  root->Stretch();
  root->sceneObject().AddComponent<engine::Canvas>()->sortingOrder = 100;
  auto* dialog = root->sceneObject().AddComponent<ConsentDialog>();

  auto* content = Fill("Content", &root->sceneObject());
  // The last two digits are the opacity: 0x99 is 153 of 255, or 60 percent.
  AddPanel(content, HexA(0x3A1F3599));  // dims and blocks everything below
  auto* card = Place("Card", &content->sceneObject(), {0.5f, 0.5f}, {940, 1180});
  // Rounded like the game's own popups, with a short rose ribbon at the top.
  kit::ShadowUnder(card, 56);
  kit::Rounded(card, palette::Card, 56);
  kit::Rounded(Place("Ribbon", &card->sceneObject(), {0.5f, 1}, {240, 16}, {0, -22}), palette::Rose, 8);
  dialog->content = &content->sceneObject();
  dialog->consentPage = BuildConsentPage(&card->sceneObject(), dialog);
  dialog->optionsPage = BuildOptionsPage(&card->sceneObject(), dialog);
  dialog->policyPage = BuildPolicyPage(&card->sceneObject(), dialog);
  // The consent and options pages stay active and fill the same card, so one of them must be
  // switched off before the content is shown, or they overlap.
  dialog->policyPage->SetActive(false);
  // Hides the content rather than the root, so the dialog component on the root stays active while
  // nothing is on screen.
  content->sceneObject().SetActive(false);
  return &root->sceneObject();
}

}  // namespace scenes
