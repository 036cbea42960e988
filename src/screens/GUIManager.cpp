/*
 * Runs the screens of one scene. Awake ties match events to texts and popups, Start keeps input
 * blocked until the save and configuration are ready and then shows the current form, and Update
 * applies the pause and passes keys to the topmost popup or the form. A form change ends in a
 * scene load kept in `async`, which from then on stops Update and refuses further changes. The
 * untimed and the timed input block share one blocking object, so releasing one leaves it on while
 * the other holds.
 */
#include "screens/GUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/Card_Particle.h"
#include "match/CharacterBase.h"
#include "match/CombatTemplates.h"
#include "match/DamageEntity.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/LocationIndicator.h"
#include "match/MatchEvents.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UISystem.h"
#include "presentation/CharacterModel.h"
#include "screens/FormBase.h"
#include "screens/FormGamePlay.h"
#include "screens/PopupBase.h"
#include "screens/Popup_EndGame.h"
#include "services/FireBaseManager.h"
#include "services/MaxManager.h"

namespace {
// A draw in [0, count) that avoids `last` once: a repeat on the second draw stands.
int DrawUnlike(int count, int last) {
    int pick = Random::Range(0, count);
    // Redrawing until the pick differs would never end for a list of one entry; here both draws
    // give 0 and it is shown again.
    if (pick == last) pick = Random::Range(0, count);
    return pick;
}

FormUI CurrentForm(const GUIManager& gui) {
    return gui.formCurrent ? gui.formCurrent->idForm : FormUI::None;
}
}  // namespace

std::string GUIManager::FormName(FormUI form) {
    auto index = static_cast<size_t>(form);
    // A negative value becomes a huge size_t, so it also falls outside the table and reads "None".
    return index < FormUINames.size() ? std::string(FormUINames[index]) : "None";
}

bool GUIManager::IsArenaForm(FormUI form) {
    // Arenas are told by their scene name, so a new arena needs "GamePlay" in its name to get the
    // arena-to-arena change without a cover.
    return FormName(form).find("GamePlay") != std::string::npos;
}

void GUIManager::Awake() {
    instance = this;
    MakeCurrent(*this);
    ScreenHost::Awake();
    killText_ =
        MatchEvents::playerKill.Subscribe([this](int32_t points) { ShowTextWhenKill(points); });
    sizeUpText_ = MatchEvents::playerSizeUp.Subscribe([this] { ShowTextWhenSizeUp(); });
    revive_ = MatchEvents::playerDown.Subscribe([this] { ShowPopup_Revive(); });
    endGame_ = MatchEvents::matchEnded.Subscribe(
        [this](float delay, int32_t killer) { ShowPopup_EndGame(delay, killer); });
    // Heard after matchEnded, which has prepared the results.
    dayEnded_ = MatchEvents::dayEnded.Subscribe([this](int32_t day, bool) {
        // The cast gives null while no results popup has been created, and the day is then
        // dropped.
        if (auto* results = dynamic_cast<Popup_EndGame*>(popup_EndGame.get()))
            results->zombieDay = day;
    });
}

bool GUIManager::isPopupUp() const {
    GameObject* popups = popupCanvas.get();
    if (!popups) return false;
    // Counts an active child of whatever kind, whereas TopPopup accepts only children with a
    // PopupBase.
    for (int i = 0; i < popups->childObjectCount(); ++i)
        if (popups->childObject(i)->activeSelf()) return true;
    return false;
}

bool GUIManager::isMainMenuUp() const {
    return formGamePlay && formGamePlay->isMainMenu;
}

