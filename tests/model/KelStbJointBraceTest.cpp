// Tests of the brace joints: the write orders and conditions of each kind, the attributes a kind reads and
// writes back last, the fixed values of the Set operations and the joint list creating each kind by its name.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "core/KelStbTestSupport.h"
#include "joints/KelStbJointBraceBar.h"
#include "joints/KelStbJointBraceCrossSection.h"
#include "joints/KelStbJointBraceKame.h"
#include "joints/KelStbJointBracePLT.h"
#include "joints/KelStbJointBraceSecSteel.h"
#include "joints/KelStbJointTestSupport.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbPlateWeight.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"

namespace {

// Builds the start of a saved brace element in write order. The id is always 1 because each case
// adds its joint to a new manager. The default coord text matches the arguments 3, 4 and 1.5 that
// the cases pass, and the trailing space lets the next attribute be appended directly.
std::string Common(const std::string& kind, const std::string& coord = "id_coord=\"3\" id_coord_num=\"4\" "
                                                                       "weight=\"1.500000\" ") {
  return "id=\"1\" name=\"B\" kind=\"" + kind + "\" attach_face=\"F\" " + coord;
}

// The cross-section call takes no coordinate or weight arguments, yet the common attributes are
// still written, with id_coord -1, count 0 and weight 0.
const std::string kCrossCommon = Common("BRACE_CROSS", "id_coord=\"-1\" id_coord_num=\"0\" weight=\"0.000000\" ");
// Matches the bolt arguments 8, 2 and 40 of the cases that share it; the three attributes stay
// together in this order.
const std::string kBolts = "id_bolt=\"8\" id_bolt_num=\"2\" bolt_offset=\"40.000000\" ";
const double kPos[3] = {1, 2, 3};
const std::string kPosText = "pos_X=\"1.000000\" pos_Y=\"2.000000\" pos_Z=\"3.000000\" ";

// Adds one joint per case through the manager and compares the complete saved element, so a
// missing, extra or misplaced attribute fails as well as a wrong value. Most arguments within a
// case differ from their neighbours, so two swapped parameters show up in the text.
TEST(JointBrace, AddWritesCommonThenOwnAttributesUnderTheirRules) {
  struct Case {
    const char* label;
    const char* element;
    std::function<int(CKelStbManager&)> add;
    std::string expected;
  };
  // The arguments 1 to 7 run straight through the three angles and the four lengths, so the digit
  // in each attribute tells which argument reached it. The spelling lenght is part of the file
  // format under test and has to stay as it is.
  const std::string secSteel = "thick=\"9.000000\" weld_angle=\"1.000000\" steel_angle=\"2.000000\" "
                               "cut_angle=\"3.000000\" weld_lenght=\"4.000000\" steel_lenght=\"5.000000\" "
                               "weld_steel_lenght=\"6.000000\" cut_lenght=\"7.000000\" strength=\"SN400\" " +
                               kBolts;
  const Case cases[] = {
      {"section steel without splice plate", "<KelStbJointBraceSecSteel ",
       [](CKelStbManager& m) {
         // The splice plate id is -1, so the clearance of 12 passed after it is left out together
         // with the id.
         return m.AddJointBraceSecSteel(L"B", L"F", 9, 1, 2, 3, 4, 5, 6, 7, L"SN400", 8, 2, 40, 3, 4, 1.5, -1, 12);
       },
       "<KelStbJointBraceSecSteel " + Common("BRACE_SECSTEEL") + secSteel + "/>"},
      {"section steel with splice plate 0", "<KelStbJointBraceSecSteel ",
       [](CKelStbManager& m) {
         // Id 0 counts as a given plate: the condition is about -1, not about zero, and both
         // id_plate_spl and gus_clear=12 are written.
         return m.AddJointBraceSecSteel(L"B", L"F", 9, 1, 2, 3, 4, 5, 6, 7, L"SN400", 8, 2, 40, 3, 4, 1.5, 0, 12);
       },
       "<KelStbJointBraceSecSteel " + Common("BRACE_SECSTEEL") + secSteel +
           "id_plate_spl=\"0\" gus_clear=\"12.000000\" />"},
      {"bar", "<KelStbJointBraceBar ",
       [](CKelStbManager& m) {
         // The bolts come after the strength, and the hg values follow in a block of their own: 6,
         // 100, 50, 30, 20 and then their strength.
         return m.AddJointBraceBar(L"B", L"F", 9, L"SN400", 8, 2, 40, 3, 4, 1.5, 6, 100, 50, 30, 20, L"SS400");
       },
       "<KelStbJointBraceBar " + Common("BRACE_BAR") + "thick=\"9.000000\" strength=\"SN400\" " + kBolts +
           "hg_thick=\"6.000000\" hg_length=\"100.000000\" hg_width=\"50.000000\" hg_weld_length=\"30.000000\" "
           "hg_gus_length=\"20.000000\" hg_strength=\"SS400\" />"},
      {"plate, plt_type and id_plate first", "<KelStbJointBracePLT ",
       [](CKelStbManager& m) {
         // The arguments 5 and 6 stand near the end of the call but are written before thick. The
         // closing -1 and 0 add no splice plate attributes, and the edge weight and strength are
         // written although the kind is BRACE_PLT.
         return m.AddJointBracePLT(L"B", L"F", 9, 3, 4, 1.5, L"SN400", 8, 2, 40, kPos, 10, 11, 12, 13, 14, L"S1",
                                   L"S2", 5, 6, -1, 0);
       },
       "<KelStbJointBracePLT " + Common("BRACE_PLT") + "plt_type=\"5\" id_plate=\"6\" thick=\"9.000000\" "
           "strength=\"SN400\" " + kBolts + kPosText +
           "bt_cover_A=\"10.000000\" bt_cover_B=\"11.000000\" bt_cover_t=\"12.000000\" bt_weight=\"13.000000\" "
           "bt_edge_weight=\"14.000000\" bt_strength=\"S1\" bt_edge_strength=\"S2\" />"},
      {"kame", "<KelStbJointBraceKame ",
       [](CKelStbManager& m) { return m.AddJointBraceKame(L"B", L"F", 9, 3, 4, 1.5, L"SN400", 8, 2, 40); },
       "<KelStbJointBraceKame " + Common("BRACE_KAME") + "thick=\"9.000000\" strength=\"SN400\" " + kBolts + "/>"},
      {"cross section without cover, goods or references", "<KelStbJointBraceCrossSection ",
       [](CKelStbManager& m) {
         // A thickness of 0.00005 counts as zero and drops the whole cover group, so the width 10,
         // the height 20 and the strength C vanish with it. The empty goods name is left out, and
         // the counts of 7 are not written because the ids they belong to are -1.
         return m.AddJointBraceCrossSection(L"B", L"F", L"", 0.00005, 10, 20, L"C", -1, -1, 7, -1, -1, 7, -1, -1,
                                            -1, 7, -1, 7, kPos, 30, 40, 5);
       },
       "<KelStbJointBraceCrossSection " + kCrossCommon + kPosText +
           "hago_width_end=\"30.000000\" hago_width_wing=\"40.000000\" gus_clear=\"5.000000\" />"},
      {"cross section with everything but the wing splice plate", "<KelStbJointBraceCrossSection ",
       [](CKelStbManager& m) {
         // A thickness of -6 is written, so the cover condition looks at the distance from zero
         // and not at the sign. Once the cover is written its strength goes along even when empty.
         // The single -1 is the wing splice plate, which is missing from the expected text while
         // the end one has id 7.
         return m.AddJointBraceCrossSection(L"B", L"F", L"G", -6, 100, 50, L"", 1, 2, 3, 4, 5, 6, 7, -1, 8, 9, 3, 2,
                                            kPos, 30, 40, 5);
       },
       "<KelStbJointBraceCrossSection " + kCrossCommon +
           "goods_name=\"G\" conver_thick=\"-6.000000\" conver_width=\"100.000000\" conver_height=\"50.000000\" "
           "cover_strength=\"\" id_plate_hago_end=\"1\" id_plate_hago_wing=\"2\" id_plate_hago_num_wing=\"3\" "
           "id_plate_gus_end=\"4\" id_plate_gus_wing=\"5\" id_plate_gus_num_wing=\"6\" id_plate_spl_end=\"7\" "
           "id_bolt_end=\"8\" id_bolt_num_end=\"9\" id_bolt_wing=\"3\" id_bolt_num_wing=\"2\" " + kPosText +
           "hago_width_end=\"30.000000\" hago_width_wing=\"40.000000\" gus_clear=\"5.000000\" />"},
  };
  for (const Case& c : cases) {
    // A new manager per case keeps the first id at 1, which the common text relies on.
    CKelStbManager manager;
    // The call returns the id of the new joint; without a joint there is no element to compare, so
    // the case stops here.
    ASSERT_EQ(c.add(manager), 1) << c.label;
    EXPECT_EQ(SavedElement(manager, c.element), c.expected) << c.label;
  }
}

// The bar brace shares fields with the section-steel brace that its own Set has no parameters for.
// They must get fixed values, since they would otherwise be written back on saving as if they had
// been given.
TEST(JointBrace, BarSetFixesTheSectionSteelPartAndWeighsItsHgPlate) {
  CKelStbManager manager;
  CKelStbJointBraceBar bar(&manager);
  // Both strength texts are passed as null, which Set accepts; the first is checked below to have
  // become an empty text.
  ASSERT_TRUE(bar.Set(4, L"B", L"F", 9, nullptr, 8, 2, 40, 3, 4, 1.5, 6, 100, 50, 30, 20, nullptr));
  EXPECT_EQ(bar.GetKind(), L"BRACE_BAR");
  // Compared exactly, because these values are assigned as 0.0 and not calculated.
  for (double value : {bar.GetWeldAngle(), bar.GetSteelAngle(), bar.GetCutAngle(), bar.GetWeldLength(),
                       bar.GetSteelLength(), bar.GetWeldSteelLength(), bar.GetCutLength(), bar.GetGusClear()})
    EXPECT_EQ(value, 0.0);
  // With -1 the bar has no splice plate, so neither its id nor its clearance is written.
  EXPECT_EQ(bar.GetIdPlateSpl(), -1);
  EXPECT_EQ(bar.GetStrength(), L"");
  // The hg weight is worked out from thickness 6, length 100 and width 50; it is separate from the
  // joint weight of 1.5 that was passed in.
  EXPECT_EQ(bar.GetHgWeight(), GetWeightPL(6, 100, 50));
}

// What a kind reads but its own write rules leave out goes back after its own attributes, when set, so that a
// joint read from a file and saved again keeps it.
TEST(JointBrace, KindsWriteBackWhatTheyReadAfterTheirOwnAttributes) {
  // The log keeps every line, so the test can require that exactly one attribute was unknown.
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbJointBraceBar bar(&manager);
  // The mixture covers a name in capitals, attributes that the bar reads but does not write by its
  // own rules, one of its own attributes, and color, which no brace knows.
  ASSERT_TRUE(LoadJointText(bar, "<KelStbJointBraceBar id=\"2\" WELD_LENGHT=\"4.5\" id_plate_spl=\"5\" "
                                 "gus_clear=\"3\" hg_strength=\"S\" thick=\"9\" color=\"red\"/>"));
  EXPECT_EQ(bar.GetWeldLength(), 4.5);
  EXPECT_EQ(bar.GetIdPlateSpl(), 5);
  // Comparing the complete list proves two things: the unknown attribute is reported without
  // failing the load, and the inherited attributes are not reported.
  EXPECT_EQ(log.lines, std::vector<std::wstring>{L"CKelStbJoint::Load 未対応の属性[color]\n"});
  const std::string barText = SaveJointText(bar);
  // hg_strength closes the bar's own attributes. The read values come after it in a fixed order,
  // length, plate id and clearance, which is not simply the order of their names in the source
  // text.
  const std::string barTail = "hg_strength=\"S\" weld_lenght=\"4.500000\" id_plate_spl=\"5\" gus_clear=\"3.000000\" />";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap round and
  // substr would throw instead of giving a readable failure.
  ASSERT_GE(barText.size(), barTail.size()) << barText;
  EXPECT_EQ(barText.substr(barText.size() - barTail.size()), barTail) << barText;
  // A second object starts without the earlier values, so what it holds after loading can come
  // only from the saved text.
  CKelStbJointBraceBar barAgain(&manager);
  ASSERT_TRUE(LoadJointText(barAgain, barText));
  EXPECT_EQ(barAgain.GetWeldLength(), 4.5);
  EXPECT_EQ(barAgain.GetGusClear(), 3);

  // Without a splice plate the bar brace writes neither id_plate_spl nor gus_clear, as the section-steel brace.
  ASSERT_TRUE(LoadJointText(bar, "<KelStbJointBraceBar id_plate_spl=\"-1\"/>"));
  EXPECT_EQ(SaveJointText(bar).find("id_plate_spl"), std::string::npos);
  EXPECT_EQ(SaveJointText(bar).find("gus_clear"), std::string::npos);

  // A plate brace writes the edge weight and grade in place even under a gusset CT kind, and the bt edge sizes
  // it read last.
  CKelStbJointBracePLT plate(&manager);
  // The kind comes from the file and here is one for which a gusset CT does not write the edge
  // attributes in place. A brace that took over that rule unchanged would fail the checks below.
  ASSERT_TRUE(LoadJointText(plate, "<KelStbJointBracePLT kind=\"CG_GUS_CT\" bt_edge_A=\"7\" plt_type=\"2\"/>"));
  EXPECT_EQ(plate.GetBtEdgeA(), 7);
  EXPECT_EQ(plate.GetType(), 2);
  const std::string plateText = SaveJointText(plate);
  // The edge weight was not in the source element, so its presence shows that the plate brace
  // writes it without looking at the kind.
  EXPECT_NE(plateText.find("bt_edge_weight="), std::string::npos) << plateText;
  EXPECT_NE(plateText.find("bt_edge_strength="), std::string::npos) << plateText;
  // bt_edge_strength is the last of the plate's own attributes, and the edge size 7 read from the
  // file follows it.
  const std::string plateTail = "bt_edge_strength=\"\" bt_edge_A=\"7.000000\" />";
  ASSERT_GE(plateText.size(), plateTail.size()) << plateText;
  EXPECT_EQ(plateText.substr(plateText.size() - plateTail.size()), plateTail) << plateText;
}

// Reading ignores upper and lower case while saving uses one fixed spelling, including conver for
// three of the four cover names. A file written with other capitals is therefore normalised when
// saved.
TEST(JointBrace, CrossSectionCoverNamesReadInAnyCaseAndWrittenAsSpelled) {
  CKelStbManager manager;
  CKelStbJointBraceCrossSection cross(&manager);
  // The wing bolt count is given without a wing bolt id, to show later that a count alone is not
  // saved.
  ASSERT_TRUE(LoadJointText(cross, "<KelStbJointBraceCrossSection CONVER_THICK=\"6\" Conver_Width=\"100\" "
                                   "conver_HEIGHT=\"50\" COVER_strength=\"SS400\" id_bolt_num_wing=\"4\"/>"));
  EXPECT_EQ(cross.GetCoverWidth(), 100);
  EXPECT_EQ(cross.GetCoverStrength(), L"SS400");
  const std::string text = SaveJointText(cross);
  // The search text holds the four cover attributes in one piece, which checks their order and
  // that nothing stands between them.
  EXPECT_NE(text.find("conver_thick=\"6.000000\" conver_width=\"100.000000\" conver_height=\"50.000000\" "
                      "cover_strength=\"SS400\" "),
            std::string::npos)
      << text;
  // The wing bolt id is still -1: its count is not written.
  EXPECT_EQ(text.find("id_bolt_num_wing"), std::string::npos) << text;
}

// Calls Set twice on one object: the first call fills it, the second leaves out the cover, the
// goods name and the position. Set therefore merges these parts into the object instead of
// resetting it.
TEST(JointBrace, CrossSectionSetKeepsCoverWithoutThicknessAndGoodsWithoutText) {
  CKelStbManager manager;
  CKelStbJointBraceCrossSection cross(&manager);
  // The bolt arguments are 1 and 2 for the end, then 3 and 4 for the wing; the getters below rely
  // on this order.
  ASSERT_TRUE(cross.Set(1, L"B", L"F", L"G", 6, 100, 50, L"SS400", -1, -1, 0, -1, -1, 0, -1, -1, 1, 2, 3, 4, kPos,
                        30, 40, 5));
  // With thickness 0.0 the cover is ignored as a group, so the width 1, the height 1 and the
  // strength X must not replace 100, 50 and SS400.
  ASSERT_TRUE(cross.Set(1, L"B", L"F", nullptr, 0.0, 1, 1, L"X", -1, -1, 0, -1, -1, 0, -1, -1, 1, 2, 3, 4, nullptr,
                        30, 40, 5));
  EXPECT_EQ(cross.GetGoodsName(), L"G");
  EXPECT_EQ(cross.GetCoverThick(), 6);
  EXPECT_EQ(cross.GetCoverWidth(), 100);
  EXPECT_EQ(cross.GetCoverStrength(), L"SS400");
  // A missing position keeps the one held.
  EXPECT_EQ(cross.GetPosZ(), 3);
  EXPECT_EQ(cross.GetIdBolt(CKelStbJointBraceCrossSection::kEnd), 1);
  EXPECT_EQ(cross.GetIdBoltNum(CKelStbJointBraceCrossSection::kWing), 4);
  EXPECT_EQ(cross.GetHagoWidth(CKelStbJointBraceCrossSection::kWing), 40);
  // A side other than the end or the wing is answered with the unset value, never read past the pair.
  for (int side : {-1, 2}) {
    // The ids and counts answer with INT_MIN and not with -1, so a wrong side can be told from a
    // reference that is merely not given.
    EXPECT_EQ(cross.GetIdBolt(side), INT_MIN);
    EXPECT_EQ(cross.GetIdBoltNum(side), INT_MIN);
    EXPECT_EQ(cross.GetIdPlateSpl(side), INT_MIN);
    // DBL_MIN is the smallest positive normal double, not a negative number, so callers have to
    // compare with it exactly.
    EXPECT_EQ(cross.GetHagoWidth(side), DBL_MIN);
  }
}

// Loads a joint list with one element of each brace kind and checks which class was created for
// it.
TEST(JointBrace, JointListCreatesEachKindByElementName) {
  CKelStbManager manager;
  // The second element name is all lower case, so the lookup has to ignore case. The last element
  // carries kind X, which matches no brace, to separate the choice by element name from the kind
  // attribute.
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<KelStbJoints>"
                                                      "<KelStbJointBraceSecSteel id=\"11\" kind=\"BRACE_SECSTEEL\"/>"
                                                      "<kelstbjointbracebar id=\"12\" kind=\"BRACE_BAR\"/>"
                                                      "<KelStbJointBracePLT id=\"13\" kind=\"BRACE_PLT\"/>"
                                                      "<KelStbJointBraceKame id=\"14\" kind=\"BRACE_KAME\"/>"
                                                      "<KelStbJointBraceCrossSection id=\"15\" kind=\"X\"/>"
                                                      "</KelStbJoints>")));
  const auto& joints = manager.GetRoot()->GetModel()->GetMembers()->GetJoints()->GetJoints();
  // Stops the test on a different count, because the loop below uses the same index for the array
  // of five classes.
  ASSERT_EQ(joints.size(), 5u);
  // The array holds pointers because type_info objects cannot be copied.
  const std::type_info* classes[] = {&typeid(CKelStbJointBraceSecSteel), &typeid(CKelStbJointBraceBar),
                                     &typeid(CKelStbJointBracePLT), &typeid(CKelStbJointBraceKame),
                                     &typeid(CKelStbJointBraceCrossSection)};
  // Dereferencing gives the dynamic type of the joint, and the comparison is exact: a joint
  // created as a base class of the expected one would not pass.
  for (std::size_t i = 0; i < joints.size(); ++i) EXPECT_EQ(typeid(*joints[i]), *classes[i]) << i;
  // The kind is the file's, whatever the element.
  EXPECT_EQ(joints[4]->GetKind(), L"X");
  // The ids 11 to 15 are taken by the loaded joints, so the new one gets 16; numbering by the
  // count of joints would give 6.
  EXPECT_EQ(manager.AddJointBraceKame(L"K", L"F", 9, 3, 4, 1.5, L"SN400", 8, 2, 40), 16);
}

