/*
 * Shares files through a recording URL opener and checks that an existing file comes out as one
 * encoded address and a refused path opens nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/device/Device.h"
#include "platform/services/ShareSheet.h"

namespace {

struct OpenerProbe {
    std::vector<std::string> opened;
    OpenerProbe() {
        // The opener holds a pointer to this probe, so the destructor must unhook it before the
        // probe is gone.
        Device::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    ~OpenerProbe() { Device::SetUrlOpener(nullptr); }
};

TEST(ShareSheet, HandsAnExistingFileOnAsOneEncodedFileAddress) {
    TestWorld world;
    OpenerProbe probe;
    const std::string file = world.dataFolder() + "/a picture's \"name\"; $(x).png";
    std::ofstream(file) << "png";
    EXPECT_TRUE(ShareSheet::Share(file, "Subject goes here", "", ""));
    ASSERT_EQ(probe.opened.size(), 1u);
    const std::string& url = probe.opened[0];
    EXPECT_EQ(url, Device::FileURL(file));
    EXPECT_EQ(url.rfind("file:///", 0), 0u);
    EXPECT_NE(url.find("a%20picture%27s%20%22name%22%3B%20%24%28x%29.png"), std::string::npos)
        << url;

    // Refused in turn: a file that is not there, a path without a root, and a folder.
    for (const std::string& refused :
         {world.dataFolder() + "/missing.png", std::string("relative.png"), world.dataFolder()})
        EXPECT_FALSE(ShareSheet::Share(refused, "", "", "")) << refused;
    EXPECT_EQ(probe.opened.size(), 1u);
}

}  // namespace
