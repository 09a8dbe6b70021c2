/*
 * Turns each kind of haptic feedback into a rumble of fixed strength and length. Initialize
 * decides where Play leads: a scripted run only records the kinds for TakePlayed, any other run
 * drives a Motor, which stays silent if no device can rumble.
 */
#include "engine/host/Haptics.h"

#include <SDL.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Rumble {
  float strength;
  Uint32 millis;
};

Rumble RumbleOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return {0.2f, 15};
    case HapticKind::Success: return {0.5f, 90};
    case HapticKind::Warning: return {0.7f, 140};
    case HapticKind::Failure: return {1, 220};
    case HapticKind::LightImpact: return {0.3f, 20};
    case HapticKind::MediumImpact: return {0.6f, 40};
    case HapticKind::HeavyImpact: return {1, 80};
  }
  return {};
}

}  // namespace

/// The first of SDL's haptic devices that can rumble, if any can.
class Haptics::Motor {
 public:
  Motor() : isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; isStarted && !device && index < SDL_NumHaptics(); ++index) {
      device.reset(SDL_HapticOpen(index));
      // A device that opens but cannot rumble is closed again, and the loop tries the next.
      if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }
  }
  ~Motor() {
    // Closed by hand, because the member's own destructor would run only after the haptic system
    // has been shut down.
    device.reset();
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(Rumble rumble) {
    if (device) SDL_HapticRumblePlay(device.get(), rumble.strength, rumble.millis);
  }

 private:
  const bool isStarted;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
};

// Defaulted here and not in the header, since unique_ptr needs the complete Motor to delete it.
Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::Initialize() {
  isRecording = Runtime::Current().config().isScripted;
  if (!isRecording && !motor) motor = std::make_unique<Motor>();
}

void Haptics::Play(HapticKind kind) {
  if (motor) motor->Play(RumbleOf(kind));
  if (isRecording) played.push_back(kind);
}

void Haptics::Release() {
  // What was recorded stays, and TakePlayed can still fetch it.
  motor.reset();
  isRecording = false;
}

}  // namespace engine
