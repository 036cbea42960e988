#pragma once

#include <string>

// What a look tool plays in: a fresh data folder of its own (removed when it
// goes), the content of the source tree loaded, and the tutorial counted as
// done so that a new save goes straight to the arena.
class LookGame {
  public:
    // `tool` names the tool in an error line.
    LookGame(const char* tool, const std::string& contentPath);
    ~LookGame();
    LookGame(const LookGame&) = delete;
    LookGame& operator=(const LookGame&) = delete;

    // False, with "tool: error" on stderr, when the content did not load.
    bool ok() const { return ok_; }

  private:
    std::string data_;
    bool ok_ = false;
};
