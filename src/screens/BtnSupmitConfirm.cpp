/*
 * Sends the dressed doll to the vote: Yes takes the screenshot and starts OpenVote, which waits
 * for the picture, updates the feed, opens the vote popup and then asks for an ad. From the tap
 * until the popup is set up, `sending_` ignores further taps and the blocker covers the screen.
 */
#include "screens/BtnSupmitConfirm.h"

#include <string>

#include "ads/MySimpleAdController.h"
#include "screens/ScreenshotHandler.h"

void BtnSupmitConfirm::Yes() {
  if (sending_) return;
  SetSending(true);
  // Counted before the shot, so OpenVote can tell a new picture from an old one: with 3 before,
  // only a list of 4 or more yields its last path.
  std::size_t before = userData ? userData->filePathPicture.size() : 0;
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  StartRoutine(OpenVote(before));
}

// A hidden manager stops the routine: the send is over, nothing is left blocked.
void BtnSupmitConfirm::OnDisable() { SetSending(false); }

void BtnSupmitConfirm::SetSending(bool sending) {
  sending_ = sending;
  if (engine::SceneObject* blocker = sendBlocker.get()) {
    if (sending) blocker->SetAsLastSibling();
    blocker->SetActive(sending);
  }
}

engine::Routine BtnSupmitConfirm::OpenVote(std::size_t picturesBefore) {
  co_await engine::WaitForSeconds{1};
  // The feed and the vote show the picture once it is on disk (a slow disk takes longer).
  auto written = [] {
    ScreenshotHandler* handler = ScreenshotHandler::instance.get();
    // With no handler there is nothing to wait for, so the wait cannot hang.
    return !handler || !handler->busy();
  };
  if (!written()) co_await engine::WaitUntil{written};
  std::string picture;
  if (userData && userData->filePathPicture.size() > picturesBefore) picture = userData->filePathPicture.back();
  UIInstagram* photoFeed = feed.get();
  if (photoFeed) photoFeed->UpdateItemInstagram(picture);
  if (PopupVoting* popup = vote.get()) {
    popup->showPicture = picture;
    if (UISelectTheme* screen = themes.get()) popup->themeSelected = screen->themeSelected;
    popup->sceneObject().SetActive(true);
    // Read after the feed's update above, so its last sprite belongs to this show.
    popup->InitPopupVoting(photoFeed ? photoFeed->GetLastSprite() : engine::Sprite());
    popup->SaveDollShowToUserData();
  }
  SetSending(false);
  if (auto* ads = Kova::AdsManager::MySimpleAdController::Find()) ads->ShowInterAd(std::string(Placement));
}
