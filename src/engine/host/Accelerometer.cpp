/*
 * Starts SDL's sensor system and opens the first accelerometer that will open, passing over those
 * that fail; the destructor ends only what was started.
 */
#include "engine/host/Accelerometer.h"

#include <SDL.h>

namespace engine {

Accelerometer::Accelerometer() : hasSensors(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
  for (int index = 0; hasSensors && index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) break;
  }
}

Accelerometer::~Accelerometer() {
  if (hasSensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);  // which closes what is open
}

}  // namespace engine
