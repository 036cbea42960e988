/*
 * Copies at most maxChars bytes one for one, so a replaced byte keeps its position; the suffix of
 * a cut text comes on top of that limit.
 */
#include "platform/engine/LogExcerpt.h"

std::string LogExcerpt::Of(const std::string& text, size_t maxChars) {
    std::string out;
    size_t kept = text.size() <= maxChars ? text.size() : maxChars;
    out.reserve(kept + 24);
    for (size_t i = 0; i < kept; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7F ? char(c) : '?';
    }
    if (kept < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