// Each case puts a text that cannot be written into an attribute handled at a different level of
// the class hierarchy. The expected message shows which class name is reported there: the kind's
// own for the shared brace and gusset parts, but CKelStbJoint for a common attribute.
TEST(JointBrace, FailedWriteIsReportedWithTheKindsClassName) {
  struct Case {
    const char* label;
    std::function<bool(CKelStbManager&, kel::XmlWriter&)> save;
    const wchar_t* message;
  };
  // The control character 1 is not allowed in XML 1.0, so writing any attribute with this text
  // fails.
  const wchar_t* bad = L"bad\x01";
  const Case cases[] = {
      {"bar, an attribute of the section-steel part",
       [bad](CKelStbManager& m, kel::XmlWriter& w) {
         CKelStbJointBraceBar bar(&m);
         // The bad text is the strength, which belongs to the part shared with the section-steel
         // brace, yet the message must name the bar.
         bar.Set(1, L"B", L"F", 9, bad, 8, 2, 40, 3, 4, 1.5, 6, 100, 50, 30, 20, L"SS400");
         return bar.Save(w);
       },
       L"CKelStbJointBraceBar::Save 属性[strength]の書き込みに失敗\n"},
      {"plate, an attribute of the gusset CT part",
       [bad](CKelStbManager& m, kel::XmlWriter& w) {
         CKelStbJointBracePLT plate(&m);
         // Here the first strength is valid and the bad text is bt_strength, so the attributes
         // before it are written without trouble and the save fails part of the way through.
         plate.Set(1, L"B", L"F", 9, 3, 4, 1.5, L"SN400", 8, 2, 40, kPos, 10, 11, 12, 13, 14, bad, L"S2", 5, 6, -1,
                   0);
         return plate.Save(w);
       },
       L"CKelStbJointBracePLT::Save 属性[bt_strength]の書き込みに失敗\n"},
      {"cross section, a common attribute",
       [bad](CKelStbManager& m, kel::XmlWriter& w) {
         CKelStbJointBraceCrossSection cross(&m);
         // The bad text is the name, which is written before the cross section's own attributes,
         // so the base class reports it.
         cross.Set(1, bad, L"F", L"G", 0, 0, 0, nullptr, -1, -1, 0, -1, -1, 0, -1, -1, -1, 0, -1, 0, kPos, 1, 2, 3);
         return cross.Save(w);
       },
       L"CKelStbJoint::Save 属性[name]の書き込みに失敗\n"},
  };
  for (const Case& c : cases) {
    // Each case has its own log, so lines from an earlier case cannot satisfy or spoil the
    // comparison.
    RecordingLog log;
    CKelStbManager manager(&log);
    // Declared before the writer that is built on it, so the sink is destroyed after the writer.
    kel::MemorySink sink;
    kel::XmlWriter writer(sink);
    EXPECT_FALSE(c.save(manager, writer)) << c.label;
    // Exactly one line is expected: the levels above the failing write pass the failure on without
    // logging it again.
    EXPECT_EQ(log.lines, std::vector<std::wstring>{c.message}) << c.label;
  }
}

}  // namespace
