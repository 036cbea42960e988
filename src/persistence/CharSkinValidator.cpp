/*
 * Checks the character-skin list of loaded content and throws at the first broken rule, so a
 * normal return means the whole list passed. Rules about the list come first: its size, the bound
 * that counts when there is no Set skin, and the plain skin at index 0. One pass then checks the
 * fields of every skin and hands its parts to Component. The JSON path grows along the way, so a
 * fault reads like $.listCharSkin[3].listComponent[0].texture.
 */
#include "persistence/CharSkinValidator.h"

#include <algorithm>
#include <set>
#include <string>

#include "persistence/ContentRules.h"

namespace {

using R = ContentRules;

void Component(const GameContent& c, const CharSkin_Component& part, const std::string& path) {
    // Count is the number of points and not itself a point, so 0 to 4 pass.
    R::InRange(part.skeleton, 0, CharSkin_Component::Count - 1, path + ".skeleton");
    R::Positive(part.sca_Skin, path + ".sca_Skin");
    R::Positive(part.sca_Skin_Offer, path + ".sca_Skin_Offer");
    R::Texture(c, part.texture, path + ".texture");
    // A skinned part is the body's own mesh; a rigid one is a copy of its model.
    if (!part.isSkinMesh || !part.obj_3D.empty()) R::Model(c, part.obj_3D, path + ".obj_3D");
}

}  // namespace

void CharSkinValidator::Validate(const GameContent& c) {
    const std::string p = "$.listCharSkin";
    R::Count(c.listCharSkin.size(), 1, p, "skin 0 is the plain fighter");
    // Opponents redraw their skin below the first `Set`; start-up takes that
    // index from the list, and the scene value stands only when there is none.
    const bool hasSet = std::any_of(c.listCharSkin.begin(), c.listCharSkin.end(),
                                    [](const auto& s) { return s.type == CharSkin_Type::Set; });
    if (!hasSet)
        R::InRange(c.gameManager.idMaxCharSkin_NoSet, 1,
                   static_cast<long long>(c.listCharSkin.size()),
                   "$.gameManager.idMaxCharSkin_NoSet");
    // Index 0 exists here because the Count rule above has already thrown on an empty list.
    const auto& plain = c.listCharSkin[0];
    R::Require(plain.type == CharSkin_Type::None && plain.listComponent.empty() &&
                   plain.idMaterial == -1 && plain.property == Property_CharSkin::None,
               R::At(p, 0),
               "must be the plain fighter: type None, no parts, idMaterial -1, no bonus");
    // Bounds idMaterial below: with 5 colours it may run from -1 to 4, and with none only -1
    // passes.
    const size_t colours = c.gameManager.listColorsChar.size();
    std::set<std::string> keys;
    for (size_t i = 0; i < c.listCharSkin.size(); ++i) {
        const auto& s = c.listCharSkin[i];
        const std::string e = R::At(p, i);
        R::Text(s.keyID, e + ".keyID");
        // insert gives false for a key already in the set, so of two equal keys the later skin is
        // reported.
        R::Require(keys.insert(s.keyID).second, e + ".keyID",
                   "must be unique: the save matches by it");
        R::Text(s.nameCharSkin, e + ".nameCharSkin");
        const bool isSet = s.type == CharSkin_Type::Set;
        R::AtLeast(s.valueProperty, 0, e + ".valueProperty");
        R::AtLeast(s.costUnlock, 0, e + ".costUnlock");
        R::AtLeast(s.amountVideoAds, 0, e + ".amountVideoAds");
        // The forced colour indexes both palettes.
        R::InRange(s.idMaterial, -1, static_cast<long long>(colours) - 1, e + ".idMaterial");
        R::Texture(c, s.texure_Skin, e + ".texure_Skin");
        R::Picture(c, s.iconSkin, e + ".iconSkin", true);
        // Skin 0 was required above to have no parts. A Set may also come without parts, provided
        // it has an icon.
        if (i > 0)
            R::Require(!s.listComponent.empty() || (isSet && !s.iconSkin.empty()),
                       e + ".listComponent", "must hold the skin's parts");
        for (size_t k = 0; k < s.listComponent.size(); ++k)
            Component(c, s.listComponent[k], R::At(e + ".listComponent", k));
    }
}
