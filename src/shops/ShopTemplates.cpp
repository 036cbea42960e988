/*
 * Hands Resources the two popups' builders under their paths, so it must run before either is
 * loaded.
 */
#include "shops/ShopTemplates.h"

#include "platform/engine/Resources.h"
#include "shops/Popup_CharacterSkin.h"
#include "shops/Popup_Offer.h"

void ShopTemplates::Register() {
    Resources::Register("Popup/Popup_CharacterSkin", &Popup_CharacterSkin::BuildTemplate);
    Resources::Register("Popup/Popup_Offer", &Popup_Offer::BuildTemplate);
}
