/*
 * Checks that LogExcerpt::Of turns each byte outside printable ASCII into a question mark and cuts
 * long texts, appending the full byte count.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/LogExcerpt.h"

TEST(LogExcerpt, KeepsPrintableAsciiAndCutsLongTexts) {
    struct Case {
        std::string text, excerpt;
    } cases[] = {
        {"Tue, 01 Oct 2024 10:00:00 GMT", "Tue, 01 Oct 2024 10:00:00 GMT"},
        {"a\r\nError: forged", "a??Error: forged"},
        {"\x1b[2J\x1b]0;t\x07", "?[2J?]0;t?"},
        {"gi\xe1\xbb\x9d\x7f", "gi????"},
        {std::string(64, 'x'), std::string(64, 'x')},
        {std::string(1024 * 1024, 'x'), std::string(64, 'x') + "... (1048576 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogExcerpt::Of(c.text), c.excerpt);
    // The limit of 3 counts the characters kept, not the suffix.
    EXPECT_EQ(LogExcerpt::Of("abcdef", 3), "abc... (6 bytes)");
}
