// Tests of the joint shape parts: their write rules, the filling from a record, and the name-only subclasses.
#include "joints/KelStbJointShapeH.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "joints/KelStbJointBeamShapeH.h"
#include "joints/KelStbJointColumnShapeH.h"
#include "joints/KelStbJointShapeCrossXFlange.h"
#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointTestSupport.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

// One load and save round of a single part. The texts are string literals, so the pointers stay
// valid for the whole run.
struct PartCase {
  const char* name;
  const char* shape;     // the joint shape element that holds the part
  const char* part;      // the part element as read
  const char* start;     // the start of the saved part, to find it
  const char* expected;  // the saved part
};

// Offsets are compared with a small band around zero: 0.00005 is dropped, -2 is written. An unset
// count that is always written appears as -2147483648, the lowest int, and an unset double as
// 0.000000. For isZigzag any capitals of true are accepted and saved as true, while a text such as
// yes counts as false and is not written.
const PartCase kPartCases[] = {
    {"CommonPartTextsAlwaysClearanceWhenRead", "StbJointColumnShapeH",
     "<StbJointShapeH strength_plate=\"SN490B\" clearance=\"5\"/>", "<StbJointShapeH ",
     "<StbJointShapeH strength_plate=\"SN490B\" strength_bolt=\"\" name_bolt=\"\" clearance=\"5.000000\" />"},
    {"CrossOffsetsOnlyOutsideTheBand", "StbJointColumnShapeCross",
     "<StbJointShapeCross offset_HY=\"0.00005\" offset_HX=\"-2\" name_bolt=\"M20\"/>", "<StbJointShapeCross ",
     "<StbJointShapeCross strength_plate=\"\" strength_bolt=\"\" name_bolt=\"M20\" offset_HX=\"-2.000000\" "
     "clearance=\"10.000000\" />"},
    {"TOffsetNegative", "StbJointColumnShapeT", "<StbJointShapeT offset_T=\"-3.0\"/>", "<StbJointShapeT ",
     "<StbJointShapeT strength_plate=\"\" strength_bolt=\"\" name_bolt=\"\" offset_T=\"-3.000000\" "
     "clearance=\"10.000000\" />"},
    {"FlangeFalseZigzagNotWrittenUnsetAlwaysWritten", "StbJointBeamShapeH",
     "<StbJointShapeHFlange isZigzag=\"yes\" nf=\"2\" g2=\"40\"/>", "<StbJointShapeHFlange ",
     "<StbJointShapeHFlange nf=\"2\" mf=\"-2147483648\" g1=\"0.000000\" g2=\"40.000000\" pitch=\"0.000000\" "
     "e1=\"0.000000\" outside_thickness=\"0.000000\" outside_width=\"0.000000\" />"},
    {"FlangeZigzagAnyCaseAndInsidePlate", "StbJointBeamShapeH",
     "<StbJointShapeHFlange ISZIGZAG=\"tRuE\" nf=\"2\" mf=\"3\" g1=\"1\" pitch=\"60\" e1=\"40\" e2=\"35\" "
     "outside_thickness=\"9\" outside_width=\"200\" outside_length=\"410\" inside_thickness=\"12\" "
     "inside_width=\"80\" inside_length=\"410\"/>",
     "<StbJointShapeHFlange ",
     "<StbJointShapeHFlange isZigzag=\"true\" nf=\"2\" mf=\"3\" g1=\"1.000000\" pitch=\"60.000000\" "
     "e1=\"40.000000\" e2=\"35.000000\" outside_thickness=\"9.000000\" outside_width=\"200.000000\" "
     "outside_length=\"410.000000\" inside_thickness=\"12.000000\" inside_width=\"80.000000\" "
     "inside_length=\"410.000000\" />"},
    {"WebUnsetCountsAndAlwaysDoubles", "StbJointColumnShapeH", "<StbJointShapeHWeb pitch_depth=\"90\"/>",
     "<StbJointShapeHWeb ",
     "<StbJointShapeHWeb mw=\"-2147483648\" nw=\"-2147483648\" pitch_depth=\"90.000000\" e1=\"0.000000\" "
     "plate_thickness=\"0.000000\" plate_width=\"0.000000\" />"},
    {"NameOnlySubclassKeepsItsName", "StbJointColumnShapeCross",
     "<StbJointShapeCrossYWebShort mw=\"1\" nw=\"3\" e1=\"40\" plate_thickness=\"9\" plate_width=\"170\"/>",
     "<StbJointShapeCrossYWebShort ",
     "<StbJointShapeCrossYWebShort mw=\"1\" nw=\"3\" e1=\"40.000000\" plate_thickness=\"9.000000\" "
     "plate_width=\"170.000000\" />"},
};

