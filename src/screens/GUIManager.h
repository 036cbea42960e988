#pragma once

#include <string>
#include <vector>

#include "match/MatchRoster.h"
#include "persistence/FormUI.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Subscription.h"
#include "screens/ScreenHost.h"

class AudioSource;
class FormBase;
class FormGamePlay;
class FormMainMenu;
class FormZombieCity;
class GameObject;
class PopupBase;
class Text;
class TweenAlpha;
class TweenPosition;

// The screen manager of a scene and the owner of the match's run-time
// collections (its roster). One per scene; `instance` is the current scene's. It brings up
// the scene's form once the save and the remote configuration are ready
// (at most 4 s of waiting for the latter), changes forms by loading their
// scenes, opens every popup, blocks input, applies the global pause to the
// time scale and handles the back key. Main thread only.
class GUIManager : public ScreenHost, public MatchRoster {
  public:
    static inline Ref<GUIManager> instance;
    static inline bool isPause = false;            // the global pause; survives scene loads
    static constexpr float kRemoteConfigWait = 4;  // seconds the first form waits at most

    bool isOpenForm_NoRemoteConfig = false;
    Ref<PopupBase> popup_Weapon, popup_Revive, popup_EndGame, popup_Rate, popup_SelectAbility,
        popup_Pause, popup_CharacterSkin, popup_Offer, popup_UnlockZombieCity, popup_ShareImage;
    Ref<GameObject> popupCanvas;      // popups are created under it, drawn in child order
    Ref<GameObject> indicatorCanvas;  // the off-screen indicators
    Ref<GameObject> playerCanvas;     // the player's overhead UI
    Ref<FormBase> formCurrent;
    Ref<FormMainMenu> formMainMenu;
    Ref<FormGamePlay> formGamePlay;
    Ref<FormZombieCity> formZombieCity;
    Ref<Text> txt_Loading;
    Ref<TweenAlpha> twn_FakeLoading;  // alpha 1 (covering) to 0
    Ref<TweenAlpha> twn_Alpha_Gold;
    std::vector<Ref<GameObject>> obj_ListImageLoading;
    Ref<GameObject> obj_BGBanner_FakeLoading;
    Ref<GameObject> obj_Loading;
    Ref<GameObject> obj_BlockInput;
    Ref<GameObject> obj_TouchToResume;
    Ref<GameObject> tutorial;  // the touch hint shown at the start of a match
    bool isOpen_twn_FakeLoading = false;
    Ref<AudioSource> audio_Click, audio_Count, audio_Count2, audio_Lose, audio_Win;
    float timeBlock = 0;  // seconds left of the timed input block
    bool isBlockInput = false;
    bool isBlockEscape = false;
    int id_TextKillPoint = 0;
    std::vector<Ref<Text>> txt_AddKillPoint;  // the kill-text ring
    std::vector<Ref<TweenAlpha>> twn_Alpha_Kill;
    std::vector<Ref<TweenPosition>> twn_Position_Kill;
    Ref<Text> txt_Size;
    Ref<TweenAlpha> twn_Alpha_SizeUp;
    Ref<TweenPosition> twn_Position_SizeUp;
    bool isChangeForm = false;
    // Raised by every ChangeForm call with the form asked for, whether the
    // change is taken or ignored.
    Signal<FormUI> formChangeRequested;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Loads the scene of `formNext` behind the fake loading cover, the
    // loading screen (into or out of Zombie City) or nothing (arena to
    // arena). A second change while one is under way is ignored.
    // `openLoading` is not consulted.
    void ChangeForm(FormUI formNext, bool openLoading = false);
    // The loading screen with a tip and a picture unlike the last ones.
    void OpenLoading();
    void HideForm(bool isHide, bool includeGold) override;
    // The untimed block; a release takes effect once a timed block has run out.
    void BlockInput(bool isBlock);
    void BlockInput(float second) override;
    TweenAlpha* fakeLoadingCover() const override;
    bool hasFormGamePlay() const override;

    void ShowPopup_Rate();
    void ShowPopup_Weapon();
    void ShowPopup_CharacterSkin();
    void ShowPopup_Revive();
    void ShowPopup_Pause(bool isPopupPause, bool isPause, bool isHome);
    void ShowPopup_SelectAbility();
    // Opens the end-of-match popup after `delay` seconds.
    void ShowPopup_EndGame(float delay, int idCharKillBy);
    // Offers one locked skin that a video can unlock, chosen at random into
    // `idSkinOffer`; with none, nothing opens.
    void ShowPopup_Offer(bool isBackHome);
    int32_t idSkinOffer = -1;
    void ShowPopup_UnlockZombieCity();
    void ShowPopup_ShareImage();

    // Floats "+ " and the kill points over the player.
    void ShowTextWhenKill(int killPoint);
    // Floats the player's new size ("Level Up" in Zombie City).
    void ShowTextWhenSizeUp();
    // The size-up text for a size and mode: "4 m", "5.2 m", or "Level Up" in mode 2.
    static std::string SizeUpText(float huge, int mode);
    // Flashes the gold display (a price the player cannot pay).
    void EffectShop();
    // Shows the weapon and skin tips of the arena form; plays their tweens
    // when `play`.
    void ReloadShopTips(bool play = true);
    // Starts CreatePooling_ThisScene.
    void CreatePooling() override;
    bool isPopupUp() const override;
    bool isMainMenuUp() const override;
    // Builds the match pools of projectiles and hit effects.
    Sequence CreatePooling_ThisScene();
    // The start-up wait for the save and the remote configuration.
    Sequence last_start();

    // The scene name of a form.
    static std::string FormName(FormUI form);
    static bool IsArenaForm(FormUI form);

  private:
    // Creates the popup from its template the first time, then brings it on top.
    PopupBase* PreparePopup(Ref<PopupBase>& field, const char* path);
    void HidePlayerModel(bool hidden);
    // Moves a floating text's rise to start `above` canvas units over the
    // player's name, wherever its label stands (it sits above the head).
    void FloatAbovePlayer(TweenPosition* rise, float above);
    void ClosePausePopup();
    // The topmost open popup, if any.
    PopupBase* TopPopup() const;
    // Escape, Enter and the pause key (a pad's B, A and start).
    void BackKey();
    void EnterKey();
    void PauseKey();
    // The match ended while the player waited to revive: the offer goes
    // without ending the match again.
    void CloseRevivePopup();
    void LoadScene(FormUI form);
    Sequence CountBlock();

    Subscription killText_, sizeUpText_, revive_, endGame_, dayEnded_;
};
