#pragma once

#include <string>

// The match scenes ("FormGamePlay_0" to "_2", "FormZombieCity",
// "FormTutorial"), each built from content/scenes/<name>.json: the city, the
// map's nodes, the energy pickups, the player, the screen manager, and the
// long-lived managers (a duplicate of those destroys itself).
struct MatchScene {
    static void Register();
    static void Build(const std::string& sceneName);
    // The managers that live from the first scene on: GameManager and the
    // service fronts. Every scene creates them; later copies destroy
    // themselves.
    static void CreateManagers();
    // Reads every match scene's layout and checks the limits the match rules
    // rely on against the loaded design lists (start groups big enough for
    // the map's fighters, Zombie City's groups and start points). On failure
    // returns false with the file, the field and the rule in `error`.
    static bool CheckLayouts(const std::string& contentDir, std::string& error);
};
