/*
 * Builds everything drawn over a scene and stores it in the GUIManager, which is where other code
 * finds it. Register sets up the start-up scene, which has just the managers, a camera and the
 * main menu, while match scenes call Build themselves once their driver and indicators exist.
 * Build registers the popup templates first, then makes the scene's form and the layers around it,
 * each on a canvas with its own order number. Connecting the driver to the HUD comes last, because
 * it needs the finished form.
 */
#include "scenes/ScreenScene.h"

#include <string>

#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "match/OnlineManager.h"
#include "persistence/DataLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "scenes/MatchScene.h"
#include "screens/FocusPause.h"
#include "screens/FormGamePlay.h"
#include "screens/FormGamePlayLayout.h"
#include "screens/FormMainMenu.h"
#include "screens/FormTutorial.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupTemplates.h"
#include "screens/SmallPopupTemplates.h"
#include "screens/TouchToResume.h"
#include "screens/Tutorial.h"
#include "shops/Popup_Weapon.h"
#include "shops/ShopTemplates.h"

namespace {
using K = ScreenKit;
constexpr int kKillSlots = 5;
constexpr const char* kZombieCityForm = "Form/FormZombieCity";

// Each call makes a new canvas, and the order decides how the layers stack: the form is at 1,
// popups at 10, the loading screen at 41 and the input blocker at 50. A new layer has to pick its
// number with these in mind.
GameObject* Layer(const std::string& name, int order) {
    return K::CreateCanvas(name, order)->gameObject();
}

// With catches false the image is only a picture and touches pass through to what lies below; with
// true it stops them, even when its colour is fully clear.
Image* FullScreen(GameObject* parent, const std::string& name, Color color, bool catches) {
    auto* image = K::Fill(parent, name)->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = catches;
    return image;
}

void BuildCover(GUIManager& gui) {
    Image* cover = FullScreen(Layer("FakeLoading", 40), "Cover", KitStyle::kPanel, false);
    auto* fade = cover->gameObject()->AddComponent<TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.35f;
    // Lets the fade run while the game's time is stopped.
    fade->ignoreTimeScale = true;
    // Puts the tween at its end, alpha 0, so the cover starts out invisible. Otherwise it would
    // hide the scene until the fade was first played.
    fade->Sample(1);
    gui.twn_FakeLoading = fade;
}

// One loading picture: a toy-city pattern in a map's colours with a big icon.
GameObject* Picture(GameObject* parent, int i, Color a, Color b, KitIcon icon) {
    auto* image = FullScreen(parent, "Picture_" + std::to_string(i), Color::white(), false);
    image->sprite = Sprite::Create(TextureFactory::Checks(a, b, 10, 256));
    K::Icon(image->gameObject(), icon, 360, {0.5f, 0.6f}, {0, 0});
    return image->gameObject();
}

void BuildLoading(GUIManager& gui) {
    GameObject* loading = K::Fill(Layer("Loading", 41), "Loading");
    // The back plate is the part that catches touches, so the pictures and the tip strip over it
    // don't need to. It is made first so that they lie on top of it.
    FullScreen(loading, "Back", KitStyle::kPanel, true);
    gui.obj_ListImageLoading = {
        Picture(loading, 0, Color::FromBytes(123, 201, 111), Color::FromBytes(104, 180, 96),
                KitIcon::Crown),
        Picture(loading, 1, Color::FromBytes(245, 176, 65), Color::FromBytes(226, 152, 44),
                KitIcon::Shield),
        Picture(loading, 2, Color::FromBytes(236, 112, 99), Color::FromBytes(212, 90, 80),
                KitIcon::Coin),
    };
    GameObject* strip = K::Widget(loading, "TipStrip", {0.5f, 0}, {0, 200}, {1000, 300});
    auto* plate = strip->AddComponent<Image>();
    plate->color = Color(0, 0, 0.05f, 0.7f);
    plate->cornerRadius = KitStyle::kPanelRadius;
    plate->raycastTarget = false;
    K::Label(strip, "加载中...", KitStyle::kTitle, {0.5f, 1}, {0, -24}, {900, 96}, KitStyle::kGold);
    gui.txt_Loading = K::Label(strip, "", KitStyle::kBody, {0.5f, 0}, {0, 30}, {920, 140});
    gui.obj_Loading = loading;
    // Switched off only after all its parts are built; it waits hidden until the screen manager
    // needs it.
    loading->SetActive(false);
}

void BuildBlockInput(GUIManager& gui) {
    gui.obj_BlockInput =
        FullScreen(Layer("BlockInput", 50), "BlockInput", Color::clear(), true)->gameObject();
}

// The ring of kill texts and the size-up text float above the player, who
// stands at the middle of the screen.
void BuildFloatingTexts(GUIManager& gui) {
    GameObject* layer = Layer("FloatingTexts", 5);
    // The three lists grow together, so index i in each belongs to the same text and its two
    // tweens. Keep the pushes paired when changing a slot.
    for (int i = 0; i < kKillSlots; ++i) {
        Text* t = K::Label(layer, "", KitStyle::kNumber, {0.5f, 0.5f}, {0, 170}, {400, 90},
                           KitStyle::kGold);
        auto* fade = t->gameObject()->AddComponent<TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
        fade->duration = 0.9f;
        // Starts each slot at the end of its fade, so it is transparent until a kill plays it.
        fade->Sample(1);
        auto* rise = t->gameObject()->AddComponent<TweenPosition>();
        // The start is read from the label after it has been laid out, so moving the label moves
        // the whole rise with it.
        rise->from = t->transform()->localPosition();
        rise->to = rise->from + Vector3(0, 55, 0);
        rise->duration = 0.9f;
        rise->ease = Ease::OutCubic;
        gui.txt_AddKillPoint.push_back(t);
        gui.twn_Alpha_Kill.push_back(fade);
        gui.twn_Position_Kill.push_back(rise);
    }
    Text* size = K::Label(layer, "", KitStyle::kTitle, {0.5f, 0.5f}, {0, 260}, {600, 110});
    auto* fade = size->gameObject()->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.25f;
    // This fade runs the other way, from 0 to 1, so the hidden state is at its start and not at
    // its end.
    fade->Sample(0);
    auto* rise = size->gameObject()->AddComponent<TweenPosition>();
    rise->from = size->transform()->localPosition();
    rise->to = rise->from + Vector3(0, 100, 0);
    rise->duration = 0.6f;
    rise->ease = Ease::OutCubic;
    gui.txt_Size = size;
    gui.twn_Alpha_SizeUp = fade;
    gui.twn_Position_SizeUp = rise;
}

// The Zombie City screen lives with its mode; the scene finds it by its
// template. Without one the scene still gets a bare form, so that the
// screen manager has something to show.
FormBase* BuildZombieCityForm(GameObject* canvas) {
    // Both a missing template and one without a FormBase fall through to the logged error and the
    // bare form, so the caller never gets null.
    if (const Template* t = Resources::Load(kZombieCityForm))
        if (auto* form = Instantiate(*t, canvas->transform())->GetComponent<FormBase>())
            return form;
    Debug::LogError(std::string("no form template ") + kZombieCityForm);
    auto* form = K::Fill(canvas, "FormZombieCity")->AddComponent<FormBase>();
    // The bare form has no screen class of its own to say which one it is, so the id is set by
    // hand.
    form->idForm = FormUI::FormZombieCity;
    return form;
}

void BuildForm(const std::string& sceneName, GUIManager& gui) {
    GameObject* canvas = Layer("FormCanvas", 1);
    FormBase* form = nullptr;
    if (sceneName == ScreenScene::kStartUpScene) {
        auto* f = K::Fill(canvas, "FormMainMenu")->AddComponent<FormMainMenu>();
        gui.formMainMenu = f;
        form = f;
    } else if (sceneName == "FormTutorial") {
        form = K::Fill(canvas, "FormTutorial")->AddComponent<FormTutorial>();
    } else if (sceneName == "FormZombieCity") {
        form = BuildZombieCityForm(canvas);
    } else {
        FormUI id = FormUI::FormGamePlay_0;
        // A name's index in FormUINames is its enum value, so the matching entry gives the id. A
        // name that isn't in the list keeps FormGamePlay_0.
        for (size_t i = 0; i < FormUINames.size(); ++i)
            if (FormUINames[i] == sceneName) id = static_cast<FormUI>(i);
        FormGamePlay* f = FormGamePlayLayout::Build(canvas, id, gui);
        gui.formGamePlay = f;
        form = f;
    }
    // The form is left inactive whichever branch made it, and formCurrent is how the screen
    // manager reaches it to show it.
    form->gameObject()->SetActive(false);
    gui.formCurrent = form;
}

void BuildSounds(GUIManager& gui) {
    // Each sound has its own source on the GUIManager's object, so the click and the count sounds
    // don't share a clip or cut each other off.
    auto source = [&gui](const char* clip) {
        auto* s = gui.gameObject()->AddComponent<AudioSource>();
        s->clip = AudioSystem::Clip(clip);
        return s;
    };
    gui.audio_Click = source("click");
    gui.audio_Count = source("count");
    gui.audio_Count2 = source("count_final");
}
}  // namespace

