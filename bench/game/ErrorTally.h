#pragma once
// Counts the error-level log lines by text while it lives, without keeping every line (a long
// soak writes many).

#include <map>
#include <mutex>
#include <string>

namespace pelmora {

class ErrorTally {
public:
    ErrorTally();
    ~ErrorTally();
    ErrorTally(const ErrorTally&) = delete;
    ErrorTally& operator=(const ErrorTally&) = delete;

    std::map<std::string, int> Counts() const;

private:
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
    int sinkId = -1;
};

}  // namespace pelmora
