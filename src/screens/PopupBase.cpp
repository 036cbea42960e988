#include "screens/PopupBase.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "screens/ScreenHost.h"

void PopupBase::Show() {
    ScreenHost* host = ScreenHost::current.get();
    if (!isHireUIForm && host) host->HideForm(true, !isViewGold);
    isOpened = true;
    gameObject()->SetActive(true);
    if (Animator* a = animator.get()) a->SetTrigger("Open");
}

void PopupBase::Close(bool showUIForm) {
    isOpened = false;
    // Taken out first: a callback may install the next one, which must survive,
    // and must not be destroyed while it runs.
    if (auto callback = std::exchange(OnClosed, nullptr)) callback();
    ScreenHost* host = ScreenHost::current.get();
    if (showUIForm && !isHireUIForm && host) host->HideForm(false, !isViewGold);
    gameObject()->SetActive(false);
}
