// The layout of the pause and settings popup: the sound and vibration
// switches on every page, then the page of the opening: the main menu's
// settings (switches only), the match's settings (home), or Zombie City's
// pause (the current ability, home and continue). The developer panel sits
// at the bottom and shows only with the scene's developer flag.
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/EndGamePicture.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "screens/Popup_Pause.h"

namespace {
using K = ScreenKit;

// One switch: a label on the left, an "on" and an "off" look on the right
// (one shown at a time) that both flip it.
void Switch(GameObject* body, const char* name, const char* label, float y, Ref<GameObject>& on,
            Ref<GameObject>& off, const std::function<void()>& flip) {
    // Callers pass y downward from the top edge of the body. Rows are 132 high and set 150 apart
    // (-40 and -190), which leaves 18 units between the two.
    GameObject* row = K::Widget(body, name, {0.5f, 1}, {0, y}, {760, 132});
    K::Label(row, label, KitStyle::kButton, {0, 0.5f}, {40, 0}, {400, 100})->alignment =
        TextAnchor::MiddleLeft;
    // The two looks share one size and one place, so they cover each other while both are active.
    // Neither is hidden here; the popup picks one through the refs stored below.
    KitButton* b_on =
        K::Button(row, std::string(name) + "_On", K::Look::Secondary, "开", {240, 120}, {1, 0.5f});
    b_on->SetColors(KitStyle::kGreen, KitStyle::kGreenEdge);
    KitButton* b_off =
        K::Button(row, std::string(name) + "_Off", K::Look::Secondary, "关", {240, 120}, {1, 0.5f});
    b_off->SetColors(KitStyle::kGrey, KitStyle::kGreyEdge);
    on = b_on->gameObject();
    off = b_off->gameObject();
    // One action on both looks makes a press flip the state whichever of them is showing. With
    // only one bound, the switch could be turned one way and not back.
    b_on->button->onClick.AddListener(flip);
    b_off->button->onClick.AddListener(flip);
}

// The three pages get the same place and size, so two active pages would draw over each other.
// None is hidden here.
GameObject* Page(GameObject* body, const char* name) {
    return K::Widget(body, name, {0.5f, 1}, {0, -330}, {800, 560});
}

void HomeButton(GameObject* page, float y, const Ref<Popup_Pause>& self) {
    KitButton* home =
        K::Button(page, "BtnHome", K::Look::Secondary, "返回主页", {560, 132}, {0.5f, 1}, {0, y});
    Bind(home->button, self, &Popup_Pause::BtnHome);
}

// Fills the popup's ability fields as it builds. The ability block and the no-ability note are
// alternatives: the block is 200 high and the note starts 60 down, inside it.
GameObject* ZombiePage(GameObject* body, Popup_Pause* popup, const Ref<Popup_Pause>& self) {
    GameObject* page = Page(body, "PauseZombie");
    GameObject* ability = K::Widget(page, "Ability", {0.5f, 1}, {0, 0}, {760, 200});
    popup->obj_Ability = ability;
    popup->img_Ability = EndGamePicture::Create(ability, "Icon", 160, -280, 0);
    if (Text* glyph = popup->img_Ability->gameObject()->GetComponentInChildren<Text>(true))
        glyph->fontSize = 80;  // the glyph is the ability's picture
    // Both texts start empty. They begin at x = 200, clear of the icon, and are 560 wide, so they
    // end at the block's full width of 760.
    popup->txt_Name_Ability =
        K::Label(ability, "", KitStyle::kButton, {0, 1}, {200, -10}, {560, 70}, KitStyle::kGold);
    popup->txt_Name_Ability->alignment = TextAnchor::MiddleLeft;
    popup->txt_Des_Ability =
        K::Label(ability, "", KitStyle::kSmall, {0, 1}, {200, -80}, {560, 110});
    popup->txt_Des_Ability->alignment = TextAnchor::UpperLeft;
    popup->obj_NoAbility = K::Label(page, "本局没有能力", KitStyle::kBody, {0.5f, 1}, {0, -60},
                                    {760, 80}, KitStyle::kGreyText)
                               ->gameObject();
    KitButton* go =
        K::Button(page, "BtnContinue", K::Look::Primary, "继续", {560, 132}, {0.5f, 1}, {0, -240});
    Bind(go->button, self, &Popup_Pause::BtnContinue);
    // This push comes before BuildTemplate adds the shell's close button, so continue stands ahead
    // of close in the list.
    popup->btn_Default.push_back(go->button);
    HomeButton(page, -400, self);
    return page;
}

// The panel hangs from the root and not from the popup's body, so fitting the popup to a page
// leaves it alone. obj_Cheat is the handle for hiding it.
void CheatPanel(GameObject& root, Popup_Pause* popup) {
    // Above the banner strip (155 units), below the popup's panel.
    GameObject* panel = K::Widget(&root, "Cheat", {0.5f, 0}, {0, 185}, {900, 220});
    popup->obj_Cheat = panel;
    auto* plate = panel->AddComponent<Image>();
    plate->color = KitStyle::kPlate;
    plate->cornerRadius = KitStyle::kRadius;
    // Makes one checkbox with its label. The columns start at 30 and 470 and are 400 wide, so in a
    // panel of 900 they leave 30 at each side and 40 between.
    auto toggle = [panel](const char* name, const char* text, float x) {
        GameObject* go = K::Widget(panel, name, {0, 1}, {x, -20}, {400, 80});
        auto* box = K::Widget(go, "Box", {0, 0.5f}, {0, 0}, {64, 64})->AddComponent<Image>();
        box->color = KitStyle::kPanelBorder;
        auto* check = K::Fill(box->gameObject(), "Check", 12)->AddComponent<Image>();
        check->color = KitStyle::kGreen;
        // The mark lies on top of the box, so it must let a press through to what is below.
        check->raycastTarget = false;
        K::Label(go, text, KitStyle::kSmall, {0, 0.5f}, {80, 0}, {320, 64});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = check;
        return t;
    };
    popup->toggle_HideUI = toggle("HideUI", "隐藏界面", 30);
    popup->toggle_AllSkins = toggle("AllSkins", "全部解锁", 470);
    // Uses the same two columns, measured from the bottom edge. Toggles and fields are 80 high
    // with 20 above, between and below, which adds up to the panel's 220.
    auto field = [panel](const char* name, const char* text, float x) {
        GameObject* go = K::Widget(panel, name, {0, 0}, {x, 20}, {400, 80});
        K::Label(go, text, KitStyle::kSmall, {0, 0.5f}, {0, 0}, {200, 64});
        GameObject* box = K::Widget(go, "Box", {1, 0.5f}, {0, 0}, {180, 72});
        auto* back = box->AddComponent<Image>();
        back->color = KitStyle::kPanel;
        auto* f = box->AddComponent<InputField>();
        f->textComponent = K::Label(box, "", KitStyle::kSmall, {0.5f, 0.5f}, {0, 0}, {170, 64});
        // This limits the length of the entry, not its value, so empty text and numbers out of
        // range can still arrive.
        f->characterLimit = 4;
        return f;
    };
    popup->inputField_Zone = field("Zone", "区域", 30);
    popup->inputField_ZombieCity = field("ZombieCity", "僵尸城", 470);
}
}  // namespace

