#pragma once
// A call into the host that did not go through; callers log it and carry on.

#include <stdexcept>
#include <string>

namespace pelmora {

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace pelmora
