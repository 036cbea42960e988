#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TestWorld.h"
#include "platform/storage/CacheFolder.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope and puts the old value back.
class EnvValue {
  public:
    EnvValue(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvValue() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The shared picture is opened through a file:// address, so the folder is
// always a full path, made on the way.
TEST(CacheFolder, IsTheXdgCacheFolderWhenItIsAFullPathElseTheHomeCache) {
    TestWorld world;
    const std::string home = world.dataFolder() + "/home";
    const std::string xdg = world.dataFolder() + "/xdg";
    struct Case {
        std::optional<std::string> xdgValue;
        std::string expected;
    };
    const Case cases[] = {
        {xdg, xdg + "/arena"},
        {std::nullopt, home + "/.cache/arena"},
        {"", home + "/.cache/arena"},
        {"relative/cache", home + "/.cache/arena"},
    };
    EnvValue homeValue("HOME", home);
    for (const Case& c : cases) {
        EnvValue xdgValue("XDG_CACHE_HOME", c.xdgValue);
        EXPECT_EQ(CacheFolder::Resolve("arena"), c.expected) << c.xdgValue.value_or("(unset)");
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    }
    EXPECT_FALSE(fs::exists("relative")) << "nothing made under the working folder";
}

}  // namespace
