/*
 * Changes the process's environment for a scope and puts the former values back at its end.
 * Variables that were unset before are unset again.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Sets environment variables, or takes them away with nothing, while it lasts.
class Environment {
 public:
  using Variables = std::map<std::string, std::optional<std::string>>;

  explicit Environment(const Variables& changes) {
    for (const auto& [name, value] : changes) {
      const char* old = std::getenv(name.c_str());
      // Copied before Set runs, since setenv may change the string that getenv points to.
      saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(name, value);
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    for (const auto& [name, value] : saved) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

  Variables saved;
};
