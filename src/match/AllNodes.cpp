/*
 * Chooses marker points for the start of a match, for the AI routes and for respawns.
 * getNode_StartGame picks the arena or the Zombie City layout from the saved mode, and both
 * layouts put the player's point first. Respawns go through GetMinDistance, except for the player
 * in Zombie City, who gets a random group's point. idNodeRebornLast carries the last recorded
 * choice from one respawn to the next. Routes use a generator of their own, so they repeat for the
 * same fighter, while the other draws come from the shared Random.
 */
#include "match/AllNodes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "match/CharacterBase.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rng.h"
#include "platform/engine/Transform.h"

namespace {

std::vector<int32_t> Indexes(size_t n) {
    std::vector<int32_t> out(n);
    std::iota(out.begin(), out.end(), 0);
    return out;
}

}  // namespace

// Returns an empty list when the map has no start group, so callers can't count on entry 0.
// `isReborn` matters in Zombie City only.
std::vector<Ref<Transform>> AllNodes::getNode_StartGame(bool isReborn) {
    if (nodes_Player.empty()) {
        Debug::LogError("AllNodes: the map has no start group");
        return {};
    }
    bool zombieCity =
        DataLoader::gameSave && DataLoader::gameSave->idMode == GameModeId::ZombieCity;
    return zombieCity ? StartZombieCity(isReborn) : StartArena();
}

std::vector<Ref<Transform>> AllNodes::StartArena() {
    int32_t playTime = DataLoader::gameSave ? DataLoader::gameSave->playTime : 0;
    // With a playTime of 0 or 1, or without a save, the first group is taken; after that a random
    // one. Range leaves out its upper bound, so the draw is a valid index.
    size_t g = playTime < 2
                   ? 0
                   : static_cast<size_t>(Random::Range(0, static_cast<int>(nodes_Player.size())));
    const Node_StartPlayer& group = nodes_Player[g];
    std::vector<int32_t> order = Indexes(group.node_Zombie.size());
    Random::Shuffle(order);
    std::vector<Ref<Transform>> out{group.node_Player};
    for (int32_t i : order) out.push_back(group.node_Zombie[static_cast<size_t>(i)]);
    return out;
}

// Reads gameSave and draws a group without testing either; getNode_StartGame has made sure that
// both exist.
std::vector<Ref<Transform>> AllNodes::StartZombieCity(bool isReborn) {
    int32_t groups = static_cast<int32_t>(nodes_Player.size());
    bool firstCity = DataLoader::gameSave->zombie_level < 5;
    // Below level 5 the draw covers at most the first four groups, later all but the last two, and
    // at least one in either case. With 10 groups that is 4 and then 8; with 2 groups it is 2 and
    // then 1.
    int32_t pool = std::max(1, firstCity ? std::min(4, groups) : groups - 2);
    const Node_StartPlayer& group = nodes_Player[static_cast<size_t>(Random::Range(0, pool))];

    std::vector<int32_t> zombies = Indexes(group.node_Zombie.size());
    Random::Shuffle(zombies);
    std::vector<Ref<Transform>> out{group.node_Player};
    // Points are matched by name, not by identity, so a start point that shares its name with a
    // zombie point already placed is left out below.
    std::vector<std::string> taken;
    for (size_t i = 0; i < zombies.size() && i < 2; ++i) {
        const Ref<Transform>& z = group.node_Zombie[static_cast<size_t>(zombies[i])];
        out.push_back(z);
        if (z) taken.push_back(z->name());
    }

    std::vector<int32_t> rest;
    for (int32_t i = 0; i < static_cast<int32_t>(nodes_StartGame.size()); ++i) {
        const Ref<Transform>& n = nodes_StartGame[static_cast<size_t>(i)];
        // Empty references are dropped here, which is why the distance code below can dereference
        // without a test.
        if (n && std::find(taken.begin(), taken.end(), n->name()) == taken.end()) rest.push_back(i);
    }
    Random::Shuffle(rest);
    if (isReborn && group.node_Player) {
        Vector3 from = group.node_Player->position();
        auto whole = [&](int32_t i) {
            return std::trunc(
                Vector3::Distance(nodes_StartGame[static_cast<size_t>(i)]->position(), from));
        };
        // Distances are compared in whole units, so 12.3 and 12.9 tie, and the stable sort keeps
        // tied points in the shuffled order.
        std::stable_sort(rest.begin(), rest.end(),
                         [&](int32_t a, int32_t b) { return whole(a) < whole(b); });
        // The sixth nearest to the farthest first, then the five nearest.
        size_t nearCount = std::min<size_t>(5, rest.size());
        // Eight sorted points 0 to 7 become 5, 6, 7, 0, 1, 2, 3, 4. With five or fewer the order
        // stays as sorted.
        std::rotate(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(nearCount),
                    rest.end());
    }
    for (int32_t i : rest) out.push_back(nodes_StartGame[static_cast<size_t>(i)]);
    return out;
}

