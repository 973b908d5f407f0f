// Tests of the joint shapes: names written by kind, parts in slot order, children each kind accepts, names in
// any case, other nodes, repeated parts, ids and dump rows.
#include "joints/KelStbJointColumnShapeH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joints/KelStbJointBeamShapeH.h"
#include "joints/KelStbJointColumnShapeCross.h"
#include "joints/KelStbJointColumnShapeT.h"
#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointTestSupport.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

// One shape kind with what it saves when neither name was given.
struct NamesCase {
  const char* element;
  const char* expected;  // the saved joint shape without names
};

// A beam shape leaves out a missing joint_name and joint_mark, while the three column shapes write
// both as empty texts.
TEST(JointShape, BeamWritesNamesOnlyWhenGivenColumnsAlways) {
  const NamesCase cases[] = {
      {"StbJointBeamShapeH", "<StbJointBeamShapeH id=\"3\" />"},
      {"StbJointColumnShapeH", "<StbJointColumnShapeH id=\"3\" joint_name=\"\" joint_mark=\"\" />"},
      {"StbJointColumnShapeT", "<StbJointColumnShapeT id=\"3\" joint_name=\"\" joint_mark=\"\" />"},
      {"StbJointColumnShapeCross", "<StbJointColumnShapeCross id=\"3\" joint_name=\"\" joint_mark=\"\" />"},
  };
  for (const NamesCase& c : cases) {
    CKelStbManager manager;
    const std::string element = c.element;
    // The element has an id and no children, which is enough to load; the id is needed because a
    // shape without attributes fails.
    ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbJoints><" + element + " id=\"3\"/></StbJoints>")))
        << c.element;
    // The closing space makes the search match the complete element name.
    EXPECT_EQ(SavedElement(manager, "<" + element + " "), c.expected);
  }
}

// A shape without child elements is a valid result: the early end of loading is logged, but Load
// returns true and the attributes read before it are kept.
TEST(JointShape, EmptyShapeLogsAndSavesItsThreeAttributes) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbJointColumnShapeH shape(&manager);
  ASSERT_TRUE(LoadJointText(shape, "<StbJointColumnShapeH ID=\"5\" Joint_Name=\"J1\" joint_mark=\"M1\"/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbJointColumnShapeH::Load 空要素のため終了\n"));
  // Asking with false must not create the part, or the empty shape would gain a child on saving.
  EXPECT_EQ(shape.GetShapeH(false), nullptr);
  EXPECT_EQ(Flat(SaveJointText(shape)), "<StbJointColumnShapeH id=\"5\" joint_name=\"J1\" joint_mark=\"M1\" />");
}

// The order on saving comes from the shape's slots and not from the file, so reading and saving
// may reorder the children.
TEST(JointShape, PartsAreSavedInSlotOrderWhateverTheReadOrder) {
  CKelStbManager manager;
  CKelStbJointColumnShapeCross shape(&manager);
  // The web part comes first here although its slot is after the common part. The common part is
  // in lower case with a capital attribute name, so both names have to be matched without case.
  ASSERT_TRUE(LoadJointText(shape, "<StbJointColumnShapeCross id=\"2\">"
                                   "<StbJointShapeCrossYWebShort mw=\"1\"/><stbjointshapecross NAME_BOLT=\"M16\"/>"
                                   "</StbJointColumnShapeCross>"));
  const std::string saved = Flat(SaveJointText(shape));
  EXPECT_NE(saved.find("<StbJointShapeCross strength_plate=\"\" strength_bolt=\"\" name_bolt=\"M16\""),
            std::string::npos)
      << saved;
  EXPECT_LT(saved.find("<StbJointShapeCross "), saved.find("<StbJointShapeCrossYWebShort "));
}

