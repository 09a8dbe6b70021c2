/*
 * Gives the scene tests a behaviour that records what happens to it. Each hook of a Probe adds a
 * line such as "a start" to the Diary, and a test takes the lines out through ProbeTest and
 * compares them in order. Its described fields and methods are those that scene text, messages and
 * events reach by name.
 */
#pragma once

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine {

/// What the probes of a runtime have been through.
struct Diary {
  std::vector<std::string> entries;
};

struct ProbeStep {
  // Jump is the second enumerator but has the value 5, so a mix-up of position and value would
  // show.
  enum class Kind { Walk, Jump = 5 };

  static void Describe(Fields<ProbeStep>& fields) {
    fields.Add("kind", &ProbeStep::kind).Add("target", &ProbeStep::target);
  }

  Kind kind = Kind::Walk;
  Ref<SceneObject> target;
};

/// Writes its hooks into the diary, and has a field of every kind.
class Probe : public Behaviour {
 public:
  static void Describe(Fields<Probe>& fields) {
    fields.Add("number", &Probe::number).Add("tint", &Probe::tint).Add("peer", &Probe::peer);
    fields.Add("others", &Probe::others).Add("steps", &Probe::steps).Add("onFire", &Probe::onFire);
    fields.Method("Count", &Probe::Count).Method("Set", &Probe::Set).Method("Remove", &Probe::Remove);
  }

  void Count() { ++number; }
  void Set(int value) { number = value; }
  // The victim goes at once, even if it is this probe's own object or a parent of it.
  void Remove(SceneObject& victim) { victim.DestroyNow(); }
  void Note(const std::string& what) { Single<Diary>().entries.push_back(object().name() + " " + what); }

  int number = 0;
  Color tint;
  Ref<Probe> peer;
  std::vector<Ref<SceneObject>> others;
  std::vector<ProbeStep> steps;
  Event<int> onFire;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class EarlyProbe final : public Probe {
 public:
  // The negative start order puts its hooks ahead of a plain Probe's, wherever it stands in the
  // tree.
  static void Describe(Fields<EarlyProbe>& fields) { fields.Inherit<Probe>().StartOrder(-100); }
};

class ProbeTest : public EngineTest {
 protected:
  void Register(TypeRegistry& types) override { types.Add<Probe, EarlyProbe>(); }
  // There must be a Probe at the path, as the result of Get is dereferenced unchecked.
  Probe& ProbeOn(std::string_view path) { return *Find(path).Get<Probe>(); }
  Probe& NewProbe() { return SceneObject::Create("probe").Add<Probe>(); }
  // Taking empties the diary, so each expectation covers just what happened since the one before.
  static std::vector<std::string> TakeDiary() { return std::exchange(Single<Diary>().entries, {}); }
};

}  // namespace engine
