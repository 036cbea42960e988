#pragma once

class GameObject;
class PlayerController;
class Transform;

// The fighter templates "Char_Leader", "Char_Zombie" and "Char_Zombie_Dog",
// and the player's fighter that every match scene carries. A fighter is a
// root with its rules and hit collider, a turning part holding its model
// and weapon, and the markers and effects the rules switch.
struct FighterTemplates {
    static void Register();
    // The player's fighter (tag "Player") under `parent`.
    static PlayerController* CreatePlayer(Transform* parent);
};
