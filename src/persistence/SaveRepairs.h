#pragma once

#include <string>
#include <utility>
#include <vector>

// What loading changed in a stored record: one note per field, "<path>:
// <what was done>", e.g. "listWeapon[2].listColor: 7 colours cut to its 3
// slots". When any note is taken, the stored text is kept aside before the
// record is written back.
struct SaveRepairs {
    std::vector<std::string> notes;

    void Note(std::string path, const std::string& what) {
        notes.push_back(std::move(path) + ": " + what);
    }
    bool empty() const { return notes.empty(); }
};
