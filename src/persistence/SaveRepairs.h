#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What loading changed in a stored record: one note per field, "<path>:
// <what was done>", e.g. "listWeapon[2].listColor: 7 colours for its 3
// colour slots; the extra ones dropped". When any change is counted, the
// stored text is kept aside before the record is written back.
struct SaveRepairs {
    // [Limit: notes keeps the first MaxNotes; `count` counts them all]
    static constexpr size_t MaxNotes = 100;

    std::vector<std::string> notes;
    size_t count = 0;

    void Note(std::string path, const std::string& what) {
        if (++count <= MaxNotes) notes.push_back(std::move(path) + ": " + what);
    }
    bool empty() const { return count == 0; }
};