// Needs no members; it exists so that the table can be supplied as test parameters.
class JointShapePart : public testing::TestWithParam<PartCase> {};

// The part is loaded through a full document and not on its own, so the creation of the part by
// its shape is tested along with the write rules.
TEST_P(JointShapePart, SavesByItsWriteRules) {
  const PartCase& c = GetParam();
  CKelStbManager manager;
  const std::string shape = c.shape;
  // The shape gets an id because a shape without attributes fails to load.
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbJoints><" + shape + " id=\"1\">" + c.part + "</" + shape +
                                                        "></StbJoints>")));
  // The start text ends in a space, which keeps StbJointShapeH from matching the longer names that
  // begin with it.
  EXPECT_EQ(SavedElement(manager, c.start), c.expected);
}

// Uses the name field as the test name; GoogleTest requires these names to be unique and without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Rules, JointShapePart, testing::ValuesIn(kPartCases),
                         [](const testing::TestParamInfo<PartCase>& info) { return info.param.name; });

// A part that was never loaded still saves the three texts as empty and its default clearance of
// 10.
TEST(JointShapePart, NewCommonPartWritesDefaultClearanceAndEmptyTexts) {
  CKelStbManager manager;
  CKelStbJointShapeH part(&manager);
  EXPECT_EQ(Flat(SaveJointText(part)),
            "<StbJointShapeH strength_plate=\"\" strength_bolt=\"\" name_bolt=\"\" clearance=\"10.000000\" />");
}

// The name-only subclass inherits Load, so its messages carry the base class name; look for the
// flange class in a log even if the element was a cross flange.
TEST(JointShapePart, SubclassLogsUnknownAttributeUnderItsBase) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbJointShapeCrossXFlange part(&manager);
  ASSERT_TRUE(LoadJointText(part, "<StbJointShapeCrossXFlange nf=\"4\" colour=\"red\"/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbJointShapeHFlange::Load 未対応の属性[colour]\n"));
  // The unknown attribute did not stop the known one from being read.
  EXPECT_EQ(part.GetNf(), 4);
}

// A part without attributes fails, and the failure passes up through its shape and the joint list
// until the document load returns false. The shape has an id, so the part is the one cause.
TEST(JointShapePart, ElementWithoutAttributesFailsItsShapeAndTheList) {
  CKelStbManager manager;
  EXPECT_FALSE(LoadText(manager, GridDocument("2.0", "<StbJoints><StbJointBeamShapeH id=\"1\"><StbJointShapeHWeb/>"
                                                     "</StbJointBeamShapeH></StbJoints>")));
}

// A record of an H joint shape with a flange whose e2 and inside length are zero.
stStbJointShapeH FlangeRecord(int boltDiameter) {
  // Fields not assigned below keep the record's own defaults, among them the inside plate's
  // thickness and width.
  stStbJointShapeH record;
  record.jointName = L"J1";
  record.jointMark = L"M1";
  record.strengthPlate = L"SN490B";
  record.strengthBolt = L"F10T";
  record.boltDiameter = boltDiameter;
  // DBL_MIN marks the clearance as unset, so it is not written, unlike the default of 10 in a new
  // part.
  record.clearance = DBL_MIN;
  record.hasFlange = true;
  record.isZigzag = true;
  record.nf = 2;
  record.mf = 3;
  record.flangeG1 = 40;
  record.flangePitch = 60;
  record.flangeE1 = 40;
  // Zero means that there is no second edge distance; the flange part stores it as the unset
  // value.
  record.flangeE2 = 0.0;
  record.outsideThickness = 9;
  record.outsideWidth = 200;
  record.outsideLength = 410;
  // An inside length of zero tells Set that the record has no inside plate.
  record.insideLength = 0.0;
  record.nw = 3;
  record.mw = 1;
  record.webPitch = 60;
  record.webE1 = 40;
  // Not exactly zero, but within the tolerance, so the web's e2 is left out of the saved text as
  // well.
  record.webE2 = 0.00009;
  record.plateThickness = 9;
  record.plateWidth = 170;
  return record;
}

