/*
 * Puts in-process classes in place of the SDK's Java ones and ties them to a screen, a server with
 * its worker, and the frame's phases. Install builds and connects everything; ReadLedger and Push
 * then reach the same server through the one Installation in the runtime. Requests gather during a
 * frame and go to the worker in the Storage phase, where failed saves are also retried.
 */
#include "sandbox/Sandbox.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/java/Java.h"
#include "engine/java/JavaBackEnd.h"
#include "engine/reflect/TypeRegistry.h"
#include "sandbox/screen/SandboxScreen.h"
#include "sandbox/sdk/HostClasses.h"
#include "sandbox/sdk/MoneyAdsManager.h"
#include "sandbox/sdk/QorMediation.h"

namespace sandbox {

using namespace engine;

namespace {

/// Frames between two tries to save an account that could not be saved, about a second.
constexpr int kFramesBetweenRetries = 60;

/// Hands each frame's requests to the server's thread when the frame ends.
struct Installation : Object {
  std::shared_ptr<MoneyAdsManager> sdk;
  int framesUntilRetry = kFramesBetweenRetries;

  /// A scripted run waits for the answers, so that they always arrive in the very next frame.
  void ReleaseRequests() {
    Server& server = sdk->server();
    // The count falls only in frames where saving fails, so starting from 60 the first retry comes
    // in the 60th of them.
    if (server.isSaveFailing() && --framesUntilRetry <= 0) {
      framesUntilRetry = kFramesBetweenRetries;
      server.RetrySaving();
    }
    Worker& worker = server.worker();
    worker.Release();
    // Comes after Release, so that the wait covers the requests just handed over.
    if (Runtime::Current().config().isScripted) worker.WaitUntilIdle();
  }
};

Installation& Installed() {
  // Only looks the object up and makes none, so using the sandbox before Install ends in the error
  // below.
  Installation* installation = Runtime::Current().Find<Installation>();
  if (!installation) throw Error("the sandbox is not in use");
  return *installation;
}

SandboxScreen& ShowScreen() {
  const SceneObject* layout = LoadTemplate("sandbox/Screen");
  if (!layout) throw Error("cannot load the template sandbox/Screen");
  SceneObject& root = layout->Clone();
  root.setName(layout->name());
  // The callbacks joined in Install hold a plain reference to the screen, so it has to outlive a
  // change of scene.
  root.KeepAcrossScenes();
  return *root.Get<SandboxScreen>();
}

/// Reads JSON into a value of the kind that `parameter` already holds.
void ReadArgument(JavaValue& parameter, const Json& json) {
  // The kind that the parameter holds now picks the codec: one that holds an int refuses the JSON
  // text "abc". Kinds that are neither arithmetic nor a string give false, which ends in the same
  // error.
  const auto read = [&]<class Kind>([[maybe_unused]] Kind& value) {
    if constexpr (std::is_arithmetic_v<Kind> || std::is_same_v<Kind, std::string>) {
      return ReadValue(CodecOf<Kind>(), &value, json);
    } else {
      return false;
    }
  };
  if (!std::visit(read, parameter)) throw Error(fmt::format("{} is no {}", WriteJson(json), JavaKindName(parameter)));
}

}  // namespace

void RegisterSandboxTypes(TypeRegistry& types) { types.Add<SandboxScreen>(); }

void Install(VideoPayout isForPayout) {
  InProcessBackEnd* classes = Single<Java>().inProcess();
  // Without the in-process back end there is nowhere to add the classes, so no Installation is
  // made either.
  if (!classes) return;
  SandboxSettings settings = SandboxSettings::Read();
  SandboxScreen& screen = ShowScreen();
  // Has to read the settings before the next line moves them away.
  const auto mediation = std::make_shared<QorMediation>(settings);
  const auto sdk = std::make_shared<MoneyAdsManager>(std::move(settings), screen, std::move(isForPayout));
  classes->Add(MakeSdkClass(sdk));
  classes->Add(MakeAnalyticsClass());
  classes->Add(mediation);
  classes->Add(MakePlayerClass(sdk, screen));

  Installation& installation = Single<Installation>();
  installation.sdk = sdk;
  // The screen gets a weak pointer, so its callbacks do not keep the SDK alive; once that is gone
  // they answer false.
  const auto ofAccount = [sdk = std::weak_ptr(sdk)](bool (Server::*fact)() const) {
    return [sdk, fact] {
      const auto alive = sdk.lock();
      return alive && (alive->server().*fact)();
    };
  };
  screen.FollowAccount(ofAccount(&Server::isSaveFailing), ofAccount(&Server::isSaveLost));
  const auto showVideo = [&screen, &worker = sdk->server().worker(), mediation] {
    mediation->ShowWaitingVideo(screen, worker);
  };
  Runtime::Current().Join(Phase::FrameStart, {&screen, showVideo});
  Runtime::Current().Join(Phase::Storage, {&installation, &Installation::ReleaseRequests});
}

Ledger ReadLedger() {
  const Account account = Installed().sdk->server().Current();
  return {account.coins, account.redPackets, account.withdrawnCents()};
}

void Push(std::string_view interfaceName, std::string_view method, const Json& arguments) {
  Server& server = Installed().sdk->server();
  const auto listener = std::dynamic_pointer_cast<JavaProxy>(server.Listener(interfaceName).target());
  if (!listener) throw Error(fmt::format("the sandbox was given no listener for {}", interfaceName));
  // The method's own parameters serve as a mould: they set how many arguments are needed and of
  // which kind each must be.
  std::vector<JavaValue> values = listener->ParametersOf(method);
  if (!arguments.is_array() || arguments.size() != values.size()) {
    throw Error(fmt::format("{} takes an array of {} arguments", method, values.size()));
  }
  for (std::size_t i = 0; i < values.size(); ++i) ReadArgument(values[i], arguments[i]);
  // The worker may run this after the caller's text is gone, so the name is copied out of its
  // view, and the shared pointer keeps the listener alive.
  server.worker().Post([listener, method = std::string(method), values] { listener->Invoke(method, values); });
  // Does not wait for the end of the frame; in a scripted run the listener has been called by the
  // time this returns.
  Installed().ReleaseRequests();
}

}  // namespace sandbox
