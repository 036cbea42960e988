#pragma once

#include <memory>
#include <vector>

#include "persistence/FormUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AudioClip;
class Card_Particle;
class CharacterBase;
class DamageEntity;
class Energy;
class Indicator;
class PlayerController;
class SceneLoad;

// The match's run-time collections, which match code reads and the scene's
// screen manager fills and owns: the player, every fighter, the pools, the
// indicators and the energy pickups. The screen manager derives from it and
// makes itself `Current()` in its Awake. Main thread only.
class MatchRoster {
  public:
    static inline FormUI formLast = FormUI::None;  // the form before this one; survives scene loads

    int amountAILeft = 200;                                    // opponents alive plus waiting
    std::vector<std::shared_ptr<AudioClip>> list_audio_Die;    // the player's death sounds
    std::vector<std::shared_ptr<AudioClip>> list_audio_DieAI;  // the opponents' death sounds
    Ref<PlayerController> playerInstance;
    std::vector<Ref<CharacterBase>> listAllChar;  // index 0 is the player
    std::vector<Ref<DamageEntity>> listAllWeapon;
    std::vector<Ref<Card_Particle>> listEffectGetHit;
    std::vector<Ref<Indicator>> listIndicator;
    std::vector<Ref<Energy>> listEnergy;
    std::vector<int> listIDNode_Energy;
    int idNode_Energy = 0;
    std::shared_ptr<SceneLoad> async;  // set once a scene load has begun

    // The current scene's roster, or null once its owner is gone.
    static MatchRoster* Current() { return owner_ ? current_ : nullptr; }

    // Builds the match pools of projectiles and hit effects.
    virtual void CreatePooling() = 0;
    // Whether a popup is up over the match.
    virtual bool isPopupUp() const = 0;
    // Whether the arena form shows its main menu (the camera frames the menu).
    virtual bool isMainMenuUp() const = 0;

  protected:
    virtual ~MatchRoster() = default;
    // `owner` is the component this roster is part of; the roster reads as
    // gone with it.
    void MakeCurrent(Component& owner) {
        owner_ = &owner;
        current_ = this;
    }

  private:
    static inline Ref<Component> owner_;
    static inline MatchRoster* current_ = nullptr;
};
