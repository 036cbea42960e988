#pragma once

#include <optional>
#include <string>

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    OSXPlayer,
    OSXEditor,
    WindowsPlayer,
    WindowsEditor,
    LinuxPlayer,
    LinuxEditor,
};

const char* ToString(RuntimePlatform platform);
// Accepts the enum names and the short forms android, ios, editor, desktop.
std::optional<RuntimePlatform> ParsePlatform(const std::string& text);
