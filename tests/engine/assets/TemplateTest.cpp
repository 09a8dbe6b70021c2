/*
 * Builds objects from XML and from the template kit/Card, and checks how includes, copies,
 * bindings and mistakes are handled. Build takes its XML as a string and throws on a mistake;
 * LoadTemplate reads from the resources and returns null on failure. Probe components show the
 * values that arrive and note in a diary when they come up.
 */
#include "../scene/Probe.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Templates : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    WriteResource("templates/kit/Card.xml", R"(<object size="10,20"><Probe number="1" tint="#ff000080"/>
        <object name="body"><object name="label"><Probe number="2"/></object></object>
        <object name="badge"/>
      </object>)");
  }
};

TEST_F(Templates, WhatIsWrittenBesideAnIncludeIsLaidOverIt) {
  // A child whose name or path is in the template changes the object there, and other children are
  // added. Two new ones of the same name, like "dot", stay two, and index 0 puts "glow" in front.
  SceneObject& card = Build(R"(<object name="card" include="kit/Card" position="5,6"><Probe number="9" peer="#label"/>
      <object name="body/label" active="false"><Probe number="3"/></object>
      <object name="badge" remove="true"/>
      <object name="dot"/><object name="dot"/><object name="glow" index="0"/></object>)");
  const Probe& probe = *card.Get<Probe>();
  std::vector<std::string> names;
  for (const SceneObject* child : card.children()) names.push_back(child->name());

  EXPECT_THAT(names, ElementsAre("glow", "body", "dot", "dot"));
  // The Probe written beside the include changed the template's Probe; a second one would make the
  // count 2.
  EXPECT_EQ(card.components().size(), 1u);
  // The size 10 by 20 comes from the template and the position from the include. Centred on (5,
  // 6), that spans 0 to 10 and -4 to 16.
  EXPECT_EQ(card.transform().worldRect(), (Rect{{0, -4}, {10, 16}}));
  EXPECT_EQ(probe.number, 9);
  // The include does not mention the tint, so the template's value remains, with 0x80 as 128 /
  // 255.
  EXPECT_EQ(probe.tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(probe.peer->number, 3);
  EXPECT_FALSE(probe.peer->object().activeSelf());
}

TEST_F(Templates, ATemplateDoesNotComeUpButItsCopiesDo) {
  SceneObject* card = LoadTemplate("kit/Card");
  // Loading alone must not bring any component up, so the diary is still empty until the clone is
  // made.
  EXPECT_THAT(TakeDiary(), testing::IsEmpty());
  EXPECT_EQ(card->Clone().name(), "Card(Clone)");
  EXPECT_THAT(TakeDiary(), testing::Contains("Card(Clone) create"));
  EXPECT_EQ(LoadTemplate("kit/Nothing"), nullptr);
}

TEST_F(Templates, BindingsCallByName) {
  Build(R"x(<object name="a"><Probe onFire=".:Probe.Set(4); .:Probe.Count; b:SetActive(false)"/>
      <object name="b"/></object>)x");
  // The calls run in the order written: Set(4), then Count to 5. The other way round would leave
  // 4.
  ProbeOn("a").onFire.Invoke(0);
  EXPECT_EQ(ProbeOn("a").number, 5);
  EXPECT_FALSE(Find("a").Child(0)->activeSelf());
}

TEST_F(Templates, EveryMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Prob/>", "unknown component"},
      {R"(<Probe numbr="1"/>)", "no such field"},
      {R"(<Probe number="1.5"/>)", "not a whole number"},
      {R"(<Probe tint="#12"/>)", "not a colour"},
      {R"(<Probe peer="#nobody"/>)", "nothing is at"},
      {R"(<object name="b"/><Probe peer="b"/>)", "no component"},
      {R"(<Probe onFire=".:Probe.Cout"/>)", "no method"},
      {R"(<Probe><steps><item kind="Swim"/></steps></Probe>)", "choices"},
      {R"(<object postion="1,2"/>)", "no such attribute"},
      {R"(<object position="nan,2"/>)", "not a number"},
      {R"(<object include="kit/Nothing"/>)", "no template"},
      {R"(<object include="kit/Card"><object name="body/gone/x"/></object>)", "was included"},
      {"<Probe number=1/>", "attribute"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { Build("<object>\n" + line + "\n</object>"); },
                ThrowsMessage<Error>(AllOf(testing::StartsWith("test.xml:2: "), HasSubstr(message))))
        << line;
  }
  // Some cases fail after objects were already made, and those have to be gone as well.
  EXPECT_EQ(Single<World>().objectCount(), 0u);
}

TEST_F(Templates, OneThatIncludesItselfIsAFault) {
  WriteResource("templates/Loop.xml", R"(<object><object include="Loop"/></object>)");
  EXPECT_EQ(LoadTemplate("Loop"), nullptr);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("includes itself")));
}

TEST_F(Templates, PathsCannotLeaveTheDataFolder) {
  // The file really exists, one level above the resources. A failed read below is therefore a
  // refusal and not just a missing file, whether the path climbs out directly, through a subfolder
  // or is absolute.
  WriteResource("../secret.txt", "hidden");
  EXPECT_TRUE(ReadResource("templates/kit/Card.xml"));
  EXPECT_FALSE(ReadResource("../secret.txt"));
  EXPECT_FALSE(ReadResource("templates/../../secret.txt"));
  EXPECT_FALSE(ReadResource((folder.path() / "secret.txt").string()));
}

}  // namespace
}  // namespace engine
