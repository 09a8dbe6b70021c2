#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/fruits/ByKind.h"
#include "game/fruits/FruitItem.h"
#include "game/level/S_TaskInfo.h"

class BarrierFragileBase;
class BarrierGroup;
class PropItem;
enum class E_PropType;
struct CSVLevel;

/// The rules of a running level: its set-up, its orders, what a tap does, and its end.
class GameCtrl final : public engine::Object {
 public:
  static constexpr int MAX_CUP_NUM = 3;

  static GameCtrl& I() { return engine::Single<GameCtrl>(); }

  // Set-up and orders (GameCtrl.cpp)

  /// Sets a level up. Bad level data is reported, and leaves an empty board without orders.
  void InitGame(int lv);
  /// Empties the board and its services.
  void Reset();
  /// Replaces the orders by those of a text such as "101_12,203_8". Throws Error for a malformed one.
  void GenerateTaskInfo(std::string_view juiceInfo);
  void InitPropData();
  void InitBarrierData();
  /// Barriers come with the theme, so there is nothing left to place.
  void InitAllBarrier() {}
  /// Places and colours the cups, on the table and on the HUD.
  void InitAllCups();
  /// The initial fill: one fruit each physics step.
  engine::Routine InitAllFruits();
  /// Fades the theme root's canvas group out and in again.
  void FadeThemeRoot();

  int GetTaskCount() const { return static_cast<int>(taskInfo.size()); }
  S_TaskInfo GetTaskInfoByIndex(int index) const { return taskInfo.at(index); }
  /// The first order of that kind; all zero when there is none.
  S_TaskInfo GetTaskInfoByTypeId(int typeId) const;
  /// The index of the first order for any kind of that fruit type; -1 when there is none.
  int FindTaskOfType(int type) const;
  bool IsTaskFruit(int typeId) const;
  /// Starts the level end when every order is complete.
  void CheckTaskComplete();
  /// Logs a fault in the data of the level in play, as set-up does: the level, then the cell and its problem.
  void ReportBadData(std::string_view problem) const;
  /// The fruit code in a cell of the level's data; none, once reported, when no fruit has it.
  std::optional<int> ReadFruitCode(std::string_view cell, std::string_view text) const;

  /// The colours of a fruit type's juice, and of its surface in a cup.
  static engine::Color GetColorByType(int type);
  static engine::Color GetColorSurfaceByType(int type);

  // Taps, clearing and refills (GameCtrlClearing.cpp)

  /// Clears the tapped fruit's group, with routines on `host`.
  void HandleClick_fruitItem(engine::Behaviour& host, engine::SceneObject& tapped);
  /// Fires the prop on a board piece or a HUD button; a hand-held one is taken from the stock.
  void HandleClick_propItem(engine::Behaviour& host, engine::SceneObject& tapped);
  /// Marks the fruits dead, bursts them `rate` at a time, and refills the board. Fruits already gone are passed over.
  engine::Routine PutGroupInOrder(FruitList group, int rate);
  engine::Routine GeneratePropByTypeDelay(E_PropType type, engine::Vec3 position, float delay);
  /// Scores the props that a blast caught and fires them in turn. One that leaves the board meanwhile is passed over.
  engine::Routine HandleBombItem(engine::Ref<engine::Behaviour> host, std::vector<engine::Ref<PropItem>> props,
                                 float delay);
  /// Hits each barrier as a bomb does.
  void BarrierFragileHited(const std::vector<engine::Ref<BarrierFragileBase>>& barriers);
  /// Tops the board up with new fruits.
  void CheckGenerateFruitItem();
  /// The size of the last tapped group if it made a combo, else -1.
  int comboIndex() const { return mComboIndex; }

  // Juice and other things that fly (GameCtrlFlights.cpp)

  /// Sends a drop to the cup, where it counts for the order of that index.
  void FruitJuice(engine::Color color, engine::Vec3 start, engine::SceneObject& cup, int taskIndex);
  /// Plays a pooled effect that returns by itself.
  void PlayParticleByBhv(std::string_view poolKey, engine::SceneObject* parent, engine::Vec3 position, float scale = 1);
  /// The length of the straight lines between the points.
  static float CalculateTotalLength(std::span<const engine::Vec3> points);
  /// From `from` to `to` by way of a random point near the middle.
  static std::vector<engine::Vec3> BentPath(engine::Vec3 from, engine::Vec3 to);
  /// Flies a pooled object along the path, calls back and returns it to its pool. Gives the seconds of the flight.
  static float FlyAlong(engine::SceneObject& flier, std::string_view poolKey, const std::vector<engine::Vec3>& path,
                        float speed, engine::Callback<> onArrival);
  /// Throws a pooled circle bomb from a top corner of the screen. Gives the seconds until its blast is due.
  float ActionBomb(engine::SceneObject& bomb, engine::Vec3 aim);

  // The descent of a scrolling theme (GameCtrlDescent.cpp)

  /// Starts to watch the row of a barrier that broke.
  void CheckBarrierGroupOver(engine::SceneObject& barrier);
  /// Each frame: once enough fruits have fallen past the watched row, it breaks and the view moves down.
  void CheckBarrierGroupBrokenInterval();

  // The level end (GameCtrlLevelEnd.cpp)

  /// The banner, then the light trails that turn into bombs.
  engine::Routine GenerateBombsAfterPassLv();
  /// Each frame while `isBombState`: fires the next bomb, clears what is left, or passes the level.
  void CheckPassLv();

  /// The most pieces that the board holds at once.
  int maxItemNum = 55;
  int themeIndex = 1;
  /// Order i belongs to cup i.
  std::vector<S_TaskInfo> taskInfo;
  /// From the last drop until the next set-up; taps and refills have stopped.
  bool isTaskComplete = false;
  /// The level end's volley and clearing are under way.
  bool isBombState = false;
  engine::Ref<BarrierGroup> barrierGroupCur;

 private:
  void LoadLevel(const CSVLevel& row);
  void Burst(FruitItem& fruit, int taskIndex);
  void ReceiveDrop(engine::SceneObject& cup, int taskIndex);
  engine::Routine GenerateFruitItemByInterval(ByKind<S_FruitInfo> drawn);
  void FireNextBomb();
  void ClearWhatIsLeft();
  void PassLevel();

  /// The level that the last set-up was for.
  int mLv = 0;
  int mComboIndex = -1;
  float mBombInterval = 0;
};