void Popup_Pause::BuildTemplate(GameObject& root) {
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_Pause>(root, "设置", {900, 1060},
                                                                          PopupUI::PopupPause);
    Ref<Popup_Pause> self = popup;
    GameObject* body = shell.panel.body;
    popup->txt_Title = shell.panel.title;
    popup->rt_Panel = shell.panel.root->GetComponent<RectTransform>();
    // The shadow is found by its object name. If the shell has no such child, rt_PanelShadow stays
    // empty, so code that resizes it must check first.
    if (Transform* shadow = shell.panel.root->transform()->Find("Shadow"))
        popup->rt_PanelShadow = shadow->gameObject()->GetComponent<RectTransform>();

    // The handler keeps a Ref and tests it, so a press after the popup is gone does nothing.
    Switch(body, "Sound", "音效", -40, popup->obj_Sound_On, popup->obj_Sound_Off, [self] {
        if (self) self->BtnSound();
    });
    Switch(body, "Vibration", "震动", -190, popup->obj_Vibration_On, popup->obj_Vibration_Off,
           [self] {
               if (self) self->BtnVibration();
           });

    popup->obj_SettingHome = Page(body, "SettingHome");
    popup->obj_SettingSurvival = Page(body, "SettingSurvival");
    K::Label(popup->obj_SettingSurvival.get(), "比赛仍在进行", KitStyle::kSmall, {0.5f, 1},
             {0, -40}, {760, 60}, KitStyle::kGreyText);
    HomeButton(popup->obj_SettingSurvival.get(), -140, self);
    popup->obj_PauseZombie = ZombiePage(body, popup, self);
    CheatPanel(root, popup);

    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    Bind(shell.close->button, self, &Popup_Pause::BtnClose);
    popup->btn_Default.push_back(shell.close->button);  // after the pause page's continue
    root.SetActive(false);
}
