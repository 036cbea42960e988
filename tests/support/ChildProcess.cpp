/*
 * Runs child processes for tests with fork and exec, either one program to its end or an X server
 * for as long as its object lives. Run prepares the arguments and environment before forking,
 * sends the child's output to a temporary file and reads it back once the child is reaped. The X
 * server reports its display number through a pipe instead. Both rely on one polling wait and fall
 * back to SIGKILL when it runs out.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {
// Changed keys are dropped in the first pass and appended in the second, so a key never appears
// twice. An empty value skips the second step, which removes the variable.
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        if (!changes.count(key)) out.push_back(entry);
    }
    for (auto& [k, v] : changes)
        if (!v.empty()) out.push_back(k + "=" + v);
    return out;
}

// The pointers borrow from `strings`, which must outlive them and stay unmodified. exec needs the
// closing null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// True means the child is reaped and `status` is set, so the pid must not be waited for again.
// After false the caller still has to reap it.
bool WaitFor(pid_t pid, double seconds, int& status) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool Executable(const std::string& name, std::string& path) {
    const char* PATH = std::getenv("PATH");
    std::stringstream dirs(PATH ? PATH : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            path = candidate;
            return true;
        }
    }
    return false;
}
}  // namespace

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& argv,
                                       const std::map<std::string, std::string>& env,
                                       double timeoutSeconds) {
    // The name holds the parent's pid, so calls within one process share the file and must not
    // overlap.
    std::string log = (std::filesystem::temp_directory_path() /
                       ("arena-child-" + std::to_string(getpid()) + ".log"))
                          .string();
    std::vector<std::string> args = argv, envs = Environment(env);
    auto a = Pointers(args), e = Pointers(envs);
    Result r;
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        // execve does no PATH search, so argv[0] has to be a path.
        execve(a[0], a.data(), e.data());
        // _exit skips the exit handlers and stream buffers copied from the parent. A failed exec
        // shows up as exit code 127.
        _exit(127);
    }
    int status = 0;
    if (!WaitFor(pid, timeoutSeconds, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        r.timedOut = true;
    }
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    r.output = text.str();
    std::filesystem::remove(log);
    return r;
}

Xvfb::Xvfb() {
    std::string binary;
    if (!Executable("Xvfb", binary)) {
        problem_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string fd = std::to_string(fds[1]);
        execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24",
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, an Xvfb that dies early ends the poll with end-of-file
    // instead of using up the 10 s.
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    pollfd p{fds[0], POLLIN, 0};
    char buf[32] = {};
    if (poll(&p, 1, 10000) > 0 && read(fds[0], buf, sizeof buf - 1) > 0) {
        display_.push_back(':');
        // "99\n" becomes ":99".
        display_.append(buf, std::strcspn(buf, "\n"));
    } else {
        problem_ = "Xvfb did not start within 10 s";
    }
    close(fds[0]);
}

Xvfb::~Xvfb() {
    // Without this check kill(-1) would signal every process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    if (!WaitFor(pid_, 5, status)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
}
