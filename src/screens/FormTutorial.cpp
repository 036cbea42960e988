#include "screens/FormTutorial.h"

#include <algorithm>

#include "match/Card_Particle.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/Leader.h"
#include "match/MatchEvents.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"

void FormTutorial::Show() {
    FormBase::Show();
    left_ = MatchEvents::tutorialLeft.Subscribe([this] { LeaveToArena(); });
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !gui->playerInstance || !DataLoader::gameSave) return;
    gui->playerInstance->isCanMove = true;
    gm->isGameRunning = true;
    // The match framing from the first frame: the course has no menu to frame.
    if (camFollower* cam = camFollower::Instance.get()) cam->state = 2;
    DressPlayer();
    const auto& fighters = gui->listAllChar;
    for (size_t k = 1; k < fighters.size(); ++k)
        if (Leader* leader = fighters[k] ? fighters[k]->leader.get() : nullptr)
            DressOpponent(*leader, k);
    if (!gm->isNoUIGamePlay && gui->tutorial) gui->tutorial->SetActive(true);
    gm->PlayGame();
    if (FireBaseManager* fb = FireBaseManager::me.get()) fb->post_event_level_start("Tut");
}

void FormTutorial::DressPlayer() {
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    const GameSave& save = *DataLoader::gameSave;
    PlayerController& player = *gui.playerInstance;
    // No match set-up runs here: the player starts whole and at the base size.
    player.Hp = player.HpMax = gm.maxHP;
    player.level = player.kill_Exp = player.point_gold = 0;
    player.Huge = gm.hugeBase;
    player.transform()->SetLocalScale(Vector3::one() * gm.hugeBase);
    player.idMaterial = save.idMaterial;
    if (static_cast<size_t>(player.idMaterial) < gm.listColors.size())
        player.color = gm.listColors[static_cast<size_t>(player.idMaterial)];
    player.namePlayer = save.user_name;
    player.idGun = save.idWeapon;
    player.ChangeMaterial(false, -99);
    if (!gui.listIndicator.empty() && gui.listIndicator[0]) {
        player.indicator = gui.listIndicator[0];
        player.indicator->setUpIndicator(&player);
    }
}

// The opponents practise with the first weapon; each wears a colour unlike
// the player's so that none reads as a friend.
void FormTutorial::DressOpponent(Leader& leader, size_t index) {
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    enemy = &leader;
    const size_t colours = std::max<size_t>(gm.listColorsChar.size(), 1);
    size_t material = index % colours;
    if (static_cast<int32_t>(material) == gui.playerInstance->idMaterial)
        material = (material + 1) % colours;
    leader.idMaterial = static_cast<int32_t>(material);
    if (material < gm.listColors.size()) leader.color = gm.listColors[material];
    leader.ChangeMaterial(false, -99);
    if (const Template* hit = Resources::Load("Effect_GetHit")) {
        GameObject* effect = Instantiate(*hit, transform()->position(), transform()->rotation());
        leader.effect_GetHit = effect->GetComponent<Card_Particle>();
        effect->SetActive(false);
    }
    if (index < gui.listIndicator.size() && gui.listIndicator[index]) {
        leader.indicator = gui.listIndicator[index];
        leader.indicator->setUpIndicator(&leader);
        // The course zone brings the opponents' markers in.
        leader.indicator->gameObject()->SetActive(false);
    }
    leader.idGun = 0;
    const auto& weapons = gm.listWeapon;
    const int32_t skins = weapons.empty() ? 1 : static_cast<int32_t>(weapons[0].listSkin.size());
    leader.idSkin = Random::Range(0, std::max(skins, 1));
    leader.idCharSkin = Random::Range(0, std::max(gm.idMaxCharSkin_NoSet, 1));
    if (leader.characterModel && !weapons.empty()) {
        leader.characterModel->SetWeaponModel(weapons[0].rightHandObject, leader.color, 0,
                                              leader.idSkin, leader.idChar);
        leader.characterModel->SetSkinModel(leader.idCharSkin);
    }
    leader.ReloadRangeCharSkin();
    leader.gameObject()->SetActive(true);
}

void FormTutorial::LeaveToArena() {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui) return;
    if (DataLoader::gameSave && DataLoader::gameSave->isSound && gui->audio_Click)
        gui->audio_Click->Play();
    gui->ChangeForm(gm->CurrentMap().formUI);
}
