#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Direction.h"

namespace engine {

class ScrollView;

/// Marks an object that a recycling view has made and uses again and again.
class RecycledItem final : public Component {
 public:
  /// The entry that it shows; -1 while it waits to be used.
  int index() const { return mIndex; }

  /// For the provider: set it once the object has had its first-use set-up.
  bool isInitialised = false;

 private:
  friend class RecyclingView;

  int mIndex = -1;
  Ref<SceneObject> source;
};

/// Shows any number of equally sized entries in the ScrollView on its object, with only as many objects as are in
/// sight. It sizes the content along its direction, and asks a provider for each entry that comes into view.
class RecyclingView : public Behaviour {
 public:
  static void Describe(Fields<RecyclingView>& fields);

  int itemCount() const { return count; }
  /// Has every entry in sight provided anew.
  void SetItemCount(int itemCount, bool resetPosition = true);
  void RefreshShownItems() { SetItemCount(count, false); }
  /// Null for an entry that is out of sight.
  RecycledItem* ShownItem(int index) const;

  /// For the provider: an active item, spare or new, of the template with that name, by default the first.
  /// Throws Error for an unknown name.
  RecycledItem& NewItem(std::string_view templateName = {});

  ScrollView& scrollView() const;

 protected:
  void Begin(int itemCount, const Object& owner, std::function<RecycledItem*(int)> provider);

  /// How many entries lie side by side.
  int lanes = 1;

 private:
  void OnCreate() override;
  void OnLateUpdate() override { ShowWhatIsInSight(); }
  void OnScrolled(Vec2 /*position*/) { ShowWhatIsInSight(); }

  Vec2 CellSize() const;
  int lineCount() const { return (count + lanes - 1) / lanes; }
  void SizeContent();
  void ShowWhatIsInSight();
  void RecycleOutside(int from, int to);
  void Show(int index);
  void Place(RecycledItem& item) const;

  std::vector<Ref<SceneObject>> templates;
  Direction direction = Direction::TopToBottom;
  Vec2 itemSize{0};
  Vec2 spacing{0};
  float paddingStart = 0;
  float paddingEnd = 0;

  Ref<const Object> providerOwner;
  std::function<RecycledItem*(int)> provide;
  std::vector<Ref<RecycledItem>> items;
  int count = 0;
  int shownFrom = 0;
  int shownTo = 0;  // one past the last
};

}  // namespace engine
