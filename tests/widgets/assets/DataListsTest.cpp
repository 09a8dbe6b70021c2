/*
 * Loads a template holding a colour list and an object list, then looks entries up by name and
 * compares the code the colour list leaves on the clipboard.
 */
#include "engine/assets/Resources.h"
#include "engine/host/Platform.h"
#include "widgets/WidgetTest.h"
#include "widgets/assets/DataLists.h"

using namespace engine;

namespace {

using DataLists = WidgetTest;

TEST_F(DataLists, AListInATemplateGivesItsEntriesAndItsCode) {
  WriteResource("templates/lists.xml", R"(<object><ColorArray colors="1,0.5,0,1; 0,0,0,0.25"/>
      <ScriptableObjectList objectList="@ui/Panel; @ui/RedButton; @ui/GreenButton"/></object>)");
  const SceneObject& lists = *LoadTemplate("lists");
  EXPECT_EQ(lists.Get<ScriptableObjectList>()->GetByName("button"), LoadTemplate("ui/RedButton"));
  // The lookup minds case: "button" gives the red one, second of three entries, while "Button"
  // gives null.
  EXPECT_EQ(lists.Get<ScriptableObjectList>()->GetByName("Button"), nullptr);

  lists.Get<ColorArray>()->GenerateColorCode();
  EXPECT_EQ(Single<Platform>().clipboard(),
            " public static Color[] TeamColors = new Color[]{\nnew Color(1,0.5,0,1),\nnew Color(0,0,0,0.25),\n\n};");
}

}  // namespace
