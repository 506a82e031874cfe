#include "engine/desktop/Spawn.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace engine {

namespace {

// posix_spawn's file actions, freed on every path.
struct FileActions {
    posix_spawn_file_actions_t actions;
    bool ok = posix_spawn_file_actions_init(&actions) == 0;
    ~FileActions() {
        if (ok) posix_spawn_file_actions_destroy(&actions);
    }
};

}  // namespace

bool spawnDetached(const std::vector<std::string>& args, std::function<void(int)> ended) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The program's own chatter (an opener and the browser it starts) stays off our terminal.
    FileActions files;
    if (!files.ok) return false;
    for (int fd : {0, 1, 2})
        if (posix_spawn_file_actions_addopen(&files.actions, fd, "/dev/null",
                                             fd == 0 ? O_RDONLY : O_WRONLY, 0) != 0)
            return false;
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &files.actions, nullptr, argv.data(), environ) != 0)
        return false;
    // Reap the child when it ends so that it leaves no zombie behind.
    std::thread([pid, ended = std::move(ended)] {
        int status = 0;
        const bool reaped = waitpid(pid, &status, 0) == pid;
        if (ended) ended(reaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }).detach();
    return true;
}

}  // namespace engine