void GUIManager::Start() {
    isBlockEscape = isChangeForm = isOpen_twn_FakeLoading = false;
    if (GameObject* cover = obj_BlockInput.get()) cover->SetActive(false);
    // The pause flag outlives the scene that set it; left on, it would hold the main menu at time
    // scale 0.
    if (formGamePlay && formGamePlay->isMainMenu) isPause = false;
    bool fromArena = formGamePlay && IsArenaForm(formLast);
    // Sampling at 0 puts the cover at its opaque end at once. Coming from an arena into a scene
    // with a gameplay form, it is left alone, so that change shows no cover.
    if (TweenAlpha* cover = twn_FakeLoading.get(); cover && !fromArena) {
        cover->gameObject()->SetActive(true);
        cover->Sample(0);
    }
    BlockInput(true);
    GameManager* gm = GameManager::instance.get();
    // On this path neither the save nor the configuration is waited for, and the flag that the
    // timer would raise is set by hand.
    if (gm && gm->isFirstOpen_FormMainMenu) {
        isOpenForm_NoRemoteConfig = true;
        BlockInput(false);
        if (formCurrent) formCurrent->Show();
        return;
    }
    StartSequence(last_start());
    Timer::Schedule(this, kRemoteConfigWait, [this] { isOpenForm_NoRemoteConfig = true; });
}

Sequence GUIManager::last_start() {
    co_await WaitUntil([this] {
        FireBaseManager* fb = FireBaseManager::me.get();
        // The timer's flag can stand in for the configuration, but nothing stands in for the save:
        // without it, input stays blocked past the four seconds.
        bool configured = (fb && fb->is_fetch_with_firebase) || isOpenForm_NoRemoteConfig;
        return DataLoader::gameSave && DataLoader::isLoaded && configured;
    });
    // Released before Show, so that an untimed block the form sets while opening is not lifted
    // again.
    BlockInput(false);
    if (formCurrent) formCurrent->Show();
}

void GUIManager::Update() {
    // While a scene load is pending, the time scale keeps its last value and keys are ignored.
    if (async) return;
    // A full-screen ad holds the game time without taking the pause, so
    // nothing of the pause has to be given back when it closes.
    Time::SetTimeScale(isPause || MaxManager::isFullScreenShowing() ? 0.0f : 1.0f);
    if (Input::GetKeyDown(KeyCode::Escape)) BackKey();
    if (Input::GetKeyDown(KeyCode::Return)) EnterKey();
    if (Input::GetKeyDown(KeyCode::Pause)) PauseKey();
}

PopupBase* GUIManager::TopPopup() const {
    if (!popupCanvas) return nullptr;
    Transform* layer = popupCanvas->transform();
    // Later siblings are drawn over earlier ones, so the search runs from the last child down.
    for (int i = layer->childCount() - 1; i >= 0; --i) {
        GameObject* child = layer->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (PopupBase* popup = child->GetComponent<PopupBase>()) return popup;
    }
    return nullptr;
}

void GUIManager::BackKey() {
    // Behind a full-screen ad the back key is the ad's, as on a phone.
    if (MaxManager::BackKey() || isBlockEscape) return;
    if (obj_BlockInput && obj_BlockInput->activeSelf()) return;
    PopupBase* popup = TopPopup();
    // Only the topmost popup is asked: if it refuses the key, the popups beneath it stay open too.
    if (popup && popup->isCloseByEscape) popup->Close(true);
}

namespace {
// Presses the first button shown and pressable, as a tap on it would.
void PressFirst(const std::vector<Ref<Button>>& buttons) {
    // List order is the priority. Null and non-interactable buttons are passed over, and one press
    // at most is made.
    for (const Ref<Button>& b : buttons)
        if (b && b->IsInteractable()) {
            b->OnPointerClick();
            return;
        }
}
}  // namespace

// Enter is the finger on the open popup's (or else the form's) default
// button, except where a text field or the touch-to-resume layer has it.
void GUIManager::EnterKey() {
    if (MaxManager::isFullScreenShowing()) return;
    if (obj_BlockInput && obj_BlockInput->activeSelf()) return;
    if (obj_TouchToResume && obj_TouchToResume->activeSelf()) return;
    if (UISystem* ui = UISystem::Current(); ui && ui->focusedField()) return;
    // An open popup without a pressable default button still takes the key, so the form behind it
    // is not pressed.
    if (PopupBase* popup = TopPopup())
        PressFirst(popup->btn_Default);
    else if (FormBase* form = formCurrent.get())
        PressFirst(form->btn_Default);
}

