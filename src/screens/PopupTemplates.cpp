/*
 * Binds the share popup's path to its builder, then lets the screenshot canvas register itself.
 */
#include "screens/PopupTemplates.h"

#include "platform/engine/Resources.h"
#include "screens/Canvas_ScreenShot.h"
#include "screens/Popup_ShareImage.h"

void PopupTemplates::Register() {
    Resources::Register("Popup/Popup_ShareImage", Popup_ShareImage::BuildTemplate);
    Canvas_ScreenShot::Register();
}
