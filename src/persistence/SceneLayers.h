#pragma once

// The physics layer of a city's buildings and outer walls: what blocks sight
// and what the see-through check casts against.
inline constexpr int BuildingLayer = 13;
