#pragma once

#include <cstdint>
#include <vector>

#include "match/Node_StartPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CharacterBase;
class Transform;

// The map's marker points, grouped by use: where fighters start, the
// roaming route of each AI opponent, and where the dead come back.
class AllNodes : public Component {
  public:
    static inline Ref<AllNodes> Instance;  // the most recently enabled

    std::vector<Ref<Transform>> nodes_MoveAI;     // roaming points and energy spots
    std::vector<Ref<Transform>> nodes_StartGame;  // start and respawn points
    std::vector<Node_StartPlayer> nodes_Player;   // start groups
    int32_t idNodeRebornLast = 0;
    std::vector<int32_t> listIDNodeAI;  // the last route made

    void OnEnable() override { Instance = this; }

    // Start positions of a match: entry 0 the player's, entry k fighter k's.
    std::vector<Ref<Transform>> getNode_StartGame(bool isReborn);
    // A permutation of the roaming points, the same for the same idChar.
    std::vector<int32_t> getIDNodeMoveAI(int32_t idChar);
    // The start point farthest from every living fighter, never the last one.
    Transform* getNodeReborn(int32_t idChar);
    Transform* getNodeReborn_ZombieCity(int32_t idChar);
    // Farthest rule, or the band rule (minDistance_Base < distance < 50).
    Transform* GetMinDistance(bool isFarthest, int32_t minDistance_Base,
                              const std::vector<Ref<CharacterBase>>& listChar,
                              const std::vector<Ref<Transform>>& listNode,
                              bool isSet_NodeRebornLast);

  private:
    std::vector<Ref<Transform>> StartArena();
    std::vector<Ref<Transform>> StartZombieCity(bool isReborn);
};
