#pragma once

class GameObject;
class Transform;

// Reshapes the primitive person of a fighter template into a zombie. Works
// on the rig under `model` (the "Model" node of PrimitiveFighter, in its own
// units: about 1.2 tall) by moving parts and setting the bones' rest pose,
// which the procedural motions then add to. Runs once per built fighter.
struct ZombieLook {
    // Pale green skin, a slouch, the head hung forward and both arms held
    // out in front.
    static void Slouch(Transform& model);
    // On all fours, low and long: the body lies along the facing, the arms
    // become front legs, with ears and a tail.
    static void Dog(Transform& model);
    // A yellow hard hat on the head bone, hidden; the hat of a hat zombie.
    static GameObject* HardHat(Transform& model);
};