// Covers the slots of three shape kinds. Parts that were mixed up between two slots would be saved
// in the wrong order or overwrite one another.
TEST(JointShape, EveryPartFillsItsOwnSlotAndSavesInSlotOrder) {
  struct SlotsCase {
    const char* shape;
    std::vector<std::string> parts;  // in slot order
  };
  const SlotsCase cases[] = {
      {"StbJointBeamShapeH", {"StbJointShapeH", "StbJointShapeHFlange", "StbJointShapeHWeb"}},
      {"StbJointColumnShapeCross",
       {"StbJointShapeCross", "StbJointShapeCrossXFlange", "StbJointShapeCrossXWebLong", "StbJointShapeCrossXWebShort",
        "StbJointShapeCrossYFlange", "StbJointShapeCrossYWebLong", "StbJointShapeCrossYWebShort"}},
      {"StbJointColumnShapeT",
       {"StbJointShapeT", "StbJointShapeTFlangeH", "StbJointShapeTWebHLong", "StbJointShapeTWebHShort",
        "StbJointShapeTFlangeT", "StbJointShapeTWebT"}},
  };
  for (const SlotsCase& c : cases) {
    std::string children;
    // The children are written in reverse slot order, so a shape that merely kept the read order
    // would fail. The attribute e1 is there because a part without attributes does not load.
    for (auto part = c.parts.rbegin(); part != c.parts.rend(); ++part) children += "<" + *part + " e1=\"1\"/>";
    CKelStbManager manager;
    const std::string shape = c.shape;
    ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbJoints><" + shape + " id=\"1\">" + children + "</" +
                                                          shape + "></StbJoints>")));
    const std::string saved = Flat(SaveText(manager));
    // Starting from 0 works because every part stands inside its shape, so its position is greater
    // than 0.
    std::size_t previous = 0;
    for (const std::string& part : c.parts) {
      // The space after the name matters: without it StbJointShapeH would also match
      // StbJointShapeHFlange and StbJointShapeHWeb.
      const std::size_t at = saved.find("<" + part + " ");
      ASSERT_NE(at, std::string::npos) << part;
      EXPECT_GT(at, previous) << part;
      previous = at;
    }
  }
}

// An H web is not a child of a T shape. It is logged and skipped with everything inside it, and
// reading goes on with the next sibling.
TEST(JointShape, ChildOfAnotherKindIsLoggedAndSkippedWhole) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbJointColumnShapeT shape(&manager);
  // The foreign element contains a part that the T shape does accept. If just the outer tag were
  // skipped, the inner StbJointShapeT would be taken for a direct child.
  ASSERT_TRUE(LoadJointText(shape, "<StbJointColumnShapeT id=\"2\"><StbJointShapeHWeb mw=\"1\">"
                                   "<StbJointShapeT offset_T=\"4\"/></StbJointShapeHWeb>"
                                   "<StbJointShapeTWebT mw=\"2\"/></StbJointColumnShapeT>"));
  EXPECT_TRUE(log.Holds(L"CKelStbJointColumnShapeT::Load 未対応の子要素[StbJointShapeHWeb]\n"));
  EXPECT_EQ(shape.GetShapeT(false), nullptr);
  // The accepted part after the skipped one proves that reading resumed at the right place; the
  // null check comes before its value is used.
  ASSERT_NE(shape.GetShapeTWebT(false), nullptr);
  EXPECT_EQ(shape.GetShapeTWebT(false)->GetMw(), 2);
}

// A comment node between the children is logged with its type number 8 and its text, and does not
// disturb the part that follows.
TEST(JointShape, OtherNodesAreLoggedWithTheSpacedText) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbJointBeamShapeH shape(&manager);
  ASSERT_TRUE(LoadJointText(shape, "<StbJointBeamShapeH id=\"2\"><!--note--><StbJointShapeH clearance=\"3\"/>"
                                   "</StbJointBeamShapeH>"));
  EXPECT_TRUE(log.Holds(L"type =8 value =note\n"));
  EXPECT_EQ(shape.GetShapeH(false)->GetClearance(), 3.0);
}

