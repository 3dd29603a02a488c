#pragma once
// Runs a command line through the shell, as a player's terminal would, and keeps what it printed.

#include <string>

namespace pelmora {

struct ProcessResult {
    int exitCode = -1;   // -1 when it did not exit normally
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Single quotes for the shell; a quote inside is closed, escaped and reopened.
std::string Quoted(const std::string& text);
ProcessResult RunCommand(const std::string& command);

}  // namespace pelmora