// The pause key opens the form's pause where it has one during play, and
// closes the pause popup again.
void GUIManager::PauseKey() {
    if (MaxManager::isFullScreenShowing()) return;
    if (obj_BlockInput && obj_BlockInput->activeSelf()) return;
    if (PopupBase* popup = TopPopup()) {
        if (popup->idPopup == PopupUI::PopupPause) PressFirst(popup->btn_Default);
        return;
    }
    // Between matches the pause button stands slid away, not switched off.
    const GameManager* gm = GameManager::instance.get();
    FormBase* form = formCurrent.get();
    if (gm && gm->isGameRunning && form && form->btn_Pause) PressFirst({form->btn_Pause});
}

void GUIManager::ChangeForm(FormUI formNext, bool /*openLoading*/) {
    formChangeRequested.Emit(formNext);
    // `isChangeForm` bridges the delay before the timer sets `async`; without it a second request
    // in that gap would schedule another load. Start clears it.
    if (isChangeForm || async) return;
    isChangeForm = true;
    FormUI current = CurrentForm(*this);
    formLast = current;
    float delay = 0;
    if (formNext == FormUI::FormZombieCity || current == FormUI::FormZombieCity) {
        isPause = false;
        OpenLoading();
        delay = 1;
    } else {
        bool cover = !isOpen_twn_FakeLoading && formNext != FormUI::FormTutorial;
        // Leaving any form but the tutorial loads at once, and a scene with a gameplay form uses
        // no cover towards another arena. Leaving the tutorial for an arena plays the cover, if it
        // is not already open, and loads after 0.3 s so that the fade can be seen.
        if (current != FormUI::FormTutorial) {
            cover = cover && (!formGamePlay || !IsArenaForm(formNext));
            if (TweenAlpha* t = twn_FakeLoading.get(); t && cover) {
                t->gameObject()->SetActive(true);
                t->PlayZToA();
            }
            BlockInput(1.0f);
            LoadScene(formNext);
            return;
        }
        if (TweenAlpha* t = twn_FakeLoading.get(); t && cover) {
            t->gameObject()->SetActive(true);
            t->PlayZToA();
        }
        delay = 0.3f;
    }
    // The block is asked to outlast the delay: a delay of 1 s gives 2 s, and 0.3 s gives 1 s.
    BlockInput(std::floor(delay) + 1);
    Timer::Schedule(this, delay, [this, formNext] { LoadScene(formNext); });
}

void GUIManager::LoadScene(FormUI form) {
    async = SceneManager::LoadScene(FormName(form));
}

void GUIManager::OpenLoading() {
    if (GameObject* loading = obj_Loading.get()) loading->SetActive(true);
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (!gm->listContentLoading.empty()) {
        gm->idContentLoading =
            DrawUnlike(static_cast<int>(gm->listContentLoading.size()), gm->idContentLoading);
        if (Text* tip = txt_Loading.get())
            tip->text = gm->listContentLoading[static_cast<size_t>(gm->idContentLoading)];
    }
    if (!obj_ListImageLoading.empty()) {
        gm->idImageLoading =
            DrawUnlike(static_cast<int>(obj_ListImageLoading.size()), gm->idImageLoading);
        // Switches off all pictures but the drawn one, so the one from the last loading screen
        // does not stay behind it.
        for (size_t i = 0; i < obj_ListImageLoading.size(); ++i)
            if (obj_ListImageLoading[i])
                obj_ListImageLoading[i]->SetActive(static_cast<int>(i) == gm->idImageLoading);
    }
}

void GUIManager::HideForm(bool isHide, bool includeGold) {
    FormBase* form = formCurrent.get();
    if (!form) return;
    // The tweens need their hidden place at the A end and their shown place at Z; one set up the
    // other way round would slide out when the form is shown.
    auto play = [isHide](TweenPosition* t) {
        if (!t) return;
        if (isHide)
            t->PlayZToA();
        else
            t->PlayAToZ();
    };
    for (auto& t : form->twn_Pos) play(t.get());
    if (includeGold) play(form->twn_Pos_Gold.get());
}

void GUIManager::BlockInput(bool isBlock) {
    isBlockInput = isBlock;
    if ((isBlock || timeBlock <= 0) && obj_BlockInput) obj_BlockInput->SetActive(isBlock);
}

