/*
 * Runs a shell command to its end, taking its output through a pipe and its errors through a
 * temporary file, so a full error stream cannot block the child while the pipe is read.
 */
#include "tests/support/ProcessRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelmora {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // The text it's becomes 'it'\''s'.
    for (const char character : text) quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

ProcessResult RunCommand(const std::string& command) {
    static std::atomic<int> runs{0};
    // The process id keeps parallel test processes apart, the counter keeps calls within one
    // process apart.
    const std::filesystem::path errorsFile =
        std::filesystem::temp_directory_path() /
        ("pelmora-run-" + std::to_string(::getpid()) + "-" + std::to_string(runs++) + ".stderr");
    ProcessResult result;
    // The parentheses make the redirection cover a whole list such as a; b.
    std::FILE* pipe = popen(("(" + command + ") 2>" + Quoted(errorsFile.string())).c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    {
        std::ifstream errors(errorsFile, std::ios::binary);
        std::ostringstream text;
        text << errors.rdbuf();
        result.errors = text.str();
    }
    std::error_code ignored;
    std::filesystem::remove(errorsFile, ignored);
    return result;
}

}  // namespace pelmora
