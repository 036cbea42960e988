#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// Runs a program for a test with its output in a file, never longer than a
// time limit (it is killed past it).
struct ChildProcess {
    struct Result {
        bool timedOut = false;
        int exitCode = -1;   // -1 when killed by a signal
        std::string output;  // stdout and stderr together
    };
    // `env` entries replace or, with an empty value, remove variables.
    static Result Run(const std::vector<std::string>& argv,
                      const std::map<std::string, std::string>& env, double timeoutSeconds);
};

// An Xvfb server on a free display number, stopped with the object.
class Xvfb {
  public:
    // Empty display() when Xvfb is missing or did not start within a few seconds.
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }
    const std::string& problem() const { return problem_; }

  private:
    pid_t pid_ = -1;
    std::string display_, problem_;
};
