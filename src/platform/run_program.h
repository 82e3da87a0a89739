// Starting an outside program with an argument list, never through a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts args[0] (a full path, or a name looked up in PATH) with the arguments as given and waits
// for it to end, calling pause between looks so the caller's window keeps answering. Answers the
// program's exit status; -1 (and *error) when it could not be started or did not end normally.
int RunProgram(const std::vector<std::string>& args, const std::function<void()>& pause, std::string* error);
