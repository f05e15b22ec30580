/*
 * Checks how scene files are read, from the objects they yield to the errors they raise. Show
 * turns scene text into live objects, which the tests look up by name, so one expectation can
 * cover name patterns, templates, styles and layout together. Faulty texts are written to a file
 * and go through scene.Load instead, because the error must name that file.
 */
#include "platform/bare_platform.h"
#include "platform/load_error.h"

namespace curio {
namespace {

using SceneFileTest = BarePlatform;

TEST_F(SceneFileTest, RepeatsTemplatesStylesAndPictures) {
  Show(R"(<style name="faint" alpha="0.5" z="3"/>
          <picture res="lit" label="Lit"/>
          <template name="row" gap="10">
            <object name="spr_{row}_{1..{count}}" pos="{= (n - 1) * gap} {= row % 2}" style="faint" z="4" label="{stem}"/>
          </template>
          <use template="row" each="1..2" var="row" count="3"/>)");
  // Two rows of three names make the 6 children. For spr_1_3, n is 3, so x is (3 - 1) * 10 = 20
  // and y is 1 % 2 = 1; its own z of 4 wins over the style's 3.
  const ObjectRef last = Object("spr_1_3");
  EXPECT_EQ(Object(LEVEL_ROOT).Children().size(), 6u);
  EXPECT_EQ(last->pos, (Vec2{20, 1}));
  EXPECT_EQ(std::pair(last->alpha, last->z), std::pair(0.5, 4.0));
  EXPECT_EQ(last.Resource("lit")->look.label, "Lit");
  EXPECT_EQ(last.Resource("other")->look.label, "1_3");
}

TEST_F(SceneFileTest, UnplacedObjectsAreLaidOutInsideTheirPlaceWithoutOverlap) {
  Show(R"(<object name="zz_a" place="on" size="700 600" layout="scatter">
            <object name="spr_fixed" label="Fixed" pos="0 0"/>
            <object name="obj_group" pos="30 30"><object name="spr_{1..12}" label="{n}"/></object>
          </object>
          <object name="spr_follower" at="spr_none? spr_7" pos="1 0"/>)");
  std::vector<ObjectRef> placed = Object("obj_group").Children();
  placed.push_back(Object("spr_fixed"));
  for (const ObjectRef& a : placed) {
    EXPECT_TRUE(Rect::Around({}, {600, 500}).Contains(a.GamePos())) << a->name;
    for (const ObjectRef& b : placed) EXPECT_EQ(a.Overlaps(b), a == b) << a->name << " " << b->name;
  }
  // The question mark lets the missing spr_none be passed over, so spr_7 gives the place and pos
  // adds 1 to x.
  EXPECT_EQ(Object("spr_follower").GamePos(), Object("spr_7").GamePos() + Vec2(1, 0));
}

TEST_F(SceneFileTest, FaultsNameFileAndLine) {
  int number = 0;
  for (const std::string fault :
       {R"(<object name="a" pos="1"/>)", R"(<object name="b" colour="red"/>)", R"(<object name="c" press="f("/>)",
        R"(<object name="d" style="none"/>)", R"(<object name="e_{1..x}"/>)", R"(<object name="f" z="{= 1 / 0}"/>)",
        R"(<object name="g"/><object name="g"/>)", R"(<object name="h" label="{typo}"/>)", "<object/>", "<thing/>",
        R"(<template name="t"><use template="t"/></template><use template="t"/>)", "<object name=></object>",
        R"(<object name="i" anchors="lips"/>)", R"(<object name="j" anchors="lips 0 1 2"/>)"}) {
    const std::string file = Cat("bad", ++number);
    folder.Write(file + ".xml", "<scene>\n" + fault + "\n</scene>");
    try {
      scene.Load("assets/" + file);
      ADD_FAILURE() << fault;
    } catch (const LoadError& error) {
      EXPECT_TRUE(Contains(error.what(), file + ".xml:2:")) << error.what();
    }
  }
  EXPECT_THROW(scene.Load("assets/missing"), LoadError);
}

}  // namespace
}  // namespace curio
