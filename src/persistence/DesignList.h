#pragma once

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <utility>
#include <vector>

// Reads one entry of a design list (or of a save list indexed like one).
// An index outside the list gives null, and the first miss at each call site
// is logged with `what` and the place, so that a bad index in content or a
// save shows once instead of throwing into the frame or logging every frame.
namespace DesignList {
void LogMissOnce(const char* what, int64_t index, size_t size, const std::source_location& where);
}

template <class T>
const T* DesignAt(const std::vector<T>& list, int64_t index, const char* what,
                  std::source_location where = std::source_location::current()) {
    if (index >= 0 && static_cast<uint64_t>(index) < list.size())
        return &list[static_cast<size_t>(index)];
    DesignList::LogMissOnce(what, index, list.size(), where);
    return nullptr;
}

template <class T>
T* DesignAt(std::vector<T>& list, int64_t index, const char* what,
            std::source_location where = std::source_location::current()) {
    return const_cast<T*>(DesignAt(std::as_const(list), index, what, where));
}
