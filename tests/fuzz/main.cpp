// libFuzzer's side of the targets: zefaro-fuzz --target=NAME [libFuzzer's options] [folders of inputs, or inputs]

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support/Mutations.h"
#include "fuzz_support/Target.h"

// libFuzzer's callbacks take no state. It is never destroyed: at exit, the engine's own tables would go before it.
fuzz::Runner* runner = nullptr;

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (const fuzz::Target& target : fuzz::Targets()) {
    if (std::count(*argv, *argv + *argc, fmt::format("--target={}", target.name)) > 0)
      runner = new fuzz::Runner(target);
  }
  if (!runner) {
    fmt::print(stderr, "zefaro-fuzz: --target=NAME must name a folder of tests/fuzz/corpus\n");
    std::exit(2);
  }
  return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  runner->Feed({data, size});
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  engine::RandomSource chance{seed};
  if (chance.Int(0, 4) > 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(data, data + size);
  fuzz::PushNumberToEdge(text, chance);
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}
}
