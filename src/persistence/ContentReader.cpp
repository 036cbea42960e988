/*
 * Walks a JSON document and fills a GameContent in place through overloads of `Read`, picked at
 * compile time from the type of each field. A `Fields` overload pairs the JSON keys of one record
 * with its members; the record reader visits these pairs, reads each key that is present and
 * recurses into nested records and lists, extending the path as it descends. The three asset
 * tables are read separately, because their keys are free names. The first fault throws
 * ContentError and can leave `out` partly filled, so a caller must not use it after a throw.
 */
#include "persistence/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "persistence/ContentError.h"

namespace {

// Picks the name table of an enumeration. The reader turns a position in this table into the enum
// value, so each table must list its names in value order, starting at 0. Only the matching branch
// survives for a given E, which lets `auto&` deduce one type; an enumeration without a branch
// fails to compile once a record reads it.
template <class E>
constexpr auto& NamesOf() {
    if constexpr (std::is_same_v<E, Ability>) return AbilityNames;
    if constexpr (std::is_same_v<E, CharSkin_Type>) return CharSkin_TypeNames;
    if constexpr (std::is_same_v<E, Property_CharSkin>) return Property_CharSkinNames;
    if constexpr (std::is_same_v<E, FormUI>) return FormUINames;
    if constexpr (std::is_same_v<E, ModelData::Shape>) return ModelShapeNames;
    if constexpr (std::is_same_v<E, TextureData::Pattern>) return TexturePatternNames;
    if constexpr (std::is_same_v<E, PictureData::Symbol>) return PictureSymbolNames;
}

// The fields of each record, in declaration order, under their JSON keys.
template <class F>
void Fields(GameManagerSettings& s, F&& f) {
    // Each line both makes a key readable and marks it as known: a member without a line here
    // keeps its default, and its key is refused.
    f("isNoUIGamePlay", s.isNoUIGamePlay);
    f("isNoBanner", s.isNoBanner);
    f("isReset", s.isReset);
    f("isUndying", s.isUndying);
    f("play_FirstOpen", s.play_FirstOpen);
    f("idZombieCity_Boss", s.idZombieCity_Boss);
    f("isSkipTut", s.isSkipTut);
    f("isRenderLevel", s.isRenderLevel);
    f("isCheatGold", s.isCheatGold);
    f("isNoAds", s.isNoAds);
    f("idSurvival_Map", s.idSurvival_Map);
    f("isDebugLog", s.isDebugLog);
    f("maxHP", s.maxHP);
    f("moveSpeed", s.moveSpeed);
    f("hugeBase", s.hugeBase);
    f("hugeLevelUp", s.hugeLevelUp);
    f("listColorsChar", s.listColorsChar);
    f("listColors", s.listColors);
    f("listColors_SkinCustom", s.listColors_SkinCustom);
    f("listName", s.listName);
    f("amountKill_NextLevel", s.amountKill_NextLevel);
    f("amountKill_NextAbility", s.amountKill_NextAbility);
    f("amountReward_ByTop", s.amountReward_ByTop);
    f("amountExp_NextRank", s.amountExp_NextRank);
    f("sprite_Ranks", s.sprite_Ranks);
    f("iconMapComingSoon", s.iconMapComingSoon);
    f("listContentLoading", s.listContentLoading);
    f("timeVideoAds", s.timeVideoAds);
    f("leaderCount", s.leaderCount);
    f("speedRotateCrown", s.speedRotateCrown);
    f("goldEarningMax", s.goldEarningMax);
    f("characterLayer", s.characterLayer);
    f("MAX_DAY", s.MAX_DAY);
    f("idMaxCharSkin_NoSet", s.idMaxCharSkin_NoSet);
    f("frameRate", s.frameRate);
}

template <class F>
void Fields(ModelData::Part& p, F&& f) {
    f("shape", p.shape);
    f("material", p.material);
    f("position", p.position);
    f("rotation", p.rotation);
    f("scale", p.scale);
}

// `parts` is a list of records, so it passes from the record reader to the list reader and back,
// with paths such as "$.models.tree.parts[2].scale[0]" for a model named "tree".
template <class F>
void Fields(ModelData& m, F&& f) {
    f("listColor", m.listColor);
    f("parts", m.parts);
}

template <class F>
void Fields(TextureData& t, F&& f) {
    f("pattern", t.pattern);
    f("colorA", t.colorA);
    f("colorB", t.colorB);
    f("tiling", t.tiling);
}

template <class F>
void Fields(PictureData& p, F&& f) {
    f("background", p.background);
    f("color", p.color);
    f("symbol", p.symbol);
    f("model", p.model);
    f("glyph", p.glyph);
}

template <class F>
void Fields(DamageEntityData& d, F&& f) {
    f("lifeTime", d.lifeTime);
    f("spawnForwardOffset", d.spawnForwardOffset);
    f("speed", d.speed);
    f("speedRotate", d.speedRotate);
    f("isRotate", d.isRotate);
    f("isRotate_Y", d.isRotate_Y);
    f("isComeBack", d.isComeBack);
    f("audioClip_GamePlay", d.audioClip_GamePlay);
    f("audioClip_ZombieCity", d.audioClip_ZombieCity);
    f("audioClip_Attack", d.audioClip_Attack);
    f("model", d.model);
    f("hitRadius", d.hitRadius);
}

template <class F>
void Fields(WeaponSkinData& s, F&& f) {
    f("listColor", s.listColor);
    f("texture", s.texture);
}

template <class F>
void Fields(WeaponData& w, F&& f) {
    f("keyID", w.keyID);
    f("nameWeapon", w.nameWeapon);
    f("info", w.info);
    f("costUnlock", w.costUnlock);
    f("amountVideoAds", w.amountVideoAds);
    f("rangeAttackUI", w.rangeAttackUI);
    f("pos_WeaponUI", w.pos_WeaponUI);
    f("rot_WeaponUI", w.rot_WeaponUI);
    f("sca_WeaponUI", w.sca_WeaponUI);
    f("rightHandObject", w.rightHandObject);
    // A nested record. No `Fields` overload offers its `idWeapon`, so the document cannot set it;
    // ContentReader::Read derives it from the weapon's position at the end.
    f("damageTemplate", w.damageTemplate);
    f("idMat_Bright", w.idMat_Bright);
    f("listSkin", w.listSkin);
}

template <class F>
void Fields(Data_Map& m, F&& f) {
    f("id", m.id);
    f("formUI", m.formUI);
    f("amountAI", m.amountAI);
    f("maxAI", m.maxAI);
    f("icon", m.icon);
    f("dataAIStart", m.dataAIStart);
}

template <class F>
void Fields(Data_AI& a, F&& f) {
    f("id", a.id);
    f("rate_MoveToEnemy", a.rate_MoveToEnemy);
    f("time_MoveToEnemy_Min", a.time_MoveToEnemy_Min);
    f("time_MoveToEnemy_Max", a.time_MoveToEnemy_Max);
    f("isMoveRangeAttack", a.isMoveRangeAttack);
    f("time_MoveRangeAttack_Min", a.time_MoveRangeAttack_Min);
    f("time_MoveRangeAttack_Max", a.time_MoveRangeAttack_Max);
    f("isDelayAttack", a.isDelayAttack);
    f("time_DelayAttack_Min", a.time_DelayAttack_Min);
    f("time_DelayAttack_Max", a.time_DelayAttack_Max);
    f("time_Attack_Min", a.time_Attack_Min);
    f("time_Attack_Max", a.time_Attack_Max);
    f("rate_NewNode", a.rate_NewNode);
    f("isMoveEnemy_Dodge", a.isMoveEnemy_Dodge);
    f("time_MoveDodge_Min", a.time_MoveDodge_Min);
    f("time_MoveDodge_Max", a.time_MoveDodge_Max);
    f("time_MoveEnemy_Run_Min", a.time_MoveEnemy_Run_Min);
    f("time_MoveEnemy_Run_Max", a.time_MoveEnemy_Run_Max);
    f("time_MoveEnemy_Idle_Min", a.time_MoveEnemy_Idle_Min);
    f("time_MoveEnemy_Idle_Max", a.time_MoveEnemy_Idle_Max);
    f("rate_MoveToItem", a.rate_MoveToItem);
    f("isNoAttack", a.isNoAttack);
    f("isNoStartAttack", a.isNoStartAttack);
    f("isMoveEnemy_Excape", a.isMoveEnemy_Excape);
    f("isMoveEnemy_Chase", a.isMoveEnemy_Chase);
    f("levelStart", a.levelStart);
    f("hpStart", a.hpStart);
}

template <class F>
void Fields(Data_Level& l, F&& f) {
    f("amountEnemy", l.amountEnemy);
    f("maxEnemyExist", l.maxEnemyExist);
    f("multi_Speed", l.multi_Speed);
    f("rate_Dog", l.rate_Dog);
    f("rate_MiniBoss", l.rate_MiniBoss);
    f("AI", l.AI);
}

// The list sits inside an object, so the document writes each entry as {"listLevel": [...]} and
// not as a bare array.
template <class F>
void Fields(Data_ListLevel& l, F&& f) {
    f("listLevel", l.listLevel);
}

template <class F>
void Fields(Data_Boss& b, F&& f) {
    f("id", b.id);
    f("sprite_Boss", b.sprite_Boss);
    f("pos_Hat", b.pos_Hat);
    f("rot_Hat", b.rot_Hat);
    f("sca_Hat", b.sca_Hat);
    f("mesh_Hat", b.mesh_Hat);
}

template <class F>
void Fields(CharSkin_Component& c, F&& f) {
    f("skeleton", c.skeleton);
    f("pos_Skin", c.pos_Skin);
    f("rot_Skin", c.rot_Skin);
    f("sca_Skin", c.sca_Skin);
    f("isSkinMesh", c.isSkinMesh);
    f("obj_3D", c.obj_3D);
    f("texture", c.texture);
    f("pos_Skin_Offer", c.pos_Skin_Offer);
    f("rot_Skin_Offer", c.rot_Skin_Offer);
    f("sca_Skin_Offer", c.sca_Skin_Offer);
}

template <class F>
void Fields(Data_CharSkin& s, F&& f) {
    f("keyID", s.keyID);
    f("nameCharSkin", s.nameCharSkin);
    f("type", s.type);
    f("property", s.property);
    f("valueProperty", s.valueProperty);
    f("costUnlock", s.costUnlock);
    f("amountVideoAds", s.amountVideoAds);
    f("HideOnIOS", s.HideOnIOS);
    f("idMaterial", s.idMaterial);
    // The key follows the member's spelling; "texture_Skin" would be refused as an unknown field.
    f("texure_Skin", s.texure_Skin);
    f("iconSkin", s.iconSkin);
    f("listComponent", s.listComponent);
}

template <class F>
void Fields(Data_Ability& a, F&& f) {
    f("id", a.id);
    f("ability_Type", a.ability_Type);
    f("name_Ability", a.name_Ability);
    f("des", a.des);
    f("icon", a.icon);
    f("rate_StartGame", a.rate_StartGame);
    f("rate_VideoAds", a.rate_VideoAds);
}

template <class F>
void Fields(Data_Property& p, F&& f) {
    f("id", p.id);
    f("type", p.type);
    f("name_Property", p.name_Property);
    f("des", p.des);
    f("icon", p.icon);
    f("valueUpgrade", p.valueUpgrade);
    f("costUpgrade", p.costUpgrade);
}

template <class F>
void Fields(GameContent& c, F&& f) {
    f("gameManager", c.gameManager);
    f("listWeapon", c.listWeapon);
    f("listMap", c.listMap);
    f("listDataAI", c.listDataAI);
    f("listDataLevel", c.listDataLevel);
    f("listDataBoss", c.listDataBoss);
    f("listCharSkin", c.listCharSkin);
    f("listAbility", c.listAbility);
    f("listProperty", c.listProperty);
}

// True for a type that some `Fields` overload accepts. It keeps the record reader out of overload
// resolution for numbers, lists and enumerations, and a new record type qualifies through its own
// `Fields`.
template <class T>
concept Record = requires(T& t) {
    Fields(t, [](const char*, auto&) {});
};

// Accepts only numbers stored as integers, so 5 passes while 5.0 and "5" are refused. MaxWhole is
// below the int32_t limit of 2147483647, which makes the final cast exact.
void Read(const Json& v, const std::string& path, int32_t& out) {
    static const std::string range = "must be a whole number from " +
                                     std::to_string(-ContentReader::MaxWhole) + " to " +
                                     std::to_string(ContentReader::MaxWhole);
    if (!v.is_number_integer()) throw ContentError(path, range);
    // The parser stores large positive numbers as unsigned, so they are compared unsigned:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test.
    const bool inRange = v.is_number_unsigned()
                             ? v.get<uint64_t>() <= uint64_t(ContentReader::MaxWhole)
                             : v.get<int64_t>() >= -ContentReader::MaxWhole &&
                                   v.get<int64_t>() <= ContentReader::MaxWhole;
    if (!inRange) throw ContentError(path, range);
    out = static_cast<int32_t>(v.get<int64_t>());
}

// Takes whole numbers as well as fractions. The range is tested on the double, before narrowing to
// float could change the value.
void Read(const Json& v, const std::string& path, float& out) {
    static const std::string range = "must be a finite number from -" +
                                     std::to_string(int64_t(ContentReader::MaxMagnitude)) + " to " +
                                     std::to_string(int64_t(ContentReader::MaxMagnitude));
    if (!v.is_number()) throw ContentError(path, range);
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > ContentReader::MaxMagnitude)
        throw ContentError(path, range);
    out = static_cast<float>(d);
}

