/*
 * Runs each test's engine on a temporary folder, in fixed frames. The constructor fills `config`,
 * SetUp starts the first runtime from it, and Restart replaces that runtime while the folder, and
 * so the profile, stays. Step and Wait advance whichever runtime is current.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/assets/Markup.h"
#include "engine/assets/TreeBuilder.h"

using namespace engine;

namespace {

constexpr std::int64_t kMondayMorning = 1'767'607'200'000;  // 2026-01-05 10:00 UTC

}  // namespace

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "zefaro-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so `pattern` must be a mutable buffer.
  if (!mkdtemp(pattern.data())) throw Error("cannot make " + pattern);
  mPath = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

EngineTest::EngineTest() {
  config.resourceDirs.insert(config.resourceDirs.begin(), folder.path() / "data");
  config.profileDir = folder.path() / "profile";
  config.startUtcMillis = kMondayMorning;
  config.isScripted = true;
}

void EngineTest::SetUp() { Restart(); }

void EngineTest::TearDown() { Stop(); }

void EngineTest::Stop() {
  if (!runtime) return;
  // The faults are kept in the runtime's log, so they must be taken before the reset.
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  runtime.reset();
}

void EngineTest::Restart() {
  Stop();
  runtime = std::make_unique<Runtime>(config);
  RegisterEngineTypes(Single<TypeRegistry>());
  Register(Single<TypeRegistry>());
}

void EngineTest::Step(int frames) {
  while (frames-- > 0) runtime->RunFrame(1 / 60.0);
}

// Rounds, since truncation could lose a frame to float error: 0.5 s is 30 frames, and 0.005 s is
// none.
void EngineTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

SceneObject& EngineTest::Build(std::string_view xml, SceneObject* parent) {
  SceneObject& root = BuildTree(ParseMarkup(xml, "test.xml"));
  if (parent) {
    root.SetParent(parent, Keep::Local);
  } else {
    Single<World>().Wake({&root});
  }
  return root;
}

SceneObject& EngineTest::Find(std::string_view path) {
  SceneObject* found = Single<World>().Find(path);
  if (!found) throw Error("no active object at " + std::string(path));
  return *found;
}

void EngineTest::WriteResource(std::string_view path, std::string_view content) {
  // `path` must be relative, as an absolute one would replace the folder in this join.
  const std::filesystem::path file = folder.path() / "data" / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}
