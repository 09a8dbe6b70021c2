/*
 * Gates haptic feedback behind a switch stored in the preferences, and plays timed series of light
 * taps as a coroutine. Creation sets up the haptics and seeds the switch before reading it;
 * destruction releases the haptics. A tap passes two gates: Impact asks the sound service, then
 * Haptic checks the switch.
 */
#include "sdk_bridge/device/VibrationController.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "engine/host/Platform.h"
#include "engine/storage/Preferences.h"
#include "foundation/sound/AudioManager.h"

namespace DaxNative::Vibrations {

using namespace engine;

namespace {

constexpr std::string_view kSwitchKey = "_ctrl_vibrate";
constexpr std::string_view kPhone = "iPhone";
constexpr int kFirstPhoneWithLightTap = 9;

}  // namespace

void VibrationController::Describe(Fields<VibrationController>& fields) {
  // DelayImpact hands the same string to CallLater, so the two names must agree.
  fields.Add("canVibrate", &VibrationController::canVibrate).Method("Impact", &VibrationController::Impact);
}

bool VibrationController::IsSupportLightVibrate() {
  const std::string& model = Single<Platform>().deviceModel;
  if (model.find("iPad") != model.npos) return false;
  if (model.find(kPhone) == model.npos) return true;

  // "iPhone10,3" is cut to "iPhone10" and leaves 10, which passes; "iPhone8,1" leaves 8, which
  // fails. Without digits the generation stays 0 and fails too.
  const std::string number = ReplaceAll(model.substr(0, model.find(',')), kPhone, "");
  const std::string_view digits = Trim(number);
  int generation = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), generation);
  return end == digits.end() && generation >= kFirstPhoneWithLightTap;
}

void VibrationController::OnCreate() {
  Single<Haptics>().Initialize();
  // Seeded only while no value is stored, so a choice made through SetVibrate survives the next
  // launch.
  if (!Prefs().HasKey(kSwitchKey)) Prefs().SetBool(kSwitchKey, IsSupportLightVibrate());
  canVibrate = Prefs().GetInt(kSwitchKey, 1) == 1;
}

void VibrationController::OnDestroy() { Single<Haptics>().Release(); }

void VibrationController::SetVibrate(bool enable) {
  canVibrate = enable;
  Prefs().SetBool(kSwitchKey, enable);
}

void VibrationController::Haptic(HapticKind kind) {
  if (canVibrate) Single<Haptics>().Play(kind);
}

void VibrationController::Impact() {
  if (AudioManager::Instance().canPlayerShake) Haptic(HapticKind::LightImpact);
}

void VibrationController::ImpactSustain(float interval, float duration, float delay) {
  if (interval > 0) StartRoutine(Sustain(interval, duration, delay));  // any other would never use the duration up
}

Routine VibrationController::Sustain(float interval, float duration, float delay) {
  co_await Seconds(delay);
  // With interval 0.3 and duration 1, remaining runs 1, 0.7, 0.4, 0.1: four taps, the last 1.2
  // seconds after the delay.
  for (float remaining = duration; remaining > 0; remaining -= interval) {
    co_await Seconds(interval);
    Impact();
  }
}

}  // namespace DaxNative::Vibrations
