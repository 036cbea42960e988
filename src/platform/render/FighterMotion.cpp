/*
 * Gives each motion a fixed name; the strings are literals, so callers must not free them.
 */
#include "platform/render/FighterMotion.h"

const char* ToString(FighterMotion motion) {
    switch (motion) {
        case FighterMotion::Idle:
            return "Idle";
        case FighterMotion::Run:
            return "Run";
        case FighterMotion::Walk:
            return "Walk";
        case FighterMotion::Throw:
            return "Throw";
        case FighterMotion::UltimateThrow:
            return "UltimateThrow";
        case FighterMotion::Dance:
            return "Dance";
        case FighterMotion::Dead:
            return "Dead";
        case FighterMotion::Win:
            return "Win";
        case FighterMotion::Bite:
            return "Bite";
    }
    // Reached by a value outside the enumerators; having no default lets compilers warn about a
    // missing case.
    return "?";
}
