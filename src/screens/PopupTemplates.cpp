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
#include "screens/PopupBase.h"
#include "screens/PopupUI.h"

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
    Plain("Popup/Popup_ShareImage", PopupUI::PopupShareImage, "分享");
}