// A Fisher-Yates shuffle driven by a generator seeded with `idChar`. A change to the loop's
// direction or bounds would change the routes. The member is overwritten by each call, and the
// caller gets a copy.
std::vector<int32_t> AllNodes::getIDNodeMoveAI(int32_t idChar) {
    listIDNodeAI = Indexes(nodes_MoveAI.size());
    Rng seeded(static_cast<uint64_t>(static_cast<int64_t>(idChar)));
    for (int32_t i = static_cast<int32_t>(listIDNodeAI.size()) - 1; i > 0; --i)
        std::swap(listIDNodeAI[static_cast<size_t>(i)],
                  listIDNodeAI[static_cast<size_t>(seeded.Range(0, i + 1))]);
    return listIDNodeAI;
}

// Can return null: for an empty list, or when a random fallback lands on an empty reference.
Transform* AllNodes::GetMinDistance(bool isFarthest, int32_t minDistance_Base,
                                    const std::vector<Ref<CharacterBase>>& listChar,
                                    const std::vector<Ref<Transform>>& listNode,
                                    bool isSet_NodeRebornLast) {
    if (listNode.empty()) return nullptr;
    auto gap = [&](const Transform& node) {
        Vector3 p = node.position();
        float g = listChar.empty() || !listChar[0]
                      ? INFINITY
                      : Vector3::Distance(p, listChar[0]->transform()->position());
        for (const auto& c : listChar)
            if (c && c->Hp > 0) g = std::min(g, Vector3::Distance(p, c->transform()->position()));
        return g;
    };
    const int32_t n = static_cast<int32_t>(listNode.size());
    int32_t chosen = -1;
    // Without fighters the gap is infinite. This rule then takes the first usable point that was
    // not used last, while the band rule finds nothing under 50 and draws at random.
    if (isFarthest) {
        float best = 0;
        for (int32_t i = 0; i < n; ++i) {
            if (i == idNodeRebornLast || !listNode[static_cast<size_t>(i)]) continue;
            float g = gap(*listNode[static_cast<size_t>(i)]);
            if (g > best) {
                best = g;
                chosen = i;
            }
        }
        // Nothing qualifies when, for example, the only point is the one used last. The draw then
        // covers the whole list, that point included.
        if (chosen < 0) chosen = Random::Range(0, n);
        idNodeRebornLast = chosen;
    } else {
        std::vector<int32_t> band;
        for (int32_t i = 0; i < n; ++i) {
            if (!listNode[static_cast<size_t>(i)]) continue;
            float g = gap(*listNode[static_cast<size_t>(i)]);
            // Both ends are exclusive: with a minimum of 20, a gap of 20 or 50 is out and 20.5 is
            // in.
            if (static_cast<float>(minDistance_Base) < g && g < 50) band.push_back(i);
        }
        chosen = band.empty()
                     ? Random::Range(0, n)
                     : band[static_cast<size_t>(Random::Range(0, static_cast<int>(band.size())))];
        // This rule doesn't avoid the last point; it only records its choice when asked to.
        if (isSet_NodeRebornLast) idNodeRebornLast = chosen;
    }
    return listNode[static_cast<size_t>(chosen)].get();
}

Transform* AllNodes::getNodeReborn(int32_t) {
    MatchRoster* gui = MatchRoster::Current();
    std::vector<Ref<CharacterBase>> fighters =
        gui ? gui->listAllChar : std::vector<Ref<CharacterBase>>{};
    // The farthest rule ignores the 11 and records its choice whatever the last argument says.
    return GetMinDistance(true, 11, fighters, nodes_StartGame, true);
}

// Fighter 0, the player, returns at a random group's player point. The others get a point between
// 20 and 50 from the player alone, and idNodeRebornLast is left as it was.
Transform* AllNodes::getNodeReborn_ZombieCity(int32_t idChar) {
    if (idChar == 0) {
        if (nodes_Player.empty()) return nullptr;
        return nodes_Player[static_cast<size_t>(
                                Random::Range(0, static_cast<int>(nodes_Player.size())))]
            .node_Player.get();
    }
    MatchRoster* gui = MatchRoster::Current();
    std::vector<Ref<CharacterBase>> player;
    if (gui && gui->playerInstance) player.push_back(gui->playerInstance.get());
    return GetMinDistance(false, 20, player, nodes_StartGame, false);
}
