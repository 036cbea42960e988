#pragma once

#include "persistence/Property.h"

// The Zombie City upgrade value of `property` at the level the save holds,
// or 0 when content or the save has no such entry (logged once).
float UpgradeValue(Property property);
