#include "screens/FormBase.h"

#include <string_view>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/TweenAlpha.h"
#include "screens/GUIManager.h"
#include "screens/ScreenHost.h"

namespace {
bool IsArenaForm(FormUI form) {
    auto index = static_cast<size_t>(form);
    return index < FormUINames.size() &&
           FormUINames[index].find("GamePlay") != std::string_view::npos;
}
}  // namespace

void FormBase::Show() {
    isOpened = true;
    if (ScreenHost* host = ScreenHost::current.get()) {
        bool fromArena = host->hasFormGamePlay() && IsArenaForm(GUIManager::formLast);
        if (TweenAlpha* cover = host->fakeLoadingCover(); cover && !fromArena) cover->PlayAToZ();
        if (idForm != FormUI::FormZombieCity) host->BlockInput(1);
    }
    gameObject()->SetActive(true);
    OnClosed = nullptr;
}

void FormBase::Close() {
    isOpened = false;
    // Taken out first: a callback may install the next one, which must survive,
    // and must not be destroyed while it runs.
    if (auto callback = std::exchange(OnClosed, nullptr)) callback();
}
