#include "startup/PrivacyOptionsCorner.h"

#include "platform/core/SceneObject.h"
#include "services/consent/ConsentFlow.h"

void PrivacyOptionsCorner::Start() {
  if (auto* b = button.get()) b->onClick.AddListener([] { Kova::ConsentFlow::ConsentFlow::ShowPolicyOptionsForm(); });
  Update();
}

void PrivacyOptionsCorner::Update() {
  // The requirement is known only once the consent information has been refreshed.
  bool offered = Kova::ConsentFlow::ConsentFlow::IsPrivacyOptionsRequired();
  if (auto* b = button.get(); b && b->sceneObject().activeSelf() != offered) b->sceneObject().SetActive(offered);
}
