// Runs espeak-ng with an argument list (no shell) and reads back what it said.
#include "speech.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

// Launches the synthesiser as a child process, waits for it to exit, then loads the wave file it
// wrote and deletes that file. The child inherits this process's environment unchanged.
extern char** environ;

namespace assetgen {

Samples Speak(const std::string& text, int pitch, int speed, const std::filesystem::path& scratch) {
    const std::string pitchText = std::to_string(pitch);
    const std::string speedText = std::to_string(speed);
    const std::string out = scratch.string();
    std::vector<std::string> args = {"espeak-ng", "-v",      "en-us", "-p", pitchText,
                                     "-s",        speedText, "-w",    out,  text};
    std::vector<char*> argv;
    // The pointers refer to the strings' own buffers, so args must not change before the spawn
    // call returns.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("espeak-ng is not installed (tools/install-deps.sh installs it)");
    int status = 0;
    // The exit code is only meaningful after a normal exit, so a child killed by a signal is
    // caught first.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed to say \"" + text + "\"");
    Samples said = ReadWave(scratch);
    std::error_code ec;
    // The error code overload doesn't throw, so a failed delete can't lose samples already read.
    std::filesystem::remove(scratch, ec);
    return said;
}

}  // namespace assetgen
