/*
 * Reads the design content into a local copy and checks it there, so a failed load leaves the
 * shared content as it was. The lookups hand out pointers into that shared copy, or null for an
 * unknown name or a level outside the lists.
 */
#include "persistence/GameContent.h"

#include <exception>
#include <utility>

#include "persistence/ContentError.h"
#include "persistence/ContentFile.h"
#include "persistence/ContentReader.h"
#include "persistence/ContentValidator.h"
#include "platform/json/Json.h"

namespace {

// The transparent comparator std::less<> lets find take the string_view directly, without building
// a std::string for each lookup.
template <class T>
const T* Find(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

GameContent& GameContent::instance() {
    static GameContent content;
    return content;
}

bool GameContent::Load(const std::string& contentDir, std::string& error) {
    const std::string file = contentDir + "/game.json";
    Json document;
    if (!ContentFile::Read(file, document, error)) return false;
    GameContent loaded;
    try {
        ContentReader::Read(document, loaded);
        ContentValidator::Validate(loaded);
    } catch (const ContentError& e) {
        error = file + ": " + e.what();
        return false;
    } catch (const std::exception& e) {
        // Whatever else goes wrong still names the file and stops the start.
        error = file + ": $: cannot be read (" + e.what() + ")";
        return false;
    }
    // Pointers obtained earlier from the Find methods or LevelAt must not be used after this
    // replacement.
    instance() = std::move(loaded);
    return true;
}

const ModelData* GameContent::FindModel(std::string_view name) const {
    return Find(models, name);
}

const TextureData* GameContent::FindTexture(std::string_view name) const {
    return Find(textures, name);
}

const PictureData* GameContent::FindPicture(std::string_view name) const {
    return Find(pictures, name);
}

const Data_Level* GameContent::LevelAt(int zombie_level) const {
    const int days = gameManager.MAX_DAY;
    // A MAX_DAY of 0 must stop here, before the division. With 5 days per city, level 7 is city 1,
    // day 2.
    if (zombie_level < 0 || days <= 0) return nullptr;
    const size_t city = static_cast<size_t>(zombie_level / days);
    const size_t day = static_cast<size_t>(zombie_level % days);
    if (city >= listDataLevel.size() || day >= listDataLevel[city].listLevel.size()) return nullptr;
    return &listDataLevel[city].listLevel[day];
}
