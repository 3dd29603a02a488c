#pragma once
// The error game code throws when an operation must stop halfway (a sprite position outside its
// sheet, a malformed reference). The engine boundary that called the code logs it and goes on.

#include <stdexcept>

namespace pelmora {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelmora
