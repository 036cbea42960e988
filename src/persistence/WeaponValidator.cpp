/*
 * Checks the design's weapon list in order, stopping at the first rule that fails and passing the
 * path of the field at fault with each check. The number of material slots on the hand-held model
 * is the measure for much of the rest: the save's colour limit, the bright slot, the projectile's
 * model and each skin's colours are compared with it. A model name is checked before FindModel's
 * result is dereferenced, so those two steps can't be swapped.
 */
#include "persistence/WeaponValidator.h"

#include <set>
#include <string>

#include "persistence/ContentRules.h"

namespace {

using R = ContentRules;

constexpr size_t Max_WeaponSlots = 5;  // the save keeps at most five custom colours
constexpr size_t Min_WeaponSkins = 3;  // skins 0, 1 and 2 are open from the start

void Projectile(const GameContent& c, const DamageEntityData& d, size_t slots,
                const std::string& path) {
    R::Positive(d.speed, path + ".speed");
    R::Positive(d.lifeTime, path + ".lifeTime");
    R::Require(d.spawnForwardOffset >= 0, path + ".spawnForwardOffset", "must not be negative");
    R::Positive(d.hitRadius, path + ".hitRadius");
    R::Model(c, d.model, path + ".model");
    // An exact match: a hand-held model with 3 slots refuses a projectile model with 2 or 4.
    R::Require(c.FindModel(d.model)->listColor.size() == slots, path + ".model",
               "must have the material slots of rightHandObject (" + std::to_string(slots) +
                   "): it takes the hand-held weapon's colours slot by slot");
}

}  // namespace

void WeaponValidator::Validate(const GameContent& c) {
    const std::string p = "$.listWeapon";
    R::Count(c.listWeapon.size(), 1, p, "every fighter holds a weapon");
    std::set<std::string> keys;
    for (size_t i = 0; i < c.listWeapon.size(); ++i) {
        const auto& w = c.listWeapon[i];
        const std::string e = R::At(p, i);
        R::Text(w.keyID, e + ".keyID");
        // insert reports false for a key already in the set, so with the keys a, b, a the third
        // weapon fails.
        R::Require(keys.insert(w.keyID).second, e + ".keyID",
                   "must be unique: the save matches by it");
        R::Text(w.nameWeapon, e + ".nameWeapon");
        R::Text(w.info, e + ".info");
        R::AtLeast(w.costUnlock, 0, e + ".costUnlock");
        R::AtLeast(w.amountVideoAds, 0, e + ".amountVideoAds");
        R::Positive(w.rangeAttackUI, e + ".rangeAttackUI");
        R::Positive(w.sca_WeaponUI, e + ".sca_WeaponUI");
        R::Model(c, w.rightHandObject, e + ".rightHandObject");
        const size_t slots = c.FindModel(w.rightHandObject)->listColor.size();
        R::Require(slots <= Max_WeaponSlots, e + ".rightHandObject",
                   "must have at most five material slots (the save keeps five colours)");
        // The cast to signed comes before the subtraction: 3 slots give an upper bound of 2, and a
        // model with none gives -1 instead of wrapping round to a huge number.
        R::InRange(w.idMat_Bright, 0, static_cast<long long>(slots) - 1, e + ".idMat_Bright");
        Projectile(c, w.damageTemplate, slots, e + ".damageTemplate");
        R::Count(w.listSkin.size(), Min_WeaponSkins, e + ".listSkin",
                 "skins 0, 1 and 2 are open from the start");
        for (size_t s = 0; s < w.listSkin.size(); ++s) {
            const std::string k = R::At(e + ".listSkin", s);
            R::Require(w.listSkin[s].listColor.size() == slots, k + ".listColor",
                       "must hold one colour per material slot of rightHandObject (" +
                           std::to_string(slots) + ")");
            R::Texture(c, w.listSkin[s].texture, k + ".texture");
        }
    }
}
