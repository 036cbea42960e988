#pragma once

#include <memory>
#include <vector>

#include "persistence/FormUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

class AudioClip;
class Card_Particle;
class CharacterBase;
class DamageEntity;
class Energy;
class FormZombieCity;
class Indicator;
class PlayerController;
class SceneLoad;

// The screen manager of a scene and the owner of the match's run-time
// collections: the player, every fighter, the pools, indicators and energy
// pickups. One per scene; `instance` is the current scene's.
class GUIManager : public Component {
  public:
    static inline Ref<GUIManager> instance;
    static inline FormUI formLast = FormUI::None;  // survives scene loads
    static inline bool isPause = false;            // the global pause; survives scene loads

    Ref<FormZombieCity> formZombieCity;
    int amountAILeft = 200;  // opponents alive plus waiting
    Ref<PlayerController> playerInstance;
    std::vector<Ref<CharacterBase>> listAllChar;  // index 0 is the player
    std::vector<Ref<DamageEntity>> listAllWeapon;
    std::vector<Ref<Card_Particle>> listEffectGetHit;
    std::vector<Ref<Indicator>> listIndicator;
    std::vector<Ref<Energy>> listEnergy;
    std::vector<int> listIDNode_Energy;
    int idNode_Energy = 0;
    std::shared_ptr<SceneLoad> async;                        // set once a scene load has begun
    std::vector<std::shared_ptr<AudioClip>> list_audio_Die;  // the player's death sounds

    void Awake() override;

    // Floats "+ " and the kill points over the player.
    void ShowTextWhenKill(int killPoint);
    // Floats the player's new size.
    void ShowTextWhenSizeUp();
    // Opens the end-of-match popup after `delay` seconds.
    void ShowPopup_EndGame(float delay, int idCharKillBy);
    // The revive offer after the player's death. Until the popup exists the
    // offer is declined at once: the match ends as a death.
    void ShowPopup_Revive();
    // Builds the match pools of projectiles and hit effects.
    Sequence CreatePooling_ThisScene();
};
