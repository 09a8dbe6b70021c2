#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace engine {
class TypeRegistry;
}

/// Stands in for the Java classes outside the program, so that the whole game can be played with no SDK and no money.
namespace sandbox {

void RegisterSandboxTypes(engine::TypeRegistry& types);

/// Whether the plain or full-screen video that the game is asking for now leads to a payout: red packets that it will
/// ask the server for after it, or a withdrawal. Main thread only. The sandbox stands in for the server, and refuses
/// such a video before it plays when the account could not keep what it leads to.
using VideoPayout = std::function<bool()>;

/// Puts the sandbox behind the Java interop and its label on screen: once, after the types are registered and before
/// the first scene. It does nothing when the settings choose a virtual machine. Throws engine::Error for bad settings.
/// Without `isForPayout`, only a red-bag video pays.
void Install(VideoPayout isForPayout = {});

/// The account as the sandbox has saved it.
struct Ledger {
  std::int64_t coins = 0;
  std::int64_t redPacketNumber = 0;
  std::int64_t withdrawnCents = 0;

  bool operator==(const Ledger&) const = default;
};

/// Throws engine::Error when the sandbox is not installed.
Ledger ReadLedger();

/// Calls a method of the latest listener of that interface from the sandbox's thread; the game hears it in the next
/// frame. Throws engine::Error when there is no such listener or method, or the JSON array of arguments does not fit.
void Push(std::string_view interfaceName, std::string_view method, const engine::Json& arguments);

}  // namespace sandbox
