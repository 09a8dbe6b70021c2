/*
 * Opens windows through UIManager on a small canvas and taps them with a scripted finger. Host
 * builds the canvas and the manager from markup, OpenWindow makes a Shop from its template, and
 * the Shop wires its own buttons and toggles on creation and notes what it hears. The tests
 * compare those notes, the faults taken from the fixture and the open state of the windows.
 */
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/FoundationTest.h"
#include "foundation/windows/UIManager.h"

using namespace engine;
using namespace testing;

namespace {

struct Shop final : Behaviour {
  static void Describe(Fields<Shop>& fields) {
    // The handlers are registered by name because the listeners look them up by name, as the fault
    // naming OnBtnClick shows for an object without one.
    fields.Method("OnBtnClick", &Shop::OnBtnClick).Method("OnToggle", &Shop::OnToggle);
  }

  void OnCreate() override {
    // Recorded during creation, since the rectangle changes afterwards: here it has the screen's
    // size, later the window fills the safe area.
    sizeAtStart = transform().size();
    UIManager::Instance()->AddBtnListener(object());
    UIManager::Instance()->AddToggleListener(object());
  }
  void OnBtnClick(SceneObject& button) { heard.push_back(button.name()); }
  void OnToggle(Toggle& toggle) { heard.push_back(toggle.isOn() ? "on" : "off"); }

  Vec2 sizeAtStart{0};
  std::vector<std::string> heard;
};

struct Tip final : Behaviour {};

class Windows : public FoundationTest {
 protected:
  void Register(TypeRegistry& types) override {
    FoundationTest::Register(types);
    types.Add<Shop, Tip>();
    // The root is offset by 50, shrunk by 100 and scaled by 2, so the checks on its rectangle hold
    // only if opening a window resets all three. The button btnLater starts inactive to show that
    // wiring reaches hidden controls too.
    WriteResource("templates/windows/Shop.xml", R"(
      <object name="Shop" anchor="stretch" position="50,50" size="-100,-100" scale="2"><Shop/>
        <object name="btnBuy" size="200,100"><Image/><Button/></object>
        <object name="btnLater" size="200,100" position="0,300" active="false"><Image/><Button/></object>
        <object name="agree" size="100,100" position="0,-300"><Image/><Toggle/></object>
      </object>)");
  }

  UIManager& Host(std::string_view settings = "", std::string_view children = "") {
    // The settings land as attributes inside the UIManager tag, and the children become its
    // siblings in markup under the host object.
    Build(fmt::format(R"(<object name="canvas"><Canvas/>
                           <object name="host" anchor="stretch"><UIManager {}/>{}</object></object>)",
                      settings, children));
    return *UIManager::Instance();
  }

  ScriptedPointer finger;
};

TEST_F(Windows, AWindowIsMadeOnceInPlaceAndAgainAfterItWasDestroyed) {
  UIManager& host = Host();
  EXPECT_FALSE(host.IsWindowOpen<Shop>());
  // Ref needs its namespace here because gmock has a testing::Ref that is in scope as well.
  const engine::Ref<Shop> shop = host.OpenWindow<Shop>();
  EXPECT_EQ(shop->sizeAtStart, Screen().size());
  EXPECT_EQ(shop->transform().worldRect(), Screen().safeArea());
  EXPECT_EQ(host.GetWindowByName("Shop"), &shop->object());

  // Asking with false returns the existing window but leaves it closed, and opening it again
  // brings back the same object.
  EXPECT_EQ(host.GetWindow<Shop>(false), shop.get());
  EXPECT_FALSE(host.IsWindowOpen<Shop>());
  EXPECT_EQ(host.OpenWindow<Shop>(), shop.get());
  EXPECT_TRUE(host.IsWindowOpen<Shop>());

  shop->object().DestroyNow();
  EXPECT_TRUE(host.OpenWindow<Shop>()->isActiveAndEnabled());
  // No template carries a Tip in this test, so opening one gives null instead of an empty window.
  EXPECT_EQ(host.OpenWindow<Tip>(), nullptr);
}

TEST_F(Windows, TheFirstListedTemplateThatCarriesTheTypeIsUsedEvenBeforeTheOneNamedAfterIt) {
  WriteResource("templates/first.xml", R"(<object name="first"><Tip/></object>)");
  WriteResource("templates/second.xml", R"(<object name="second"><Tip/></object>)");
  WriteResource("templates/sale/Shop.xml", R"(<object name="sale" anchor="stretch"><Shop/></object>)");
  // No template is written for the first entry, so it must be passed over without stopping the
  // search. The list is tried in order: first comes before second, and windows/Shop before
  // sale/Shop.
  UIManager& host = Host(R"(mTemplateList="missing; windows/Shop; first; sale/Shop; second")");
  EXPECT_EQ(host.OpenWindow<Tip>()->object().name(), "first");
  EXPECT_EQ(host.OpenWindow<Shop>()->object().name(), "Shop");

  Restart();
  // The file windows/Shop.xml still bears the name of the type, yet the listed template wins.
  EXPECT_EQ(Host(R"(mTemplateList="first; sale/Shop")").OpenWindow<Shop>()->object().name(), "sale");
}

