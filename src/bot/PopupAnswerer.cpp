#include "bot/PopupAnswerer.h"

#include "bot/ScreenPresser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/services/AdNetwork.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "services/MaxManager.h"

namespace {

// Seconds a player takes to read a popup before answering it.
constexpr float kReadMin = 0.4f, kReadMax = 1.2f;
constexpr float kReviveReadMax = 2.0f;  // the revive countdown gives 6 s
// A chosen revive or x3 video that leaves the popup open this long (no
// video to show) is given up.
constexpr double kGiveUp = 1.0;

}  // namespace

PopupAnswerer::PopupAnswerer(ScriptedPointer& pointer, uint64_t seed)
    : pointer_(pointer), rng_(seed ^ 0x50505550ull) {}

// One draw whatever the chance, so that a chance of 1 always holds.
bool PopupAnswerer::Roll(float chance) {
    const float draw = rng_.value();
    return chance >= 1 || draw < chance;
}

bool PopupAnswerer::Shown(GameObject* root, const std::string& name) const {
    return ScreenPresser::FindShown(root, name) != nullptr;
}

bool PopupAnswerer::Tap(GameObject* root, const std::string& name, double now) {
    if (now - lastTap_ < kTapEvery || !pointer_.idle()) return false;
    if (!ScreenPresser(pointer_).TapNamed(root, name)) return false;
    lastTap_ = now;
    return true;
}

bool PopupAnswerer::Step(double now) {
    if (AnswerFullScreenAd(now)) return true;
    GUIManager* gui = GUIManager::instance.get();
    // A scene change is under way: nothing on this screen waits any more.
    if (!gui || gui->async) {
        facing_ = nullptr;
        return false;
    }
    if (GameObject* resume = gui->obj_TouchToResume.get(); resume && resume->activeInHierarchy()) {
        if (now - lastTap_ >= kTapEvery && pointer_.idle() && ScreenPresser(pointer_).Tap(resume))
            lastTap_ = now;
        return true;
    }
    // Popups are drawn in child order: the last open one is on top.
    PopupBase* top = nullptr;
    if (GameObject* canvas = gui->popupCanvas.get())
        for (int i = canvas->childObjectCount() - 1; i >= 0 && !top; --i) {
            GameObject* child = canvas->childObject(i);
            auto* popup = child->GetComponent<PopupBase>();
            if (popup && popup->isOpened && child->activeInHierarchy()) top = popup;
        }
    if (!top) {
        facing_ = nullptr;
        return false;
    }
    if (facing_.get() != top) Plan(*top, now);
    if (now >= due_) Answer(*top, now);
    return true;
}

// Headless the network completes its ads at once; a watched window run shows
// them until the viewer closes them.
bool PopupAnswerer::AnswerFullScreenAd(double now) {
    std::optional<AdScreen> ad = AdNetwork::fullScreen();
    if (!ad) return false;
    const bool done = ad->closable && (ad->format != AdFormat::Rewarded || ad->rewardEarned);
    if (MaxManager* max = MaxManager::Ins.get(); done && max)
        Tap(max->gameObject(), "BtnCloseAd", now);
    return true;
}

void PopupAnswerer::Plan(PopupBase& popup, double now) {
    facing_ = &popup;
    chosenAt_ = -1;
    GameObject* root = popup.gameObject();
    const bool revive = popup.idPopup == PopupUI::PopupRevive;
    due_ = now + rng_.Range(kReadMin, revive ? kReviveReadMax : kReadMax);
    switch (popup.idPopup) {
        case PopupUI::PopupRevive:
            if (Shown(root, "BtnGold") && Roll(chances.goldRevive))
                choice_ = Choice::Gold;
            else if (Roll(chances.videoRevive))
                choice_ = Choice::Video;
            else
                choice_ = Roll(chances.waitOut) ? Choice::WaitOut : Choice::Decline;
            break;
        case PopupUI::PopupEndGame:
            choice_ = Shown(root, "BtnX3Gold") && Roll(chances.x3Video) ? Choice::Video
                                                                        : Choice::Continue;
            break;
        case PopupUI::PopupRate:
            choice_ = Roll(chances.rateClose) ? Choice::Close : Choice::Stars;
            star_ = rng_.Range(0, 5);
            break;
        case PopupUI::PopupRankUp:
        case PopupUI::PopupDialog:
            choice_ = Roll(chances.confirm) ? Choice::Ok : Choice::Close;
            break;
        case PopupUI::PopupPause:
            choice_ = Choice::Continue;
            break;
        case PopupUI::PopupAbility:
            choice_ = Roll(chances.abilityVideo) ? Choice::Video : Choice::Decline;
            break;
        case PopupUI::PopupUnlockZombieCity:
            choice_ = Roll(chances.unlockVideo) ? Choice::Video : Choice::Close;
            break;
        case PopupUI::PopupOffer:
            choice_ = Roll(chances.offerVideo) ? Choice::Video : Choice::Close;
            break;
        default:
            choice_ = Choice::Close;
    }
}

