/*
 * Runs one popup as either the settings screen or the pause screen, chosen by isPopupPause and
 * isHome. Opening it sizes the panel, picks one page and fills the switches, the ability and the
 * cheat fields from the save, the stored settings and GameManager. The two switch buttons store
 * their value, redraw and save. Closing it clears the pause flag and, where the cheat block is
 * available, applies its fields, saves and moves to the arena map's form. The continue and close
 * buttons both end in Close, while the home button ends the match and changes the form itself.
 */
#include "screens/Popup_Pause.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>

#include "match/GameManager.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/EndGamePicture.h"
#include "screens/GUIManager.h"

namespace {
// Panel heights in canvas units: the switches, then each page's content.
constexpr float kHomeHeight = 480, kMatchHeight = 780, kCityHeight = 1040;

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
GameMode_Save* ArenaMode() {
    return ModeRecord(GameModeId::Survival);
}
// The arena scene of the map stored for mode 1, which opens on the main menu.
void GoToArenaMenu() {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    const GameMode_Save* mode = ArenaMode();
    // Stays on the current form when a manager, the record or a valid map index is lacking.
    if (!gm || !gui || !mode || mode->idMap < 0 || size_t(mode->idMap) >= gm->listMap.size())
        return;
    gui->ChangeForm(gm->listMap[size_t(mode->idMap)].formUI);
}
// The whole text as a number: "2abc", " 2" and "" are not numbers.
int WholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested first so that 99999999999 is reported as out of range and not as text that is no
    // number.
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("\"" + text + "\" is out of range");
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return value;
}
}  // namespace

// Turns the typed number, counted from 1, into the stored index: 1 to 3 give 0 to 2, while 0 and 7
// are pulled to 0 and 2.
int Popup_Pause::ZoneIndex(int zoneNumber) {
    return std::clamp(zoneNumber, 1, 3) - 1;
}

// The same shift for days: 365 gives 364, and so does 400.
int Popup_Pause::CityDay(int cityNumber) {
    return std::clamp(cityNumber, 1, 365) - 1;
}

void Popup_Pause::Show() {
    PopupBase::Show();
    ShowSwitches();
    if (Text* t = txt_Title.get()) t->text = isPopupPause ? "暂停" : "设置";
    const float height = isPopupPause ? kCityHeight : isHome ? kHomeHeight : kMatchHeight;
    for (RectTransform* rt : {rt_Panel.get(), rt_PanelShadow.get()})
        if (rt) rt->sizeDelta.y = height;
    if (isPopupPause) {
        if (isPause) GUIManager::isPause = true;
        ::Show(obj_PauseZombie, true);
        ::Show(obj_SettingHome, false);
        ::Show(obj_SettingSurvival, false);
        ShowAbility();
    } else {
        ::Show(obj_PauseZombie, false);
        ::Show(obj_SettingHome, isHome);
        ::Show(obj_SettingSurvival, !isHome);
    }
    const bool cheat = CheatShown();
    ::Show(obj_Cheat, cheat);
    if (!cheat) return;
    GameManager* gm = GameManager::instance.get();
    if (Toggle* t = toggle_HideUI.get()) t->SetIsOnWithoutNotify(gm && gm->isNoUIGamePlay);
    // Opens unticked each time, so closing grants the skins, weapons and gold only after a new
    // tick.
    if (Toggle* t = toggle_AllSkins.get()) t->SetIsOnWithoutNotify(false);
    // Shown counting from 1, and ApplyCheat turns it back: idMap 2 shows 3, and 3 is stored as 2.
    if (InputField* f = inputField_Zone.get())
        f->SetText(std::to_string(ArenaMode() ? ArenaMode()->idMap + 1 : 1));
    if (InputField* f = inputField_ZombieCity.get())
        f->SetText(std::to_string(Save() ? Save()->zombie_level + 1 : 1));
}

void Popup_Pause::Close(bool hideForm) {
    PopupBase::Close(hideForm);
    if (isPause) GUIManager::isPause = false;
    // Runs on each close while the cheat block is available, whether or not a field was changed,
    // and so also changes the form.
    if (CheatShown()) ApplyCheat();
}

