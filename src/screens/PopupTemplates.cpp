#include "screens/PopupTemplates.h"

#include <string>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Canvas_ScreenShot.h"
#include "screens/PopupBase.h"
#include "screens/PopupUI.h"
#include "screens/Popup_ShareImage.h"

namespace {
constexpr Vector2 kPanel{900, 600};

// The popup's root fills the popup layer; the kit shell lies under it.
ScreenKit::Popup Shell(GameObject& root, PopupUI id, const std::string& title, PopupBase*& popup) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    ScreenKit::Popup shell = ScreenKit::MakePopup(&root, "Shell", title, kPanel);
    popup = root.AddComponent<PopupBase>();
    popup->idPopup = id;
    popup->isCloseByEscape = true;
    shell.close->button->onClick.AddListener([popup] { popup->Close(true); });
    return shell;
}

void Plain(const std::string& path, PopupUI id, const std::string& title) {
    Resources::Register(path, [id, title](GameObject& root) {
        PopupBase* popup = nullptr;
        ScreenKit::Popup shell = Shell(root, id, title, popup);
        ScreenKit::Label(shell.panel.body, "敬请期待", KitStyle::kBody, {0.5f, 0.5f}, {0, 0},
                         {760, 80}, KitStyle::kGreyText);
    });
}

}  // namespace

void PopupTemplates::Register() {
    Plain("Popup/Popup_Weapon", PopupUI::PopupWeapon, "武器");
    Plain("Popup/Popup_CharacterSkin", PopupUI::PopupSkinChar, "皮肤");
    Plain("Popup/Popup_Offer", PopupUI::PopupOffer, "限时特惠");
    Resources::Register("Popup/Popup_ShareImage", Popup_ShareImage::BuildTemplate);
    Canvas_ScreenShot::Register();
}