void PopupAnswerer::Answer(PopupBase& popup, double now) {
    GameObject* root = popup.gameObject();
    switch (popup.idPopup) {
        case PopupUI::PopupRevive:
            AnswerRevive(popup, now);
            return;
        case PopupUI::PopupEndGame:
            AnswerResults(popup, now);
            return;
        case PopupUI::PopupRate:
            AnswerRate(popup, now);
            return;
        case PopupUI::PopupPause:
            if (!Tap(root, "BtnContinue", now)) Tap(root, "BtnClose", now);
            return;
        case PopupUI::PopupAbility:
            AnswerAbility(popup, now);
            return;
        case PopupUI::PopupUnlockZombieCity:
            if (choice_ != Choice::Video || !Tap(root, "BtnVideoAds_Unlock", now))
                Tap(root, "BtnClose", now);
            return;
        case PopupUI::PopupOffer:
            if (choice_ != Choice::Video || !Tap(root, "BtnVideoAds", now))
                Tap(root, "BtnClose", now);
            return;
        default:
            if (choice_ == Choice::Ok && Tap(root, "BtnOk", now)) return;
            if (!Tap(root, "BtnClose", now)) Tap(root, "BtnCancel", now);
    }
}

void PopupAnswerer::AnswerRevive(PopupBase& popup, double now) {
    GameObject* root = popup.gameObject();
    const bool revives = choice_ == Choice::Gold || choice_ == Choice::Video;
    if (revives && chosenAt_ < 0) {
        const char* button = choice_ == Choice::Gold ? "BtnGold" : "BtnVideoAds";
        if (Tap(root, button, now))
            chosenAt_ = now;
        else if (!Shown(root, button))
            choice_ = Choice::Decline;
        return;
    }
    // Still here: the gold did not suffice or no video could be shown.
    if (revives && now - chosenAt_ >= kGiveUp) choice_ = Choice::Decline;
    if (choice_ == Choice::Decline) Tap(root, "BtnClose", now);
}

void PopupAnswerer::AnswerResults(PopupBase& popup, double now) {
    GameObject* root = popup.gameObject();
    if (choice_ == Choice::Video) {
        if (chosenAt_ < 0) {
            if (Tap(root, "BtnX3Gold", now))
                chosenAt_ = now;
            else if (!Shown(root, "BtnX3Gold"))
                choice_ = Choice::Continue;
            return;
        }
        if (now - chosenAt_ < kGiveUp) return;
        choice_ = Choice::Continue;
    }
    // The Zombie City views go on to the next day (or the replay) instead.
    if (!Tap(root, "TouchToContinue", now)) Tap(root, "BtnContinue", now);
}

// Declining counts only once the day's pause holds; the tap is repeated.
void PopupAnswerer::AnswerAbility(PopupBase& popup, double now) {
    GameObject* root = popup.gameObject();
    if (choice_ == Choice::Video) {
        if (chosenAt_ < 0) {
            if (Tap(root, "BtnSelectByVideoAds", now)) chosenAt_ = now;
            return;
        }
        if (now - chosenAt_ < kGiveUp) return;
        choice_ = Choice::Decline;
    }
    Tap(root, "BtnNoThanks", now);
}

void PopupAnswerer::AnswerRate(PopupBase& popup, double now) {
    GameObject* root = popup.gameObject();
    if (choice_ == Choice::Close) {
        Tap(root, "BtnClose", now);
        return;
    }
    // A star first; the confirm button shows once one is lit.
    if (!Shown(root, "BtnOk"))
        Tap(root, "Star" + std::to_string(star_), now);
    else
        Tap(root, "BtnOk", now);
}
