/*
 * Gives the model tests a world whose constructor loads the content, makes a fresh save and
 * registers the templates, so that Spawn can then clone single fighters, and adds two helpers that
 * read back child and colour state.
 */
#include "ModelWorld.h"

#include <gtest/gtest.h>

#include "match/Leader.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "scenes/FighterTemplates.h"

ModelWorld::ModelWorld() {
    std::string error;
    // ADD_FAILURE records the error and goes on, since the fatal ASSERT macros return from the
    // function and do not compile in a constructor.
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) ADD_FAILURE() << error;
    DataLoader::gameSave = std::make_shared<GameSave>();
    DataLoader::gameSave->idMode = 1;
    FighterTemplates::Register();
}

Leader* ModelWorld::Spawn(int32_t idChar, int32_t idMaterial) {
    GameObject* go =
        Instantiate(*Resources::Load("Char_Leader"), Vector3::zero(), Quaternion::identity());
    auto* fighter = go->GetComponent<Leader>();
    fighter->idChar = idChar;
    fighter->idMaterial = idMaterial;
    return fighter;
}

int ActiveChildren(const Transform* t) {
    int n = 0;
    for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf();
    return n;
}

std::vector<Color> SlotColors(const std::vector<std::shared_ptr<Material>>& materials) {
    std::vector<Color> out;
    for (const auto& m : materials) out.push_back(m->color());
    return out;
}
