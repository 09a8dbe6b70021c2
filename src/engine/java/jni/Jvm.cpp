/*
 * Loads and starts the virtual machine, gives each thread its `JNIEnv`, and keeps the C++
 * listeners that Java can call. The machine is created first, then the interop class is defined in
 * it, whose native methods lead back to `Dispatch` and `ReleaseListener`. Java knows a listener
 * only by the number that `Hold` gave out: `Dispatch` finds it through `Held`, and `Release` drops
 * it. A mutex guards that table, as these calls can come from different threads.
 */
#include "engine/java/jni/Jvm.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/java/jni/JniFrame.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;

// The interop class is built into the program, so the class path need not offer it.
constexpr unsigned char kInteropClass[] = {
#include "Interop.class.inc"
};

JavaVM* CreateMachine(const JvmOptions& options) {
  const std::string path = options.library.empty() ? ZEFARO_JVM_LIBRARY : options.library;
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library) throw JavaError(dlerror());
  // `decltype` uses only the declaration from the header, so the program does not have to link
  // against the library.
  const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
  if (!create) throw JavaError(path + " is not a Java virtual machine");

  // -Xrs leaves the interrupt and termination signals to the program.
  std::vector<std::string> texts{"-Xrs", "-Djava.class.path=" + options.classPath};
  texts.insert(texts.end(), options.arguments.begin(), options.arguments.end());
  std::vector<JavaVMOption> machineOptions;
  // The options point into the strings, so `texts` must be complete by now and outlive the call to
  // `create`; growing it could move them. With "-Xmx64m" as the one extra argument there are three
  // options.
  for (std::string& text : texts) machineOptions.push_back({text.data(), nullptr});
  // The final JNI_FALSE makes the start fail on an option that the machine does not know, instead
  // of ignoring it.
  JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(machineOptions.size()), machineOptions.data(), JNI_FALSE};

  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (const jint status = create(&machine, &env, &arguments); status != JNI_OK) {
    throw JavaError(fmt::format("the Java virtual machine did not start (status {})", status));
  }
  return machine;
}

/// A listener's failure ends here: it must neither unwind through Java's frames nor break the thread that called.
jobject JNICALL Dispatch(JNIEnv*, jclass, jlong listenerId, jstring method, jobjectArray arguments) {
  try {
    // This share keeps the listener alive even if Java releases the id while it runs. The lock is
    // free again by the time of `Invoke`, so a listener may itself pass listeners to Java.
    const auto listener = Jvm::Running().Held(listenerId);
    if (!listener) return nullptr;
    JniFrame frame;
    // The result is boxed inside the frame and carried out by `Return`; a void listener gives
    // null. When something throws, the frame's destructor pops it before the handler below runs.
    return frame.Return(frame.Box(listener->Invoke(frame.Text(method), frame.UnboxAll(arguments))));
  } catch (const std::exception& error) {
    LogError(fmt::format("Java: a listener failed: {}", error.what()));
    return nullptr;
  }
}

void JNICALL ReleaseListener(JNIEnv*, jclass, jlong listenerId) { Jvm::Running().Release(listenerId); }

// The cast drops the function's type, so the compiler cannot check it against `signature`. The
// parameters after `JNIEnv*` and `jclass` have to agree with it: "(J)V" is one `jlong` and no
// result.
template <typename Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
  return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

// The static is set once, even when threads race to get here. A constructor that throws leaves it
// unset, so the next call tries again.
Jvm& Jvm::Start(const JvmOptions& options) {
  // Never destroyed: Java's threads may still call in while the process exits.
  static Jvm& jvm = *new Jvm(options);
  return jvm;
}

Jvm::Jvm(const JvmOptions& options) : machine(CreateMachine(options)) { DefineInterop(Env()); }

void Jvm::DefineInterop(JNIEnv& env) {
  const jclass defined = env.DefineClass("org/zefaro/Interop", nullptr, reinterpret_cast<const jbyte*>(kInteropClass),
                                         sizeof kInteropClass);
  const std::array natives{
      Native("dispatch", "(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", Dispatch),
      Native("release", "(J)V", ReleaseListener),
  };
  if (!defined || env.RegisterNatives(defined, natives.data(), natives.size()) != JNI_OK) {
    // A Java exception may be pending after a failed step; it is cleared because the C++ error
    // takes its place.
    env.ExceptionClear();
    throw JavaError("the Java virtual machine is older than version 11");
  }
  // Frames on every thread use this class, while a local reference is good only on this one. No
  // `JniFrame` is open here to free the local reference, so it is deleted by hand.
  mInterop = static_cast<jclass>(env.NewGlobalRef(defined));
  env.DeleteLocalRef(defined);
}

JNIEnv& Jvm::Env() {
  void* env = nullptr;
  // Succeeds on Java's own threads and on those already attached. Only a thread attached here gets
  // an `attachment`, whose deleter detaches it as the thread ends, so threads that Java started
  // are never detached by this code.
  if (machine->GetEnv(&env, kJniVersion) != JNI_OK) {
    if (machine->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) throw JavaError("cannot attach this thread");
    const auto detach = [](JavaVM* attachedTo) { attachedTo->DetachCurrentThread(); };
    thread_local const std::unique_ptr<JavaVM, decltype(detach)> attachment(machine, detach);
  }
  return *static_cast<JNIEnv*>(env);
}

jlong Jvm::Hold(std::shared_ptr<JavaTarget> listener) {
  const std::scoped_lock lock(mutex);
  // Each call takes a new number, even for a listener that is already held, and numbers are not
  // reused, so a late release cannot hit another listener.
  listeners.emplace(++lastListenerId, std::move(listener));
  return lastListenerId;
}

std::shared_ptr<JavaTarget> Jvm::Held(jlong id) {
  const std::scoped_lock lock(mutex);
  const auto found = listeners.find(id);
  return found == listeners.end() ? nullptr : found->second;
}

// Drops only the table's share of the listener; an id that is not in the table is ignored.
void Jvm::Release(jlong id) {
  const std::scoped_lock lock(mutex);
  listeners.erase(id);
}

}  // namespace engine
