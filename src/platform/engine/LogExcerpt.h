#pragma once

#include <cstddef>
#include <string>

// Text from outside (a server's header or reply, a stored value) made safe
// for the log and the terminal: at most `maxChars` characters of printable
// ASCII, every other byte (newlines, escape codes, UTF-8) shown as '?', and
// a cut text ends with "..." and its full length in bytes. A forged log line
// or a terminal escape sequence cannot pass through it.
struct LogExcerpt {
    static constexpr size_t kMaxChars = 64;
    static std::string Of(const std::string& text, size_t maxChars = kMaxChars);
};