// The argument's type picks the overload, so pass a float: a plain 1 converts equally well to bool
// and float and would not compile.
void GUIManager::BlockInput(float second) {
    if (obj_BlockInput) obj_BlockInput->SetActive(true);
    // Blocks do not add up; the longer one wins. Asking for 1 s while 2 s are left keeps 2 s.
    if (second > timeBlock) timeBlock = second;
    StartSequence(CountBlock());
}

// One chain of the timed block: every running chain takes its 0.5 s off the
// shared `timeBlock`, on game time, so a pause holds the block.
Sequence GUIManager::CountBlock() {
    for (;;) {
        co_await Wait(0.5f);
        // Time goes in whole steps, so a single chain rounds up: 1.2 s runs 0.7, 0.2, -0.3 and
        // ends after 1.5 s.
        timeBlock -= 0.5f;
        if (timeBlock <= 0) {
            timeBlock = 0;
            if (!isBlockInput && obj_BlockInput) obj_BlockInput->SetActive(false);
            co_return;
        }
    }
}

TweenAlpha* GUIManager::fakeLoadingCover() const {
    return twn_FakeLoading.get();
}

bool GUIManager::hasFormGamePlay() const {
    return static_cast<bool>(formGamePlay);
}

void GUIManager::ShowTextWhenKill(int killPoint) {
    if (txt_AddKillPoint.empty()) return;
    // The index wraps before use, so with three texts the fourth kill takes the first text again
    // and restarts its tweens.
    if (id_TextKillPoint >= static_cast<int>(txt_AddKillPoint.size())) id_TextKillPoint = 0;
    auto slot = static_cast<size_t>(id_TextKillPoint);
    if (Text* t = txt_AddKillPoint[slot].get()) {
        t->transform()->SetAsLastSibling();
        t->text = "+ " + std::to_string(killPoint);
    }
    // The tween lists may be shorter than the text list; a slot without a tween still gets its
    // text.
    if (slot < twn_Alpha_Kill.size() && twn_Alpha_Kill[slot]) twn_Alpha_Kill[slot]->PlayAToZ();
    if (slot < twn_Position_Kill.size() && twn_Position_Kill[slot]) {
        // Must come before PlayAToZ, because it rewrites the ends the tween runs between.
        FloatAbovePlayer(twn_Position_Kill[slot].get(), 0);
        twn_Position_Kill[slot]->PlayAToZ();
    }
    ++id_TextKillPoint;
}

void GUIManager::FloatAbovePlayer(TweenPosition* rise, float above) {
    auto* rt = rise ? rise->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    const Indicator* label = playerInstance ? playerInstance->indicator.get() : nullptr;
    const LocationIndicator* place = label ? label->locationIndicator.get() : nullptr;
    const Text* name = label ? label->txt_NamePlayer.get() : nullptr;
    // Until its label has been placed over the player, the text keeps its own place.
    if (!canvas || !place || !place->isOnScreen || !name ||
        !name->gameObject()->activeInHierarchy())
        return;
    Vector2 c[4];
    // Corners 0 and 2 lie diagonally, so their mean is the label's centre. On a 1080 pixel wide
    // screen at scale 2, corners at x 500 and 700 give (600 - 540) / 2 = 30 canvas units right of
    // the middle.
    name->GetComponent<RectTransform>()->GetScreenCorners(c);
    const float scale = canvas->scaleFactor();
    // The texts stand on the middle of their canvas.
    const float x = ((c[0].x + c[2].x) / 2 - float(Screen::width()) / 2) / scale;
    const float y = (std::max(c[2].y, c[3].y) - float(Screen::height()) / 2) / scale;
    // Half the text's own height is added so that, with a centred pivot, its lower edge and not
    // its middle starts at the name's top.
    const Vector3 from{x, y + rt->sizeDelta.y / 2 + above, 0};
    // Taken before `from` is overwritten. Keeping the distance means repeated calls move the rise
    // without stretching it: 100 to 180 moved to start at 250 ends at 330.
    const Vector3 way = rise->to - rise->from;
    rise->from = from;
    rise->to = from + way;
}

