/*
 * Turns an exception or a failed write of the table into exit code 1.
 */
#include <exception>
#include <iostream>

#include "levels/Generator.h"

/// Prints the level table.
int main() try {
  std::cout << levels::MakeLevelTable() << std::flush;
  return std::cout ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
