/*
 * Drives the zombies of a match from the physics step. FixedUpdate sets the player's target, then
 * passes over the roster's fighters: in a running match the first active zombie triggers Recount,
 * and each one gets its state before its animation is reloaded. Recount feeds the counter text,
 * hands out the indicators once and stops the match as won when nobody is left. All loops start at
 * index 1, and the helpers rely on FixedUpdate having checked the manager, the roster and the
 * player.
 */
#include "zombie_city/OfflineManager.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/Leader.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "zombie_city/FormZombieCity.h"

void OfflineManager::FixedUpdate() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    if (!gm || !gui || gui->async || !gui->playerInstance) return;
    if (gm->isGameRunning) TargetForPlayer();
    const auto& fighters = gui->listAllChar;
    // Deaths come from the physics step and respawns from sequences, so the
    // count cannot change within this pass: the first zombie's recount holds
    // for the others.
    bool counted = false;
    for (size_t a = 1; a < fighters.size(); ++a) {
        Leader* z = fighters[a] ? fighters[a]->zombie.get() : nullptr;
        if (!z || !z->gameObject()->activeSelf()) continue;
        zombie = z;
        if (gm->isGameRunning) {
            if (!counted) Recount();
            counted = true;
            if (z->Hp > 0) {
                ChooseLive(*z);
            } else {
                // A body already showing Dead is left alone, so its death animation is not
                // reloaded every step.
                if (z->ani_Apply == Ani_State::Dead) continue;
                z->ani = Ani_State::Dead;
            }
        } else {
            z->ani = gm->isGameEnded ? Ani_State::Win : Ani_State::Walk;
            if (z->Hp == 0) z->ani = Ani_State::Dead;
        }
        z->ReloadAnimation();
    }
}

void OfflineManager::TargetForPlayer() {
    MatchRoster* gui = MatchRoster::Current();
    PlayerController& player = *gui->playerInstance;
    player.charMinDistance = nullptr;
    // -1 stands for no target; the null test below comes first, so it is never compared with a
    // distance.
    player.minDistance = -1;
    const Vector3 at = player.transform()->position();
    const auto& fighters = gui->listAllChar;
    for (size_t i = 1; i < fighters.size(); ++i) {
        CharacterBase* f = fighters[i].get();
        if (!f || f->Hp <= 0) continue;
        f->distanceUser = Vector3::Distance(f->transform()->position(), at);
        if (!player.charMinDistance || f->distanceUser < player.minDistance) {
            player.charMinDistance = f;
            player.minDistance = f->distanceUser;
        }
    }
}

void OfflineManager::Recount() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    int32_t inPlay = 0;
    const auto& fighters = gui->listAllChar;
    for (size_t i = 1; i < fighters.size(); ++i) {
        const CharacterBase* f = fighters[i].get();
        // A dead zombie that can still be reborn counts, so the match is not won while one is due
        // back.
        if (f && (f->Hp >= 1 || f->isCanReborn)) ++inPlay;
    }
    gm->amountAIAlive = inPlay;
    // 3 in play and 4 waiting give 7; a negative count adds 0 and cannot lower the other.
    gui->amountAILeft = std::max(gm->amountAIAlive, 0) + std::max(gm->amountAIWait, 0);
    ShowRemaining(gui->amountAILeft);
    // The flag is static and set before the call, so later recounts give no second set while it
    // stays true.
    if (gui->amountAILeft <= kIndicatorsAt && !FormZombieCity::is15Enemy) {
        FormZombieCity::is15Enemy = true;
        GiveIndicators();
    }
    if (gui->amountAILeft < 1 && !gm->isGameEnded) gm->stopGameByWin();
}

void OfflineManager::GiveIndicators() {
    MatchRoster* gui = MatchRoster::Current();
    size_t slot = 1;
    const auto& fighters = gui->listAllChar;
    for (size_t i = 1; i < fighters.size() && slot <= static_cast<size_t>(kIndicatorsAt); ++i) {
        CharacterBase* f = fighters[i].get();
        // A boss or a dead fighter uses up no slot; the slots go to the first others in roster
        // order.
        if (!f || f->Hp <= 0 || f->isBoss) continue;
        if (slot < gui->listIndicator.size() && gui->listIndicator[slot]) {
            f->indicator = gui->listIndicator[slot];
            gui->listIndicator[slot]->setUpIndicator(f);
        }
        ++slot;
    }
}

void OfflineManager::ChooseLive(Leader& z) {
    MatchRoster* gui = MatchRoster::Current();
    const PlayerController& player = *gui->playerInstance;
    float d = Vector3::Distance(z.transform()->position(), player.transform()->position());
    if (d <= kBiteDistance) {
        z.ani = Ani_State::Attack_Zombie;
        z.charState = Char_State::Attack;
    } else {
        // || binds tighter than ?:, so after one kill a zombie runs even from a distance of 40.
        z.ani = d <= kRunDistance || player.kill_Exp > 0 ? Ani_State::Run : Ani_State::Walk;
    }
}

void OfflineManager::ShowRemaining(int32_t left) {
    // shownLeft_ starts at -1, which no count passed here equals, so the first call builds the
    // text and later ones only after a change.
    if (left != shownLeft_) {
        shownLeft_ = left;
        leftText_ = std::to_string(left);
    }
    if (txt_RemainingZombie && txt_RemainingZombie->text != leftText_)
        txt_RemainingZombie->text = leftText_;
}
