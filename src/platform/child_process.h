// A program the game talks to line by line over its standard input and output: started from an
// argument list, never through a shell, and never able to stop the game by going quiet or dying.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// Splits a command the way a player types it: words apart at spaces, a quoted part ('…' or "…")
// kept whole. Nothing else is special: no variables, no wildcards, no redirections.
std::vector<std::string> SplitCommandWords(std::string_view command);

class ChildProcess {
public:
    enum class Read { Line, Timeout, Closed };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // args[0] is a path or a name looked up in PATH. Its standard error stays the game's own.
    bool Start(const std::vector<std::string>& args, std::string* error);
    bool Running() const { return m_pid > 0; }
    // False when the program has gone (its end of the connection is closed).
    bool WriteLine(std::string_view line);
    // The next line the program wrote, without its line end. A line longer than the limit is
    // cut there; its rest is read and thrown away.
    Read ReadLine(int timeoutMs, std::string& line);
    // Tells the program its input has ended, gives it a moment to go, then ends it.
    void Stop();

    static constexpr size_t kLongestLine = 4096;

private:
    pid_t m_pid = -1;
    int m_socket = -1;
    std::string m_buffer;
};