// A repeated part is read into the slot that is already filled, so the two elements are merged
// attribute by attribute.
TEST(JointShape, SecondPartOfOneNameOverwritesAndKeepsTheRest) {
  CKelStbManager manager;
  CKelStbJointColumnShapeH shape(&manager);
  ASSERT_TRUE(LoadJointText(shape, "<StbJointColumnShapeH id=\"2\"><StbJointShapeHWeb mw=\"1\" nw=\"2\"/>"
                                   "<StbJointShapeHWeb nw=\"5\"/></StbJointColumnShapeH>"));
  // The second element has no mw, so the 1 from the first stays, while nw changes from 2 to 5.
  EXPECT_EQ(shape.GetShapeHWeb(false)->GetMw(), 1);
  EXPECT_EQ(shape.GetShapeHWeb(false)->GetNw(), 5);
}

// The child is valid and has an attribute, so the failure is due to the shape's own missing
// attributes.
TEST(JointShape, WithoutAttributesFailsToLoad) {
  CKelStbManager manager;
  CKelStbJointColumnShapeCross shape(&manager);
  EXPECT_FALSE(LoadJointText(shape, "<StbJointColumnShapeCross><StbJointShapeCross clearance=\"1\"/>"
                                    "</StbJointColumnShapeCross>"));
}

// The common and web parts are created from any record, but the flange part depends on the record
// having one.
TEST(JointShape, SetWithoutFlangeCreatesCommonAndWebParts) {
  CKelStbManager manager;
  CKelStbJointBeamShapeH shape(&manager);
  stStbJointShapeH record;
  // The diameter is the one field set, to have a value that can be followed into the bolt name
  // M20.
  record.boltDiameter = 20;
  ASSERT_TRUE(shape.Set(9, record));
  EXPECT_NE(shape.GetShapeH(false), nullptr);
  EXPECT_EQ(shape.GetShapeHFlange(false), nullptr);
  EXPECT_NE(shape.GetShapeHWeb(false), nullptr);
  const std::string saved = Flat(SaveJointText(shape));
  // Cuts out the opening tag alone; as a beam shape it has no name attributes when the record
  // gives none.
  EXPECT_EQ(saved.substr(0, saved.find('>') + 1), "<StbJointBeamShapeH id=\"9\">");
  EXPECT_NE(saved.find("name_bolt=\"M20\""), std::string::npos);
}

// The parts dump themselves first, in slot order, and the shape's own two rows close the output.
TEST(JointShape, DumpWritesPartsThenItsOwnRows) {
  CKelStbManager manager;
  CKelStbJointColumnShapeH shape(&manager);
  // The web part is read before the common part, yet the dump shows the common part first. There
  // is no flange, and no rows are written for it.
  ASSERT_TRUE(LoadJointText(shape, "<StbJointColumnShapeH id=\"5\" joint_name=\"J1\">"
                                   "<StbJointShapeHWeb mw=\"2\" e1=\"40\"/><StbJointShapeH strength_plate=\"SN490B\"/>"
                                   "</StbJointColumnShapeH>"));
  // The clearance was not in the file but shows its default 10.0, whereas texts and numbers
  // without a value show the omitted mark.
  EXPECT_EQ(DumpRows([&](std::FILE* file) { shape.Dump(file); }),
            L"StbJointShapeH,strength_plate,strength_bolt,name_bolt,clearance\n"
            L",SN490B,(省略),(省略),10.0\n"
            L"StbJointShapeHWeb,mw,nw,pitch_depth,pitch,e1,e2,plate_thickness,plate_width,plate_length\n"
            L",2,(省略),(省略),(省略),40.0,(省略),(省略),(省略),(省略)\n"
            L"StbJointColumnShapeH,id,joint_name,joint_mark\n"
            L",5,J1,(省略)\n");
}

}  // namespace
