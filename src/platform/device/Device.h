#pragma once

#include <functional>
#include <string>

#include "platform/device/RuntimePlatform.h"

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// What the game asks of the device.
struct Device {
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();

    // Generated once and kept in the data folder as `device_id`.
    static const std::string& uniqueIdentifier();
    static void LoadIdentity(const std::string& dataFolder);

    static const std::string& appVersion();
    static const std::string& appIdentifier();

    static NetworkReachability reachability();
    static void SetReachability(NetworkReachability r);

    // Logged: a desktop has nothing to vibrate.
    static void Vibrate(int milliseconds);

    // Only https, market and itms-apps addresses of printable characters
    // without spaces or quotes are opened; anything else is refused (false)
    // and logged. The opener receives the address as one argument and never
    // runs it through a shell.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);
    // Opens an existing regular file, given by its absolute path, with the
    // desktop's default program: the opener receives a file:// address with
    // every byte outside letters, digits and "/-._~" percent-encoded, so it
    // is one printable word. Anything else is refused (false) and logged.
    static bool OpenFile(const std::string& absolutePath);
    static std::string FileURL(const std::string& absolutePath);
    // The window backend may install the desktop opener; tests install a probe.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};
