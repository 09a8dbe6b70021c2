/*
 * Types texts into labels character by character and records the states in between, the time taken
 * and the completion calls. Typing starts from the component's own text or through
 * UITextTypeUtility, and a skip can cut it short before or during the run. Letter spacing and the
 * loading dots are checked here too, one on a bare mesh and the other by sampling the label over
 * time.
 */
#include "widgets/WidgetTest.h"
#include "widgets/labels/UITextSpacing.h"
#include "widgets/labels/UITextType.h"

using namespace engine;
using namespace testing;

namespace {

using Typing = WidgetTest;

TEST_F(Typing, CharactersComeOneByOneAndTagsAreNeverSeenOpen) {
  struct Case {
    const char* text;
    const char* steps;
    float seconds;
  };
  // Open tags are closed in each shown state, and tags cost no time: four characters at 0.1 take
  // 0.4. A speed that is not a finite number gives 0.05 a character, so the third text takes 0.2 +
  // 0.05. A bracket that is no speed tag appears in one go, and "<size=>" is typed as plain text.
  const Case cases[] = {
      {"果<b>汁好</b>!", "果|果<b>汁</b>|果<b>汁好</b>|果<b>汁好</b>!|", 0.4f},
      {"<size=9>a<color=#ff0000ff>b", "<size=9>a</size>|<size=9>a<color=#ff0000ff>b</color>|", 0.2f},
      {"[speed=0.2]a[speed=x]b[speed=9", "a|ab|", 0.25f},
      {"[speed=inf]ab", "a|ab|", 0.1f},
      {"<size=inf>a", "<size=inf>a</size>|", 0.1f},
      {"[果汁果汁果汁]a", "[果汁果汁果汁]a|", 0.1f},
      {"<size=>", "<|<s|<si|<siz|<size|<size=|<size=>|", 0.7f},
      {"", "", 0},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.text);
    auto& label = Place<Text>(R"(<Text/><UITextType activeAtStart="false"/>)");
    std::string steps;
    label.object().Get<UITextType>()->OnTyping.Add({kNoOwner, [&] { steps += label.text() + '|'; }});
    const double start = Time().now();
    // Starting at -1 makes the time check fail if the completion is not called, also for the empty
    // text, which has to complete at once.
    double end = -1;
    UITextTypeUtility::TypeText(label, expected.text, 0.1f, {kNoOwner, [&] { end = Time().now(); }});
    Wait(1);
    EXPECT_EQ(steps, expected.steps);
    EXPECT_NEAR(end - start, expected.seconds, 0.001);
  }
}

TEST_F(Typing, ALabelTypesItsOwnTextAndASkipShowsItAll) {
  auto& typewriter = Place<UITextType>(R"(<Text value="鲜[speed=1]榨果汁"/><UITextType/>)");
  const Text& label = *typewriter.object().Get<Text>();
  int completions = 0, callbacks = 0;
  typewriter.OnTypeComplete.Add(Counting(completions));
  typewriter.SetOnComplete(Counting(callbacks));
  // The label is emptied as soon as it is built, so its full text does not flash up before typing
  // starts.
  EXPECT_EQ(label.text(), "");
  Wait(1);
  EXPECT_EQ(label.text(), "鲜榨");
  EXPECT_TRUE(typewriter.IsSkipable());
  typewriter.SkipTypeText();
  // Three seconds are enough for the two characters left at one a second, so typing that went on
  // after the skip would complete a second time. A skip calls the callback but not OnTypeComplete.
  Wait(3);
  EXPECT_EQ(label.text(), "鲜榨果汁");
  EXPECT_EQ(std::pair(completions, callbacks), std::pair(0, 1));
}

TEST_F(Typing, ALabelThatIsGivenATypewriterTypesTheNewTextAndNotItsOld) {
  auto& label = Place<Text>(R"(<Text value="old"/>)");
  // The label has no typewriter yet. The one it gets here must not start on "old" afterwards, as
  // it would with a text of its own.
  UITextTypeUtility::TypeText(label, "new");
  Wait(1);
  EXPECT_EQ(label.text(), "new");
  EXPECT_FALSE(UITextTypeUtility::IsSkipable(label));
}

TEST_F(Typing, ASkipBeforeTheLabelsOwnTextBeginsShowsItOnceAndForAll) {
  auto& typewriter = Place<UITextType>(R"(<Text value="鲜榨果汁"/><UITextType/>)");
  int callbacks = 0;
  typewriter.SetOnComplete(Counting(callbacks));
  // The skip falls before the first character is due. The wait after it shows that the pending
  // start is dropped too and does not type the text again.
  Wait(0.05f);
  typewriter.SkipTypeText();
  Wait(1);
  EXPECT_EQ(typewriter.object().Get<Text>()->text(), "鲜榨果汁");
  EXPECT_EQ(callbacks, 1);
}

TEST_F(Typing, ATextStartedWhileAnotherEndsCanBeSkipped) {
  auto& label = Place<Text>("<Text/>");
  // The empty text completes inside the outer call, and its callback starts the second text on the
  // same label. The end of the first run must not wipe out the state of the second, or there would
  // be nothing to skip.
  UITextTypeUtility::TypeText(label, "", -1, {kNoOwner, [&] { UITextTypeUtility::TypeText(label, "鲜榨果汁"); }});
  EXPECT_TRUE(UITextTypeUtility::IsSkipable(label));
  UITextTypeUtility::SkipTypeText(label);
  EXPECT_EQ(label.text(), "鲜榨果汁");
}

TEST_F(Typing, SpacingKeepsEachLineAligned) {
  // The line break has a quad of its own, hence five offsets and then three, while the tags have
  // none. Centring ignores the break: four characters spaced by 2 start at -3, three start at -2.
  const std::pair<const char*, std::vector<float>> cases[] = {{"Center", {-3, -1, 1, 3, 5, -2, 0, 2}},
                                                              {"TopLeft", {0, 2, 4, 6, 8, 0, 2, 4}},
                                                              {"BottomRight", {-6, -4, -2, 0, 2, -4, -2, 0}}};
  for (const auto& [align, expected] : cases) {
    auto& spacing = Place<UITextSpacing>(
        fmt::format(R"(<Text value="鲜榨&lt;b>果汁&lt;/b>&#10;a c" align="{}"/><UITextSpacing Spacing="2"/>)", align));
    Mesh mesh;
    // Four vertices a character, starting at x = 0, so the positions afterwards are the offsets
    // themselves.
    mesh.vertices.resize(expected.size() * 4);
    spacing.ModifyMesh(mesh);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
      EXPECT_EQ(mesh.vertices[i].position.x, expected[i / 4]) << align;
  }
}

TEST_F(Typing, LoadingDotsGoRound) {
  const Text& label = Place<Text>(R"(<Text value="等"/><UILoadingDot/>)");
  std::string shown;
  // The first 0.1 seconds put the samples between two changes, which come every 0.25. The dots run
  // 1, 2, 3, 0 and start over.
  Wait(0.1f);
  for (int step = 0; step < 6; ++step, Wait(0.25f)) shown += label.text();
  EXPECT_EQ(shown, "等.等..等...等等.等..");
}

}  // namespace
