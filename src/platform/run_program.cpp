/*
 * Runs a program by handing its arguments straight to posix_spawnp, then waits for it with waitpid
 * and turns the way it ended into an exit status or -1.
 */
#include "platform/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

int RunProgram(const std::vector<std::string>& args, const std::function<void()>& pause, std::string* error) {
    if (args.empty()) {
        if (error) *error = "no program named";
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp answers the error number itself, so the message is made from started and not
    // from errno.
    const int started = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (started != 0) {
        if (error) *error = args[0] + " could not be started: " + std::strerror(started);
        return -1;
    }
    int status = 0;
    for (;;) {
        // With pause given, WNOHANG answers 0 while the child runs and pause sets the pace of the
        // loop; without it the call blocks.
        const pid_t done = waitpid(child, &status, pause ? WNOHANG : 0);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            if (error) *error = args[0] + ": " + std::strerror(errno);
            return -1;
        }
        if (done == 0 && pause) pause();
    }
    if (!WIFEXITED(status)) {
        if (error) *error = args[0] + " ended abnormally";
        return -1;
    }
    return WEXITSTATUS(status);
}
