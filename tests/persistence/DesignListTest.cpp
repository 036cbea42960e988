/*
 * Checks that DesignAt points at the list's own element for an index inside it and gives null
 * outside it. Repeated misses at one place must add one log entry, counted through what
 * Debug::Recent returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/DesignList.h"
#include "platform/engine/Debug.h"

namespace {

size_t MissesLogged(const std::string& what) {
    size_t n = 0;
    for (const LogEntry& e : Debug::Recent())
        if (e.message.find("no " + what + " ") == 0) ++n;
    return n;
}

TEST(DesignList, AnIndexOutsideTheListIsNullAndLoggedOncePerPlace) {
    const std::vector<int> list = {10, 20, 30};
    struct Case {
        // Needs 64 bits: cut to 32, 1LL << 40 would become 0 and look like a valid index.
        int64_t index;
        const int* expected;
    } cases[] = {{0, &list[0]}, {2, &list[2]}, {3, nullptr}, {-1, nullptr}, {1LL << 40, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(DesignAt(list, c.index, "probe entry"), c.expected);
    EXPECT_EQ(MissesLogged("probe entry"), 1u) << "three misses at one place log once";

    EXPECT_EQ(DesignAt(list, 7, "other probe entry"), nullptr);
    EXPECT_EQ(MissesLogged("other probe entry"), 1u) << "another place logs its own miss";
}

}  // namespace