// ApplyCheat uses gm without a test of its own, relying on this check in Close.
bool Popup_Pause::CheatShown() const {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->isCheatGold && obj_Cheat;
}

void Popup_Pause::ShowSwitches() {
    const bool vibrate = StoredSettings::GetInt("Vibrate", 1) != 0;
    ::Show(obj_Vibration_On, vibrate);
    ::Show(obj_Vibration_Off, !vibrate);
    const bool sound = SoundOn();
    ::Show(obj_Sound_On, sound);
    ::Show(obj_Sound_Off, !sound);
}

void Popup_Pause::ShowAbility() {
    const GameManager* gm = GameManager::instance.get();
    const GameSave* save = Save();
    // A stored index alone is not enough: ability_Cur must be non-zero, and the index must lie in
    // the list before it is used below.
    const bool has = gm && save && gm->ability_Cur != 0 && save->idAbility_Cur >= 0 &&
                     size_t(save->idAbility_Cur) < gm->listAbility.size();
    ::Show(obj_Ability, has);
    ::Show(obj_NoAbility, !has);
    if (!has) return;
    const Data_Ability& a = gm->listAbility[size_t(save->idAbility_Cur)];
    if (Image* i = img_Ability.get()) EndGamePicture::Show(i, a.icon);
    if (Text* t = txt_Name_Ability.get()) t->text = a.name_Ability;
    if (Text* t = txt_Des_Ability.get()) t->text = a.des;
}

void Popup_Pause::ApplyCheat() {
    GameManager* gm = GameManager::instance.get();
    GameSave* save = Save();
    if (Toggle* t = toggle_HideUI.get()) gm->isNoUIGamePlay = t->isOn();
    if (save && toggle_AllSkins && toggle_AllSkins->isOn()) {
        save->gold = 99999;
        if (save->listCharSkin)
            for (CharSkin_Save& s : *save->listCharSkin) s.isUnlock = s.isBuy = true;
        if (save->listWeapon)
            for (Weapon_Save& w : *save->listWeapon) w.isUnlock = w.isBuy = true;
    }
    // The zone is read first: a bad zone text skips the city field too, while a bad city text
    // leaves the new zone in place. Either way the save and the form change below still run.
    try {
        if (GameMode_Save* mode = ArenaMode(); mode && inputField_Zone)
            mode->idMap = ZoneIndex(WholeNumber(inputField_Zone->text()));
        if (save && inputField_ZombieCity)
            save->zombie_level = save->zombie_level_old =
                CityDay(WholeNumber(inputField_ZombieCity->text()));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Lỗi Cheat: ") + e.what());
    }
    DataLoader::SaveGame();
    GoToArenaMenu();
}

void Popup_Pause::BtnHome() {
    PlayIfSoundOn(audio_Click);
    if (GameManager* gm = GameManager::instance.get()) gm->EndMatch();
    GoToArenaMenu();
}

void Popup_Pause::BtnContinue() {
    PlayIfSoundOn(audio_Click);
    if (isPause) GUIManager::isPause = false;
    if (GUIManager* gui = GUIManager::instance.get())
        if (GameObject* layer = gui->obj_TouchToResume.get()) layer->SetActive(false);
    Close(true);
}

void Popup_Pause::BtnVibration() {
    PlayIfSoundOn(audio_Click);
    // 1 becomes 0 and another value becomes 1; an unset one counts as 1.
    StoredSettings::SetInt("Vibrate", StoredSettings::GetInt("Vibrate", 1) == 1 ? 0 : 1);
    ShowSwitches();
    DataLoader::SaveGame();
}

void Popup_Pause::BtnSound() {
    GameSave* save = Save();
    if (!save) return;
    // Flipped before the click is played, so the click follows the new setting.
    save->isSound = !save->isSound;
    ShowSwitches();
    PlayIfSoundOn(audio_Click);
    DataLoader::SaveGame();
}

void Popup_Pause::BtnClose() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}