std::string GUIManager::SizeUpText(float huge, int mode) {
    if (mode == GameModeId::ZombieCity) return "Level Up";
    // Halves go to the even neighbour: 42.5 reads 4.2, 47.5 reads 4.8.
    auto tenths = static_cast<long>(std::nearbyint(static_cast<double>(huge) * 40.0));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text + " m";
}

void GUIManager::ShowTextWhenSizeUp() {
    if (Text* t = txt_Size.get()) {
        // Without a save or a player the defaults still give a readable text, "2 m".
        int mode = DataLoader::gameSave ? DataLoader::gameSave->idMode : GameModeId::Survival;
        float huge = playerInstance ? playerInstance->Huge : 0.5f;
        t->text = SizeUpText(huge, mode);
    }
    if (TweenAlpha* fade = twn_Alpha_SizeUp.get()) fade->PlayAToZ();
    if (TweenPosition* rise = twn_Position_SizeUp.get()) {
        // Above the row of kill texts, which may rise at the same time.
        const Text* kill = txt_AddKillPoint.empty() ? nullptr : txt_AddKillPoint.front().get();
        const auto* killRect = kill ? kill->GetComponent<RectTransform>() : nullptr;
        FloatAbovePlayer(rise, killRect ? killRect->sizeDelta.y : 0);
        rise->PlayAToZ();
    }
    if (twn_Alpha_SizeUp)
        Timer::Schedule(this, 2.0f, [this] {
            // Fetched again through the reference, since a raw pointer captured two seconds
            // earlier might no longer be valid.
            if (TweenAlpha* fade = twn_Alpha_SizeUp.get()) fade->PlayZToA();
        });
}

void GUIManager::EffectShop() {
    if (TweenAlpha* flash = twn_Alpha_Gold.get()) flash->PlayAToZ();
}

void GUIManager::CreatePooling() {
    StartSequence(CreatePooling_ThisScene());
}

Sequence GUIManager::CreatePooling_ThisScene() {
    // The roster is read after this wait, so fighters that join it during the first 0.55 s get
    // their pool objects too.
    co_await Wait(0.55f);
    const bool zombieCity =
        DataLoader::gameSave && DataLoader::gameSave->idMode == GameModeId::ZombieCity;
    const auto& weapons = GameContent::instance().listWeapon;
    // A copy, so that changes to the roster during the waits below cannot disturb the indices or
    // the loop.
    std::vector<Ref<CharacterBase>> fighters = listAllChar;
    for (size_t i = 0; i < fighters.size(); ++i) {
        CharacterBase* fighter = fighters[i].get();
        if (!fighter) continue;
        // In Zombie City only the first fighter gets a pooled projectile; in other modes each one
        // with a valid gun and a template does. A negative gun number turns into a huge size_t and
        // fails the range check.
        if ((i == 0 || !zombieCity) && static_cast<size_t>(fighter->idGun) < weapons.size()) {
            if (const Template* t = CombatTemplates::Projectile(fighter->idGun)) {
                auto* projectile = Instantiate(*t)->GetComponent<DamageEntity>();
                projectile->attacker = fighter;
                projectile->idSkin = fighter->idSkin;
                if (fighter->characterModel && fighter->characterModel->weaponRenderer)
                    projectile->CopyLook(*fighter->characterModel->weaponRenderer);
                listAllWeapon.push_back(projectile);
            }
        }
        if (!zombieCity)
            if (const Template* t = Resources::Load("Effect_GetHit"))
                fighter->effect_GetHit =
                    Instantiate(*t, transform()->position(), transform()->rotation())
                        ->GetComponent<Card_Particle>();
    }
    if (!zombieCity) co_return;
    // Spreads the arrivals over about 1.5 s whatever the number: 30 fighters give a step of 0.05
    // s, and the last appears after 29 steps, at 1.45 s. The lower bound of 1 prevents a division
    // by zero.
    const float step = 1.5f / static_cast<float>(std::max<size_t>(fighters.size(), 1));
    for (size_t i = 1; i < fighters.size(); ++i) {
        co_await Wait(step);
        // Checked again here, because a fighter may have gone during the waits. Index 0 is left
        // out of this loop.
        if (fighters[i]) fighters[i]->gameObject()->SetActive(true);
    }
}