void ScreenScene::Register() {
    // This scene doesn't go through MatchScene::Build, so it has to create the managers, the
    // tagged camera and the GUIManager itself before building the screens.
    SceneManager::Register(kStartUpScene, [] {
        MatchScene::CreateManagers();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>()->backgroundColor = KitStyle::kPanel;
        auto* gui = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
        Build(kStartUpScene, *gui);
    });
}

void ScreenScene::Build(const std::string& sceneName, GUIManager& gui) {
    // All popup templates are registered before any screen is built, so they are in place for
    // whatever the form opens.
    PopupTemplates::Register();
    Popup_Weapon::Register();
    MatchPopupTemplates::RegisterMatchPopups();
    SmallPopupTemplates::Register();
    ShopTemplates::Register();
    BuildForm(sceneName, gui);
    // Every match scene shows the touch hint at the start of play.
    if (sceneName != kStartUpScene)
        gui.tutorial = Tutorial::Create(Layer("TutorialCanvas", 5))->gameObject();
    BuildFloatingTexts(gui);
    gui.popupCanvas = K::Fill(Layer("PopupCanvas", 10), "Popups");
    gui.obj_TouchToResume = TouchToResume::Create(Layer("TouchToResumeCanvas", 11));
    gui.gameObject()->AddComponent<FocusPause>();
    BuildCover(gui);
    BuildLoading(gui);
    BuildBlockInput(gui);
    BuildSounds(gui);
    // The match scenes build their indicators before this call. The start-up scene makes none, so
    // the field is left as it was.
    if (Transform* indicators = gui.transform()->Find("indicatorCanvas"))
        gui.indicatorCanvas = indicators->gameObject();
    // The Survival driver writes the HUD's alive counter each physics step.
    if (auto* driver = gui.GetComponent<OnlineManager>(); driver && gui.formGamePlay)
        driver->txt_alive = gui.formGamePlay->txt_alive;
}
