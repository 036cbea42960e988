/*
 * Builds a random UUID text on the first call of id() and hands out that same string afterwards.
 */
#include "platform/services/ServiceSession.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

std::string NewId() {
    std::random_device entropy;
    uint8_t bytes[16];
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(entropy());
    // The low four bits stay random: 0xab becomes 0x4b, so the third group starts with 4.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
    std::string id;
    char hex[3];
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        id += hex;
    }
    return id;
}

}  // namespace

const std::string& ServiceSession::id() {
    static const std::string id = NewId();
    return id;
}
