// The consent package's two-button popup: one handler per button, and the order of hiding
// and running the actions (the primary action may show the popup again, the secondary not).
#include "services/consent/Popup.h"

#include "ServicesFixture.h"
#include "platform/core/SceneObject.h"

using Kova::ConsentFlow::Popup;

TEST_F(ServicesFixture, ConsentPopupButtonsHideAndRunTheirActionsOnce) {
  engine::SceneObject* root = nullptr;
  Popup* popup = nullptr;
  {
    engine::BuildScope build;
    root = engine::SceneObject::Create("PopupConsent");
    popup = root->AddComponent<Popup>();
    popup->text = engine::SceneObject::Create("Text", root)->AddComponent<engine::Text>();
    popup->btnPrimary = engine::SceneObject::Create("BtnPrimary", root)->AddComponent<engine::Button>();
    popup->btnSecondary = engine::SceneObject::Create("BtnSecondary", root)->AddComponent<engine::Button>();
  }
  EXPECT_EQ(popup->btnPrimary->onClick.listenerCount(), 1);
  EXPECT_EQ(popup->btnSecondary->onClick.listenerCount(), 1);

  popup->text->text = "before";
  std::vector<std::string> seen;
  popup->SetData(std::nullopt, [&] { seen.push_back(root->activeSelf() ? "primary:shown" : "primary:hidden"); },
                 [&] { seen.push_back(root->activeSelf() ? "secondary:shown" : "secondary:hidden"); });
  EXPECT_EQ(popup->text->text, "before") << "no message keeps the label";
  popup->btnPrimary->onClick.Invoke();
  root->SetActive(true);
  popup->btnSecondary->onClick.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"primary:hidden", "secondary:shown"}));
  EXPECT_FALSE(root->activeSelf());

  popup->SetData("Agree?", nullptr, nullptr);
  EXPECT_EQ(popup->text->text, "Agree?");
  root->SetActive(true);
  popup->btnPrimary->onClick.Invoke();  // no action: only hides
  EXPECT_FALSE(root->activeSelf());
}
