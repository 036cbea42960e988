/*
 * Ties four popup paths to their BuildTemplate functions, which are handed over without being
 * called here, so that each popup can be found by its path.
 */
#include "screens/SmallPopupTemplates.h"

#include "platform/engine/Resources.h"
#include "screens/Popup_Dialog.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_RankUp.h"
#include "screens/Popup_Rate.h"

void SmallPopupTemplates::Register() {
    Resources::Register("Popup/Popup_Pause", Popup_Pause::BuildTemplate);
    Resources::Register("Popup/Popup_Rate", Popup_Rate::BuildTemplate);
    Resources::Register("Popup/Popup_Dialog", Popup_Dialog::BuildTemplate);
    Resources::Register("Popup/Popup_RankUp", Popup_RankUp::BuildTemplate);
}
