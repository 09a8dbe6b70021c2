/*
 * Answers every request for the Java back end with a `JavaError`.
 */
#include "engine/java/JniBackEnd.h"

namespace engine {

std::unique_ptr<JavaBackEnd> StartJniBackEnd(const JvmOptions&) {
  throw JavaError("this program was built without a JDK");
}

}  // namespace engine
