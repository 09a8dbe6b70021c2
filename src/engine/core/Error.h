#pragma once

#include <stdexcept>

namespace engine {

/// A failure whose message is one line that a person can act on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
