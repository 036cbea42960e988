#pragma once

#include <string>

// A temporary folder of the fuzz process, so that the targets that read
// files read them from a folder of their own and never from a data folder
// of the game. Removed with the object.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Empties the folder.
    void Clear();
    // Writes `text` to `relative` under the folder, creating its folders.
    void Write(const std::string& relative, const std::string& text);

  private:
    std::string path_;
};
