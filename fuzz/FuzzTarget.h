#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry point every fuzz target defines: libFuzzer calls it in the fuzz
// build, ReplayMain.cpp calls it once per corpus file in the test builds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

inline std::string InputText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
