// Tests of the joint base and the splice joint: fixed fields of Set, the common names after the kind's, the
// messages of failing writes, the plate weights.
#include "joints/KelStbJointSplice.h"

#include <gtest/gtest.h>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbJointTestSupport.h"
#include "joints/KelStbPlateWeight.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"

namespace {

// The call passes no kind, coordinate reference or weight, yet the element is saved with CG_SPL,
// -1, 0 and 0, so these values come from the add itself. The empty name and the null attach_face
// both come out as empty attributes; neither is left off.
TEST(JointSplice, AddFixesKindCoordinatesAndWeightAndWritesEmptyTexts) {
  CKelStbManager manager;
  ASSERT_EQ(manager.AddJointSplice(L"", nullptr, L"BOTH", 9, 12, 150, 100, 410, 1, 2, 3, 4, 6, 200, 170, 5, 6,
                                   L"SN490B", L"SS400", 10),
            1);
  EXPECT_EQ(SavedElement(manager, "<KelStbJointSplice "),
            "<KelStbJointSplice id=\"1\" name=\"\" kind=\"CG_SPL\" attach_face=\"\" id_coord=\"-1\" "
            "id_coord_num=\"0\" weight=\"0.000000\" flange_pl_kind=\"BOTH\" flange_pl_t1=\"9.000000\" "
            "flange_pl_t2=\"12.000000\" flange_pl_w1=\"150.000000\" flange_pl_w2=\"100.000000\" "
            "flange_pl_L=\"410.000000\" id_top_flange_bolt=\"1\" id_top_flange_bolt_num=\"2\" "
            "id_bottom_flange_bolt=\"3\" id_bottom_flange_bolt_num=\"4\" web_pl_t=\"6.000000\" "
            "web_pl_w=\"200.000000\" web_pl_L=\"170.000000\" id_web_bolt=\"5\" id_web_bolt_num=\"6\" "
            "strength_flange=\"SN490B\" strength_web=\"SS400\" clearance=\"10.000000\" />");
}

TEST(JointSplice, LoadTakesNamesInAnyCaseKeepsTheKindAndLogsUnknownsAsTheBase) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.0", "<KelStbJoints><KelStbJointSplice id=\"40\" kind=\"CG_GUS2\" "
                                                      "FLANGE_PL_T1=\"12.5\" id_web_bolt=\"7.9\" Weight=\"3\" "
                                                      "color=\"red\"/></KelStbJoints>")));
  EXPECT_TRUE(log.Holds(L"CKelStbJoint::Load 未対応の属性[color]\n"));
  const auto& joints = manager.GetRoot()->GetModel()->GetMembers()->GetJoints()->GetJoints();
  ASSERT_EQ(joints.size(), 1u);
  // The list holds base class pointers, so the splice's own fields are reached only after a cast,
  // which also proves the class that the load created.
  const auto* splice = dynamic_cast<const CKelStbJointSplice*>(joints[0].get());
  ASSERT_NE(splice, nullptr);
  EXPECT_EQ(splice->GetKind(), L"CG_GUS2");
  EXPECT_EQ(splice->GetFlangePlT1(), 12.5);
  // A fraction in an integer attribute is cut off, not rounded: 7.9 gives 7.
  EXPECT_EQ(splice->GetIdWebBolt(), 7);
  EXPECT_EQ(splice->GetWeight(), 3.0);
  // The element has no flange_pl_t2, and the field still holds DBL_MIN after the load. That is how
  // an absent number differs from one read as 0.
  EXPECT_EQ(splice->GetFlangePlT2(), DBL_MIN);
  const std::string saved = SavedElement(manager, "<KelStbJointSplice ");
  EXPECT_NE(saved.find("kind=\"CG_GUS2\""), std::string::npos);
  EXPECT_NE(saved.find("flange_pl_t1=\"12.500000\""), std::string::npos);
  // The loaded id moves the counter on, so an add does not reuse it.
  EXPECT_EQ(manager.AddJointSplice(L"J", L"", L"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"", L"", 0), 41);
}

TEST(JointSplice, ElementWithoutAttributesFailsToLoad) {
  CapturedOutput quiet;
  CKelStbManager manager;
  CKelStbJointSplice splice(&manager);
  EXPECT_FALSE(LoadJointText(splice, "<KelStbJointSplice/>"));
  // What fails the load is the lack of attributes. A child element that the splice does not know
  // leaves the result true and the id read.
  EXPECT_TRUE(LoadJointText(splice, "<KelStbJointSplice id=\"3\"><x/></KelStbJointSplice>"));
  EXPECT_EQ(splice.GetId(), 3);
}

TEST(JointSplice, FailingWritesAreLoggedByTheClassThatWritesTheAttribute) {
  struct Case {
    const wchar_t* name;
    const wchar_t* strengthWeb;
    const wchar_t* message;
  };
  // Character 1 cannot stand in an XML document, so the write of that one attribute fails. The
  // first case breaks a text that the base writes, the second one that the splice writes after the
  // base has succeeded.
  const Case cases[] = {
      {L"bad\x01", L"SS400", L"CKelStbJoint::Save 属性[name]の書き込みに失敗\n"},
      {L"J1", L"bad\x01", L"CKelStbJointSplice::Save 属性[strength_web]の書き込みに失敗\n"},
  };
  for (const Case& c : cases) {
    RecordingLog log;
    CKelStbManager manager(&log);
    CKelStbJointSplice splice(&manager);
    splice.Set(1, c.name, L"", L"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"", c.strengthWeb, 0);
    EXPECT_EQ(SaveJointText(splice), "<failed>");
    // The comparison takes the whole log, so a second message about the same failure from another
    // class would fail the test.
    EXPECT_EQ(log.lines, std::vector<std::wstring>{c.message});
  }
}

TEST(JointSplice, PlateWeightsTakeThicknessLengthThenWidth) {
  CKelStbManager manager;
  CKelStbJointSplice splice(&manager);
  // By position: flange_pl_t1 0, flange_pl_t2 10, both flange widths 0, flange_pl_L 200, then
  // web_pl_t 10, web_pl_w 0 and web_pl_L 200. The first flange plate shares the length but has no
  // thickness, so its weight is 0.
  splice.Set(1, L"", L"", L"", 0, 10, 0, 0, 200, 0, 0, 0, 0, 10, 0, 200, 0, 0, L"", L"", 0);
  EXPECT_EQ(splice.GetFlangePl1Weight(), 0.0);
  // flange_pl_w2 0: a round plate of diameter flange_pl_L.
  EXPECT_GT(splice.GetFlangePl2Weight(), 0.0);
  // The expected call gives thickness 10, length 200 and width 0 in that order, the order in which
  // the weight methods must hand them on.
  EXPECT_DOUBLE_EQ(splice.GetFlangePl2Weight(), GetWeightPL(10, 200, 0));
  EXPECT_DOUBLE_EQ(splice.GetWebPlWeight(), GetWeightPL(10, 200, 0));
}

}  // namespace
