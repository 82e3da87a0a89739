/*
 * Runs a helper program and exchanges text lines with it over one end of a socket pair. Start ends
 * an earlier child, spawns the new one and keeps the near end in m_socket. WriteLine and ReadLine
 * work on that socket, and m_buffer holds received bytes not yet handed out, across calls. Stop
 * closes the socket, reaps the child and resets both handles to -1, so it can be called
 * repeatedly, as Start and the destructor do.
 */
#include "platform/child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

std::vector<std::string> SplitCommandWords(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so "" yields an empty argument while a run of spaces
    // yields none: prog 'a b'c "" gives prog, a bc and an empty word.
    bool inWord = false;
    char quote = 0;
    for (char c : command) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::vector<std::string>& args, std::string* error) {
    Stop();
    if (args.empty()) {
        if (error) *error = "no program named";
        return false;
    }
    // One connection serves as the program's input and output; writing to it once the program
    // has gone answers an error instead of a signal that would end the game.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        if (error) *error = std::string("cannot connect to a program: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Copies made by dup2 lack the close-on-exec flag, so the program keeps just its input and
    // output; both original ends close when it starts.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    // posix_spawnp returns the error number itself, hence strerror(started) and not errno.
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the game kept the far end open too, ReadLine would never see the connection close.
    close(ends[1]);
    if (started != 0) {
        close(ends[0]);
        if (error) *error = "cannot start " + args[0] + ": " + std::strerror(started);
        return false;
    }
    m_pid = child;
    m_socket = ends[0];
    m_buffer.clear();
    return true;
}

bool ChildProcess::WriteLine(std::string_view line) {
    if (m_socket < 0) return false;
    std::string text(line);
    text += '\n';
    size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, so the loop resumes after the bytes already sent.
        const ssize_t n = send(m_socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

ChildProcess::Read ChildProcess::ReadLine(int timeoutMs, std::string& line) {
    line.clear();
    if (m_socket < 0) return Read::Closed;
    // One deadline covers the whole call, so a program that trickles bytes cannot extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool discarding = false;
    for (;;) {
        const size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            if (!discarding) line = m_buffer.substr(0, std::min(end, kLongestLine));
            m_buffer.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return Read::Line;
        }
        if (m_buffer.size() > kLongestLine) {
            // The first 4096 characters become the answer; later chunks are dropped until a line
            // end turns up, which keeps the buffer bounded.
            if (!discarding) line = m_buffer.substr(0, kLongestLine);
            discarding = true;
            m_buffer.clear();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Read::Timeout;
        pollfd watch{m_socket, POLLIN, 0};
        const int ready = poll(&watch, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready == 0 ? Read::Timeout : Read::Closed;
        char chunk[1024];
        const ssize_t n = recv(m_socket, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Read::Closed;
        m_buffer.append(chunk, size_t(n));
    }
}

void ChildProcess::Stop() {
    if (m_socket >= 0) {
        shutdown(m_socket, SHUT_WR);
        close(m_socket);
        m_socket = -1;
    }
    if (m_pid <= 0) return;
    // A well-behaved program ends when its input does; one that does not is ended.
    for (int i = 0; i < 50; ++i) {
        // Polls 50 times, 4 ms apart, so a stubborn program holds the game for about 200 ms.
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    kill(m_pid, SIGKILL);
    // A killed child still has to be reaped, or it stays as a zombie.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
