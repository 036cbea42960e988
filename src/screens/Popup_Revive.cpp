#include "screens/Popup_Revive.h"

#include <string>
#include <utility>

#include "platform/ui/Text.h"

void Popup_Revive::Show() {
    PopupBase::Show();
    StopSequence(countdown_);
    countdown_ = StartSequence(CountTime());
}

void Popup_Revive::Close(bool showUIForm) {
    StopSequence(countdown_);
    PopupBase::Close(showUIForm);
    if (auto cancel = std::exchange(onCancel, nullptr)) cancel();
}

Sequence Popup_Revive::CountTime() {
    for (;;) {
        if (Text* t = txt_Time.get()) t->text = std::to_string(time);
        co_await Wait(1.0f);
        if (--time < 0) {
            countdown_ = {};  // ending on its own: nothing to stop
            Close(true);
            co_return;
        }
    }
}
