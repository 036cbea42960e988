#pragma once

#include "platform/engine/Component.h"

// An energy pickup of the arena: the fighter that takes it throws an
// ultimate next. Placed on roaming nodes by the match set-up.
class Energy : public Component {};