// Runs before a list or table is built, so an oversized one is refused before its entries are
// allocated in `out`.
void CheckLength(size_t size, const std::string& path) {
    if (size > ContentReader::MaxEntries)
        throw ContentError(
            path, "must hold at most " + std::to_string(ContentReader::MaxEntries) + " entries");
}

void Read(const Json& v, const std::string& path, bool& out) {
    if (!v.is_boolean()) throw ContentError(path, "must be true or false");
    out = v.get<bool>();
}

void Read(const Json& v, const std::string& path, std::string& out) {
    if (!v.is_string()) throw ContentError(path, "must be a text");
    out = v.get<std::string>();
}

// Each component goes through the float reader, so it shares those limits and a fault names the
// component, as in "[1]" for y.
void Read(const Json& v, const std::string& path, Vector3& out) {
    if (!v.is_array() || v.size() != 3) throw ContentError(path, "must be [x, y, z]");
    for (size_t i = 0; i < 3; ++i) {
        float c = 0;
        Read(v[i], path + "[" + std::to_string(i) + "]", c);
        (i == 0 ? out.x : i == 1 ? out.y : out.z) = c;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six digits leave alpha at 255: "#FF8000" becomes 255, 128, 0, 255, while "#FF800040" ends in 64.
void Read(const Json& v, const std::string& path, Color& out) {
    const char* rule = "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (!v.is_string()) throw ContentError(path, rule);
    const std::string text = v.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw ContentError(path, rule);
    int bytes[4] = {0, 0, 0, 255};
    // `i` steps over the digit pairs after the '#'. The length check above leaves only 7 or 9
    // characters, so text[i + 1] exists and `b` stays at 3 or below.
    for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw ContentError(path, rule);
        bytes[b] = hi * 16 + lo;
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

template <class E>
requires std::is_enum_v<E>
void Read(const Json& v, const std::string& path, E& out) {
    const auto& names = NamesOf<E>();
    // A value that is no string falls through to the same error as an unknown name, which lists
    // the accepted names. The match is exact, including case.
    if (v.is_string()) {
        auto it = std::find(names.begin(), names.end(), v.get<std::string>());
        if (it != names.end()) {
            out = static_cast<E>(it - names.begin());
            return;
        }
    }
    std::string rule = "must be one of";
    for (size_t i = 0; i < names.size(); ++i) rule += (i ? ", " : " ") + std::string(names[i]);
    throw ContentError(path, rule);
}

// The list and record readers call each other, so both are declared before either body.
template <class T>
void Read(const Json& v, const std::string& path, std::vector<T>& out);

template <Record T>
void Read(const Json& v, const std::string& path, T& out,
          std::initializer_list<const char*> readElsewhere = {});

template <class T>
void Read(const Json& v, const std::string& path, std::vector<T>& out) {
    if (!v.is_array()) throw ContentError(path, "must be an array");
    CheckLength(v.size(), path);
    // A list in the document replaces the default list as a whole instead of merging with it, and
    // keys missing from an entry take the defaults of T. An empty array therefore clears the list.
    out.assign(v.size(), T{});
    for (size_t i = 0; i < v.size(); ++i) Read(v[i], path + "[" + std::to_string(i) + "]", out[i]);
}

// Reads the known keys of one object and refuses the others, except those
// named in `readElsewhere`.
template <Record T>
void Read(const Json& v, const std::string& path, T& out,
          std::initializer_list<const char*> readElsewhere) {
    if (!v.is_object()) throw ContentError(path, "must be an object");
    std::vector<std::string> known(readElsewhere.begin(), readElsewhere.end());
    // Keys are looked up in `Fields` order, so the first fault reported follows that order and not
    // the document's. A missing key leaves its member untouched; nested records too are read over
    // their current values, so a partial "gameManager" changes just the keys it gives.
    Fields(out, [&](const char* key, auto& field) {
        known.emplace_back(key);
        auto it = v.find(key);
        if (it != v.end()) Read(*it, path + "." + key, field);
    });
    // Runs last, once `known` is complete, so a bad value is reported before a misspelled key of
    // the same object.
    for (const auto& item : v.items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end())
            throw ContentError(path + "." + item.key(), "is not a known field");
}

// An object of named assets; each entry takes its key as its name.
template <class T>
void ReadTable(const Json& doc, const char* key, std::map<std::string, T, std::less<>>& out) {
    const std::string path = std::string("$.") + key;
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_object()) throw ContentError(path, "must be an object of named entries");
    CheckLength(it->size(), path);
    for (const auto& item : it->items()) {
        T entry;
        // The name comes from the table key alone; a "name" key inside the entry is refused, since
        // no `Fields` overload lists one.
        entry.name = item.key();
        Read(item.value(), path + "." + item.key(), entry);
        out.emplace(item.key(), std::move(entry));
    }
}

}  // namespace

// Fills the main record first, naming the three tables so that their keys are not refused as
// unknown, then the tables. `::Read` is qualified because the member function of the same name
// hides the overloads above.
void ContentReader::Read(const Json& document, GameContent& out) {
    if (!document.is_object()) throw ContentError("$", "must be an object");
    ::Read(document, "$", out, {"models", "textures", "pictures"});
    ReadTable(document, "models", out.models);
    ReadTable(document, "textures", out.textures);
    ReadTable(document, "pictures", out.pictures);
    // Numbers each weapon by its place in the final list, so the third gets idWeapon 2. This also
    // runs when the document has no `listWeapon` and the default list stays.
    for (size_t i = 0; i < out.listWeapon.size(); ++i)
        out.listWeapon[i].damageTemplate.idWeapon = static_cast<int32_t>(i);
}
