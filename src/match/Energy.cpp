/*
 * Runs a pickup's cycle: a touch may charge the fighter, hides the model, disables the trigger and
 * starts a timer whose callback moves the pickup to the next node and shows it again. The node
 * cursor lives in MatchRoster, so the pickups advance along one common list.
 */
#include "match/Energy.h"

#include "match/AllNodes.h"
#include "match/CharacterBase.h"
#include "match/MatchRoster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"

bool Energy::IsShown() const {
    return obj_3D && obj_3D->activeSelf();
}

void Energy::OnTriggerEnter(Collider& other) {
    if (!IsShown() || !(other.CompareTag("Leader") || other.CompareTag("Player"))) return;
    auto* fighter = other.GetComponent<CharacterBase>();
    if (!fighter) return;
    // A fighter that already holds a charge still uses up the pickup; charges do not stack.
    if (fighter->energy == 0) {
        fighter->energy = 1;
        if (fighter->idChar == 0 && fighter->twn_Scale_RangeAttack_Fake) {
            fighter->twn_Scale_RangeAttack_Fake->delay = 0;
            fighter->twn_Scale_RangeAttack_Fake->PlayForward();
        }
    }
    obj_3D->SetActive(false);
    if (collider) collider->SetEnabled(false);
    Timer::Schedule(this, kReturnDelay, [this] { Return(); });
}

void Energy::Return() {
    MatchRoster* gui = MatchRoster::Current();
    AllNodes* nodes = AllNodes::Instance.get();
    if (gui && nodes && !gui->listIDNode_Energy.empty()) {
        ++gui->idNode_Energy;
        // The cursor wraps around: in a list of 4 nodes, 3 is raised to 4 and reset to 0.
        if (gui->idNode_Energy >= static_cast<int>(gui->listIDNode_Energy.size()) ||
            gui->idNode_Energy < 0)
            gui->idNode_Energy = 0;
        size_t node =
            static_cast<size_t>(gui->listIDNode_Energy[static_cast<size_t>(gui->idNode_Energy)]);
        if (node < nodes->nodes_MoveAI.size() && nodes->nodes_MoveAI[node])
            transform()->SetPosition(nodes->nodes_MoveAI[node]->position());
    }
    if (twn_Pos) twn_Pos->PlayForward();
    if (obj_3D) obj_3D->SetActive(true);
    if (collider) collider->SetEnabled(true);
}
