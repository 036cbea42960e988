#pragma once

class Engine;

// Adds the frame systems that every run needs whatever the backend (physics,
// navigation, UI, audio), in their frame order. The backend itself (headless
// or window) is added by the caller first, since it reads input.
void InstallPlatformSystems(Engine& engine);
