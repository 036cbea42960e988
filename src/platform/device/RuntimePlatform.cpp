/*
 * Converts platforms to names and back through one table, so ToString and ParsePlatform agree on
 * the spelling.
 */
#include "platform/device/RuntimePlatform.h"

#include <array>
#include <utility>

namespace {
// A new enumerator needs a row here and a larger array size; without the row ToString gives "?"
// and ParsePlatform does not know its name.
constexpr std::array<std::pair<RuntimePlatform, const char*>, 8> kNames{{
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
}};
}  // namespace

const char* ToString(RuntimePlatform platform) {
    for (auto& [p, name] : kNames)
        if (p == platform) return name;
    return "?";
}

std::optional<RuntimePlatform> ParsePlatform(const std::string& text) {
    // Short forms come first and are case-sensitive; "editor" and "desktop" pick the Linux
    // variants.
    if (text == "android") return RuntimePlatform::Android;
    if (text == "ios") return RuntimePlatform::IPhonePlayer;
    if (text == "editor") return RuntimePlatform::LinuxEditor;
    if (text == "desktop") return RuntimePlatform::LinuxPlayer;
    for (auto& [p, name] : kNames)
        if (text == name) return p;
    return std::nullopt;
}
