/*
 * Converts between `JavaValue` and Java objects and carries calls across. A call boxes its
 * arguments, goes through `CallStatic` to a static method of the class that `jvm.interop()` gives,
 * and unboxes the answer. `CallStatic` looks for a pending Java exception after each step and
 * throws it as a `JavaError`. Local references die when the frame is popped, so whatever outlives
 * it must be a C++ copy, a global reference or the result of `Return`. A frame belongs to the
 * thread that made it, as its `JNIEnv` does.
 */
#include "engine/java/jni/JniFrame.h"

#include "engine/java/jni/JniTarget.h"
#include "engine/java/jni/Jvm.h"

namespace engine {
namespace {

// Room reserved for each frame, shared by all references made in it, including those for every
// boxed argument.
constexpr jint kLocalReferences = 128;

/// The wrapper class of a primitive kind, and the way in and out of it.
template <typename Raw>
struct Wrapper {
  const char* className;
  const char* valueOfSignature;
  const char* getter;
  const char* getterSignature;
  Raw (JNIEnv::*call)(jobject, jmethodID, ...);
};

// In these overloads only the type of the argument counts; its value is ignored. An int 7 goes in
// through `Integer.valueOf(7)` and comes out through `intValue()`.
constexpr Wrapper<jboolean> WrapperOf(bool) {
  return {"java/lang/Boolean", "(Z)Ljava/lang/Boolean;", "booleanValue", "()Z", &JNIEnv::CallBooleanMethod};
}
constexpr Wrapper<jint> WrapperOf(int) {
  return {"java/lang/Integer", "(I)Ljava/lang/Integer;", "intValue", "()I", &JNIEnv::CallIntMethod};
}
constexpr Wrapper<jlong> WrapperOf(std::int64_t) {
  return {"java/lang/Long", "(J)Ljava/lang/Long;", "longValue", "()J", &JNIEnv::CallLongMethod};
}
constexpr Wrapper<jfloat> WrapperOf(float) {
  return {"java/lang/Float", "(F)Ljava/lang/Float;", "floatValue", "()F", &JNIEnv::CallFloatMethod};
}
constexpr Wrapper<jdouble> WrapperOf(double) {
  return {"java/lang/Double", "(D)Ljava/lang/Double;", "doubleValue", "()D", &JNIEnv::CallDoubleMethod};
}

}  // namespace

JniFrame::JniFrame() : jvm(Jvm::Running()), env(jvm.Env()) {
  // A failed push leaves a Java exception pending, which is thrown from here. The destructor does
  // not run after that, so no frame is popped that was never pushed.
  if (env.PushLocalFrame(kLocalReferences) != JNI_OK) ThrowPending();
}

JniFrame::~JniFrame() {
  if (!ended) env.PopLocalFrame(nullptr);
}

// Popping frees the frame's references and gives `result` a new one in the frame below. `ended`
// keeps the destructor from popping again, which would take a frame that belongs to someone else.
// No other reference made in this frame may be used afterwards.
jobject JniFrame::Return(jobject result) {
  ended = true;
  return env.PopLocalFrame(result);
}

void JniFrame::ThrowPending() {
  const jthrowable thrown = env.ExceptionOccurred();
  if (!thrown) return;
  // Cleared first, because `Text` calls into Java, which is not allowed while an exception is
  // pending.
  env.ExceptionClear();
  throw JavaError(Text(thrown));
}

template <typename... Args>
jobject JniFrame::CallStatic(jclass owner, const char* method, const char* signature, Args... arguments) {
  // An unknown name or signature gives a null id and a pending exception, so the check has to come
  // before the id is used.
  const jmethodID id = env.GetStaticMethodID(owner, method, signature);
  ThrowPending();
  const jobject result = env.CallStaticObjectMethod(owner, id, arguments...);
  ThrowPending();
  return result;
}

jobject JniFrame::FindClass(std::string_view name) {
  return CallStatic(jvm.interop(), "findClass", "(Ljava/lang/String;)Ljava/lang/Class;", BoxText(name));
}

std::string JniFrame::ClassName(jobject target) {
  return Text(CallStatic(jvm.interop(), "className", "(Ljava/lang/Object;)Ljava/lang/String;", target));
}

// All arguments travel in one `Object[]`, with primitives in their wrapper classes: (3, "a")
// becomes an Integer and a String, and a void value becomes a null element.
JavaValue JniFrame::Call(jobject target, std::string_view method, std::span<const JavaValue> arguments) {
  const jsize count = static_cast<jsize>(arguments.size());
  const jobjectArray boxed = env.NewObjectArray(count, env.FindClass("java/lang/Object"), nullptr);
  ThrowPending();
  for (jsize i = 0; i < count; ++i) env.SetObjectArrayElement(boxed, i, Box(arguments[i]));
  return Unbox(CallStatic(jvm.interop(), "call",
                          "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", target,
                          BoxText(method), boxed));
}

JavaValue JniFrame::ReadField(jobject target, std::string_view field) {
  return Unbox(CallStatic(jvm.interop(), "readField", "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;",
                          target, BoxText(field)));
}

template <typename Primitive>
jobject JniFrame::BoxPrimitive(Primitive value) {
  const auto wrapper = WrapperOf(value);
  return CallStatic(env.FindClass(wrapper.className), "valueOf", wrapper.valueOfSignature, value);
}

jobject JniFrame::BoxText(std::string_view text) {
  const jsize size = static_cast<jsize>(text.size());
  // The text crosses as raw bytes with a length. `NewStringUTF` would need a terminating zero,
  // which a `string_view` need not have, and JNI's modified form of UTF-8.
  const jbyteArray bytes = env.NewByteArray(size);
  ThrowPending();
  env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  return CallStatic(jvm.interop(), "text", "([B)Ljava/lang/String;", bytes);
}

jobject JniFrame::BoxObject(const JavaObject& object) {
  if (!object) return nullptr;
  if (const auto* inJava = dynamic_cast<const JniTarget*>(object.target().get())) {
    // The new local reference is freed with this frame or passed on by `Return`, while the target
    // keeps its global one.
    return env.NewLocalRef(inJava->reference());
  }
  // A target written in C++ stays behind in the table of `Jvm`, and Java gets an object made from
  // its id. The interface is looked up first, so that an unknown one throws before anything is
  // held.
  const jobject interface = FindClass(object.className());
  return CallStatic(jvm.interop(), "newListener", "(Ljava/lang/Class;J)Ljava/lang/Object;", interface,
                    jvm.Hold(object.target()));
}

jobject JniFrame::Box(const JavaValue& value) {
  return std::visit(
      [this]<typename Kind>([[maybe_unused]] const Kind& held) -> jobject {
        if constexpr (std::is_same_v<Kind, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<Kind, std::string>) {
          return BoxText(held);
        } else if constexpr (std::is_same_v<Kind, JavaObject>) {
          return BoxObject(held);
        } else {
          return BoxPrimitive(held);
        }
      },
      value);
}

template <typename Primitive>
bool JniFrame::UnboxPrimitive(jobject value, JavaValue& result) {
  const auto wrapper = WrapperOf(Primitive{});
  const jclass type = env.FindClass(wrapper.className);
  if (!env.IsInstanceOf(value, type)) return false;
  const jmethodID getter = env.GetMethodID(type, wrapper.getter, wrapper.getterSignature);
  // The cast selects the alternative of `JavaValue`: a `jboolean` is an unsigned char and would
  // not be stored as a bool without it.
  result = static_cast<Primitive>((env.*wrapper.call)(value, getter));
  ThrowPending();
  return true;
}

JavaValue JniFrame::Unbox(jobject value) {
  JavaValue result;
  // `result` is assigned only when the wrapper class matches, and `||` stops there; for null it
  // stays void. An Integer never passes for a Long, and a wrapper without a kind of its own, such
  // as Short, ends up as an object below.
  if (!value || UnboxPrimitive<bool>(value, result) || UnboxPrimitive<int>(value, result) ||
      UnboxPrimitive<std::int64_t>(value, result) || UnboxPrimitive<float>(value, result) ||
      UnboxPrimitive<double>(value, result)) {
    return result;
  }
  if (env.IsInstanceOf(value, env.FindClass("java/lang/String"))) return Text(value);
  // `JniTarget` takes a global reference of its own, so the object remains usable after this frame
  // is gone.
  return JavaObject(std::make_shared<JniTarget>(value));
}

std::vector<JavaValue> JniFrame::UnboxAll(jobjectArray values) {
  std::vector<JavaValue> unboxed;
  for (jsize i = 0, count = env.GetArrayLength(values); i < count; ++i) {
    unboxed.push_back(Unbox(env.GetObjectArrayElement(values, i)));
  }
  return unboxed;
}

// Accepts any object, not only a String, which lets `ThrowPending` use it on a throwable. The
// bytes are copied by their length, so a zero byte does not cut the text short.
std::string JniFrame::Text(jobject value) {
  const auto bytes = static_cast<jbyteArray>(CallStatic(jvm.interop(), "bytes", "(Ljava/lang/Object;)[B", value));
  std::string text(env.GetArrayLength(bytes), '\0');
  env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
  return text;
}

}  // namespace engine
