/*
 * Gives each Object a slot in one shared table and a generation number, which Handle::Find
 * compares to tell whether that object still lives. Retiring an object frees its slot for reuse.
 */
#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constinit detail::Slot nullSlot;

struct SlotTable {
  std::vector<detail::Slot> slots{nullSlot};
  std::vector<std::uint32_t> vacant;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

constinit detail::Slot* detail::slots = &nullSlot;

void detail::ThrowNullRef() { throw Error("used a reference that is unset or whose object is gone"); }

Object::Object() {
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growing may have moved the slots, and Find reads through this pointer.
    detail::slots = table.slots.data();
  }
  mHandle.slot = table.vacant.back();
  table.vacant.pop_back();
  detail::Slot& slot = table.slots[mHandle.slot];
  slot.object = this;
  mHandle.generation = slot.generation;
}

Object::~Object() { Retire(); }

std::string Object::Label() const { return QualifiedName(typeid(*this)); }

void Object::Retire() {
  // An object retired early comes here again from its destructor, and its slot must not become
  // vacant twice.
  if (!isAlive()) return;
  // Once generation 0 of a slot is retired, the next occupant gets generation 1, so old handles
  // find null.
  detail::slots[mHandle.slot] = {nullptr, mHandle.generation + 1};
  Table().vacant.push_back(mHandle.slot);
}

std::size_t LiveObjectCount() { return Table().slots.size() - 1 - Table().vacant.size(); }

}  // namespace engine