TEST_F(Windows, OnlyTheEnteringChildrenAreShownAtStart) {
  // The list overrides the markup both ways: a starts inactive and is shown, c starts active and
  // is hidden.
  UIManager& host = Host(R"(hideOnStart="true" mEnterList="a; b")", R"(
    <object name="a" active="false"><Shop/></object><object name="b"/><object name="c"><Tip/></object>)");
  EXPECT_TRUE(host.IsWindowOpen<Shop>());
  EXPECT_FALSE(host.IsWindowOpen<Tip>());
  host.RefreshDialogNums();
  EXPECT_EQ(host.dialogNums, 1);
  // Only the parent is switched off, so being open depends on the ancestors as well as on the
  // window itself.
  Find("canvas").SetActive(false);
  EXPECT_FALSE(host.IsWindowOpen<Shop>());
}

TEST_F(Windows, ButtonsAndTogglesReportToTheirWindowEvenIfHiddenWhenWired) {
  Shop& shop = *Host().OpenWindow<Shop>();
  shop.object().Find("btnLater")->SetActive(true);
  for (const char* name : {"btnBuy", "btnLater", "agree", "agree"}) finger.Tap(Find(name));
  EXPECT_THAT(shop.heard, ElementsAre("btnBuy", "btnLater", "on", "off"));

  // This makes the button its own listener, and it has no OnBtnClick, so the tap is reported as a
  // fault.
  UIManager::AddBtnListener(Find("btnBuy"));
  finger.Tap(Find("btnBuy"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("OnBtnClick")));
}

TEST_F(Windows, AWindowClosedByAnEarlierListenerOfTheClickHearsNoMoreOfItAndNothingIsReported) {
  Shop& shop = *Host().OpenWindow<Shop>();
  Find("btnBuy").Get<Button>()->onClick.Add({&shop, [&shop] { shop.object().SetActive(false); }});
  // The click now has three listeners in order: the one the Shop added on creation, the one that
  // closes it, and this one. The first is heard and the second closes the window, so the third
  // must be dropped silently.
  UIManager::AddBtnListener(shop.object());
  finger.Tap(Find("btnBuy"));
  EXPECT_THAT(shop.heard, ElementsAre("btnBuy"));
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(Windows, TheBlockerSwallowsTapsUntilTheFirstUnlockFallsDue) {
  UIManager& host = Host();
  host.LockUserTouch(1.0f);
  // The window is opened after the lock and is still covered, so the blocker must stay above later
  // windows.
  Shop& shop = *host.OpenWindow<Shop>();
  Wait(0.5f);
  host.LockUserTouch(1.0f);
  finger.Tap(Find("btnBuy"));
  EXPECT_THAT(shop.heard, IsEmpty());
  finger.Down({5, 5});
  EXPECT_TRUE(UIManager::IsTouchedUI());
  finger.Up({5, 5});

  // One second has passed since the first lock. The second, taken at 0.5, would last until 1.5,
  // but the earlier unlock ends both.
  Wait(0.5f);
  finger.Tap(Find("btnBuy"));
  EXPECT_THAT(shop.heard, ElementsAre("btnBuy"));
  finger.Down({5, 5});
  EXPECT_FALSE(UIManager::IsTouchedUI());
}

TEST_F(Windows, AWindowCanBeLiftedOverTheBlocker) {
  UIManager& host = Host();
  SceneObject& shop = host.OpenWindow<Shop>()->object();
  host.LockUserTouch(true);
  // Lifting the window puts its buttons within reach while the lock stays on; the call with false
  // puts them back beneath the blocker.
  UIManager::SetupSortingOrder(shop);
  EXPECT_TRUE(ScriptedPointer::Reaches(Find("btnBuy")));
  UIManager::SetupSortingOrder(shop, false);
  EXPECT_FALSE(ScriptedPointer::Reaches(Find("btnBuy")));
}

TEST_F(Windows, AClickDelayRunsDownOnlyWhenRefreshed) {
  UIManager& host = Host();
  // The delay is one and a half frames. Five frames pass without using it up, the first refresh
  // leaves half a frame, and the second ends it.
  host.ResetClickDelay("buy", 1.5f * kFrame);
  Step(5);
  host.RefreshClickDelay();
  EXPECT_TRUE(host.IsClickDelay("buy"));
  EXPECT_FALSE(host.IsClickDelay("sell"));
  host.RefreshClickDelay();
  EXPECT_FALSE(host.IsClickDelay("buy"));
}

}  // namespace