// Compares the whole shape built from a record. The near-zero values leave no e2 in flange or web,
// no attribute of an inside plate appears, and the diameter 22 becomes the name M22. The zigzag
// flag is saved as TRUE in capitals here, while a flag read from a file is saved in lower case.
TEST(JointShapePart, FromRecordNearZeroE2IsUnsetAndNoInsidePlate) {
  CKelStbManager manager;
  CKelStbJointColumnShapeH shape(&manager);
  ASSERT_TRUE(shape.Set(7, FlangeRecord(22)));
  // The record's webPitch of 60 is saved as pitch, and pitch_depth stays out because the record
  // does not set it.
  EXPECT_EQ(Flat(SaveJointText(shape)),
            "<StbJointColumnShapeH id=\"7\" joint_name=\"J1\" joint_mark=\"M1\">"
            "<StbJointShapeH strength_plate=\"SN490B\" strength_bolt=\"F10T\" name_bolt=\"M22\" />"
            "<StbJointShapeHFlange isZigzag=\"TRUE\" nf=\"2\" mf=\"3\" g1=\"40.000000\" pitch=\"60.000000\" "
            "e1=\"40.000000\" outside_thickness=\"9.000000\" outside_width=\"200.000000\" "
            "outside_length=\"410.000000\" />"
            "<StbJointShapeHWeb mw=\"1\" nw=\"3\" pitch=\"60.000000\" e1=\"40.000000\" plate_thickness=\"9.000000\" "
            "plate_width=\"170.000000\" />"
            "</StbJointColumnShapeH>");
}

// Applies a record to a shape that has already been read. A record without an inside plate does
// not clear one that is there, so Set on a used shape can leave a mixture of old and new values.
TEST(JointShapePart, FromRecordKeepsInsidePlateReadBeforeAndNamesTheBolt) {
  CKelStbManager manager;
  CKelStbJointBeamShapeH shape(&manager);
  // The part is created by reading, with just the three inside values set.
  ASSERT_TRUE(LoadJointText(shape, "<StbJointBeamShapeH id=\"3\"><StbJointShapeHFlange inside_thickness=\"12\" "
                                   "inside_width=\"80\" inside_length=\"410\"/></StbJointBeamShapeH>"));
  // The record has inside length 0, so the 410 read above stays, whereas its e2 of 0.0 is taken
  // over as unset.
  ASSERT_TRUE(shape.Set(3, FlangeRecord(0)));
  // With false the getter does not create a missing part, so the result has to be checked for
  // null.
  const CKelStbJointShapeHFlange* flange = shape.GetShapeHFlange(false);
  ASSERT_NE(flange, nullptr);
  EXPECT_EQ(flange->GetInsideLength(), 410.0);
  EXPECT_EQ(flange->GetE2(), DBL_MIN);
  // A diameter of 0 is not treated as missing; the name is still built as M0.
  EXPECT_EQ(shape.GetShapeH(false)->GetNameBolt(), L"M0");
  EXPECT_EQ(shape.GetShapeH(false)->GetClearance(), DBL_MIN);

  // The same record with an inside plate, which now has to replace the 12, 80 and 410 from the
  // file.
  stStbJointShapeH inside = FlangeRecord(20);
  inside.insideThickness = 16;
  inside.insideWidth = 90;
  inside.insideLength = 300;
  ASSERT_TRUE(shape.Set(3, inside));
  // Reads through the pointer obtained before this Set, so Set has to fill the existing part and
  // must not replace it with a new object.
  EXPECT_EQ(flange->GetInsideLength(), 300.0);
}

// The dump takes its heading from the element name, so a subclass that differs only in name is
// labelled correctly without a dump of its own.
TEST(JointShapePart, DumpRowsUseTheElementNameOfTheSubclass) {
  CKelStbManager manager;
  CKelStbJointShapeCrossXFlange part(&manager);
  ASSERT_TRUE(LoadJointText(part, "<StbJointShapeCrossXFlange isZigzag=\"TRUE\" nf=\"2\" g1=\"12.34\"/>"));
  // The value row starts with an empty cell under the element name. Unset values are shown as the
  // omitted mark and not as their numbers, and doubles have one decimal, so 12.34 appears as 12.3.
  EXPECT_EQ(DumpRows([&](std::FILE* file) { part.Dump(file); }),
            L"StbJointShapeCrossXFlange,isZigzag,nf,mf,g1,g2,pitch,e1,e2,outside_thickness,outside_width,"
            L"outside_length,inside_thickness,inside_width,inside_length\n"
            L",TRUE,2,(省略),12.3,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n");
}

}  // namespace
