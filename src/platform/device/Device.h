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

    static void OpenURL(const std::string& url);
    // The window backend installs the desktop opener; tests install a probe.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};
