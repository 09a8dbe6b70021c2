#pragma once

#include <string_view>
#include <vector>

#include "app_support/AppTest.h"
#include "game/fruits/FruitItem.h"
#include "game/props/E_PropType.h"
#include "harness/Bot.h"

/// A logged-in player in the game scene, on a channel without cash features unless `settings` says otherwise.
class GameTest : public AppTest {
 protected:
  static constexpr std::string_view kWhiteChannel = R"({"sandbox": {"channel": "huawei", "isIBU": false}})";
  static constexpr int kApple = 501, kLemon = 301, kMelon = 101;

  /// What a test's own level is made of. Its floor is flat and 10 wide, and nothing falls into it unasked.
  struct Layout {
    std::string_view orders = "501_99";
    /// Objects for the barrier container, as XML; the floor is at y = 0.
    std::string_view barriers{};
    /// The number of fruits that a refill aims at, and their mix.
    int refillTo = 0;
    std::string_view fruits = "101_10";
  };

  explicit GameTest(std::string_view settings = kWhiteChannel) { UseSettings(settings); }

  /// Goes past the loading screen straight to the game scene. Its first windows are still to come.
  void EnterGame();
  /// Starts a level of the table, enters the game first if need be, and waits until its board takes taps.
  void StartLevel(int level);
  /// The same for an empty board of the test's own.
  void StartBoard(const Layout& layout);
  void StartBoard() { StartBoard(Layout{}); }

  /// The world position of a point measured from the middle of the floor.
  static engine::Vec3 OnBoard(float x, float y);
  /// Lays fruits side by side on the floor, the first at `left`.
  FruitList LayRow(int typeId, int count, float left = -4);
  /// Takes a fruit off the board as the game does: it is marked dead first, then handed back.
  static void TakeOff(FruitItem& fruit);
  /// Taps where the piece is, through the pointer.
  void Tap(const engine::Component& piece);

  static int Score();
  static std::vector<E_PropType> PropsOnBoard();
  /// Expects the controllers' records and counts, the pools and the scene to tell the same story.
  static void ExpectBooksToAgree();

  harness::Bot bot;
};
