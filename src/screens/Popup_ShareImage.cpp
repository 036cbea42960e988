/*
 * Browses the pictures kept in GameManager::ds and starts sharing. The first Show that finds a
 * sharing component runs a sequence that takes a new picture before the popup appears; other calls
 * open it at once. The arrow handlers move indexImg, and CheckEnableButton then brings the picture
 * and both arrows in line with it.
 */
#include "screens/Popup_ShareImage.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/camFollower.h"
#include "persistence/SoundSwitch.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/SocialSharing.h"
#include "services/FireBaseManager.h"

namespace {

int KeptCount() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? int(gm->ds.size()) : 0;
}

// Hosted by the sharing object: the popup itself stays hidden until the
// picture is taken.
Sequence ShowFirst(Ref<Popup_ShareImage> popup, Ref<SocialSharing> sharing) {
    // Cleared before the start, so that the wait below cannot end on an earlier picture's flag.
    sharing->isComplete = false;
    sharing->StartSequence(sharing->TakeScreenShot());
    co_await EndOfFrame();
    co_await WaitUntil([sharing] { return !sharing || sharing->isComplete; });
    Popup_ShareImage* self = popup.get();
    // The popup may have been destroyed during the wait.
    if (!self) co_return;
    // Opens on the last entry: three kept pictures give index 2, none gives 0.
    self->indexImg = std::max(KeptCount() - 1, 0);
    self->CheckEnableButton();
    self->PopupBase::Show();
}

}  // namespace

void Popup_ShareImage::Show() {
    SocialSharing* sharing = SocialSharing::instance.get();
    if (!isShow && sharing) {
        // Set before the sequence starts, so that another Show call does not take a second
        // picture.
        isShow = true;
        sharing->StartSequence(ShowFirst(this, sharing));
        return;
    }
    CheckEnableButton();
    PopupBase::Show();
}

void Popup_ShareImage::CheckEnableButton() {
    const SocialSharing* sharing = SocialSharing::instance.get();
    if (Image* img = img_show.get())
        img->sprite = sharing ? sharing->Sprite_By_Index(indexImg) : nullptr;
    // With three pictures, index 0 hides back and index 2 hides next. The arrow handlers rely on
    // this and check no bounds themselves.
    if (GameObject* back = btn_back.get()) back->SetActive(indexImg > 0);
    if (GameObject* next = btn_next.get()) next->SetActive(indexImg < KeptCount() - 1);
}

void Popup_ShareImage::Btn_NextImg() {
    PlayIfSoundOn(audio_Click);
    ++indexImg;
    CheckEnableButton();
}

void Popup_ShareImage::Btn_BackImg() {
    PlayIfSoundOn(audio_Click);
    --indexImg;
    CheckEnableButton();
}

void Popup_ShareImage::Btn_NativeShare() {
    PlayIfSoundOn(audio_Click);
    if (FireBaseManager* fb = FireBaseManager::me.get()) fb->post_event_click_share();
    // Takes no index: browsing does not change which picture is shared.
    if (SocialSharing* sharing = SocialSharing::instance.get()) sharing->ShareScreenShot();
}

void Popup_ShareImage::Btn_Close() {
    PlayIfSoundOn(audio_Click);
    Close(false);
    if (camFollower* follower = camFollower::Instance.get()) follower->ResetMainCamera();
}
