// Tests of the gusset joints: the write orders, the kind-dependent and reference-dependent attributes of the
// gusset CT, its reset before reading, and the names one kind does not know.
#include <gtest/gtest.h>

#include <functional>

#include "joints/KelStbJointGusset1.h"
#include "joints/KelStbJointGusset2.h"
#include "joints/KelStbJointGussetCT.h"
#include "joints/KelStbJointGussetDouble.h"
#include "joints/KelStbJointTestSupport.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

// AddJointGusset1 takes the coordinate id and count as its last arguments but no weight, so the
// common weight is written as 0.
const std::string kCommon1 =
    "id=\"1\" name=\"G\" kind=\"CG_GUS1R\" attach_face=\"F\" id_coord=\"2\" id_coord_num=\"3\" weight=\"0.000000\" ";

// Compares the complete element for three gusset kinds, whose argument order differs from the
// order in which the attributes are saved.
TEST(JointGusset, AddWritesCommonThenOwnAttributesInSaveOrder) {
  struct Case {
    const char* element;
    std::function<int(CKelStbManager&)> add;
    std::string expected;
  };
  const Case cases[] = {
      {"<KelStbJointGusset1 ",
       [](CKelStbManager& m) {
         // Of these three calls this is the one that receives the kind from the caller; the other
         // two write a fixed kind.
         return m.AddJointGusset1(L"G", L"CG_GUS1R", L"F", 9, 300, 250, 1, 2, 3, 4, 45, 30, L"K", 7, 2, 40, L"SN400",
                                  2, 3);
       },
       "<KelStbJointGusset1 " + kCommon1 +
           "thick=\"9.000000\" width=\"300.000000\" height=\"250.000000\" junction_pos=\"1.000000\" "
           "junction_pos2=\"2.000000\" junction_width=\"3.000000\" junction_height=\"4.000000\" "
           "slope_angle=\"45.000000\" edge_angle=\"30.000000\" kataba_type=\"K\" id_bolt=\"7\" id_bolt_num=\"2\" "
           "bolt_offset=\"40.000000\" strength=\"SN400\" />"},
      {"<KelStbJointGusset2 ",
       [](CKelStbManager& m) {
         // The coordinates 2 and 3 belong to the gusset and 4 and 5 to its splice plate, followed
         // by the two weights 1.5 and 12.75. On saving the two groups are split: the first goes
         // into the common attributes, the second to the very end.
         return m.AddJointGusset2(L"G", L"F", 9, 300, 250, 6, 100, 80, 10, 20, 45, 7, 2, L"SN400", L"SS400", 2, 3, 4,
                                  5, 1.5, 12.75);
       },
       "<KelStbJointGusset2 id=\"1\" name=\"G\" kind=\"CG_GUS2\" attach_face=\"F\" id_coord=\"2\" "
       "id_coord_num=\"3\" weight=\"1.500000\" thick=\"9.000000\" width=\"300.000000\" height=\"250.000000\" "
       "spl_thick=\"6.000000\" spl_width=\"100.000000\" spl_height=\"80.000000\" spl_pos_x=\"10.000000\" "
       "spl_pos_y=\"20.000000\" slope_angle=\"45.000000\" id_bolt=\"7\" id_bolt_num=\"2\" strength=\"SN400\" "
       "strength_spl=\"SS400\" spl_id_coord=\"4\" spl_id_coord_num=\"5\" spl_weight=\"12.750000\" />"},
      {"<KelStbJointGussetDouble ",
       [](CKelStbManager& m) {
         // The second coordinate group of 4, 5 and 2.5 is written after pl_dist, under names
         // ending in 2, while the first group goes into the common attributes.
         return m.AddJointGussetDouble(L"G", L"F", 9, 2, 3, 1.5, L"SN400", 120, 4, 5, 2.5, 7, 2, 40);
       },
       "<KelStbJointGussetDouble id=\"1\" name=\"G\" kind=\"CG_GUS_DBL\" attach_face=\"F\" id_coord=\"2\" "
       "id_coord_num=\"3\" weight=\"1.500000\" thick=\"9.000000\" strength=\"SN400\" pl_dist=\"120.000000\" "
       "id_coord2=\"4\" id_coord_num2=\"5\" weight2=\"2.500000\" id_bolt=\"7\" id_bolt_num=\"2\" "
       "bolt_offset=\"40.000000\" />"},
  };
  for (const Case& c : cases) {
    // A new manager for each case makes 1 the id of the added joint.
    CKelStbManager manager;
    ASSERT_EQ(c.add(manager), 1) << c.element;
    EXPECT_EQ(SavedElement(manager, c.element), c.expected);
  }
}

// A gusset CT read from a file with every attribute but the kind, which each case gives.
std::string GussetCtElement(const std::string& kind, const std::string& idPlateSpl) {
  // The edge values 2.5 and SN490 are given whatever the kind, so a difference in the saved text
  // can come only from the kind and the splice plate id.
  return "<KelStbJointGussetCT id=\"5\" kind=\"" + kind +
         "\" thick=\"9\" bt_weight=\"1.5\" bt_edge_weight=\"2.5\" bt_strength=\"SS400\" bt_edge_strength=\"SN490\" "
         "id_plate_spl=\"" + idPlateSpl + "\" gus_clear=\"15\"/>";
}

// Only the exact bt kind writes the edge weight and grade in their places; another kind, which still reads
// them, writes them back last.
TEST(JointGussetCT, EdgeAttributesSitInPlaceOnlyForTheExactBtKind) {
  struct Case {
    std::string kind;
    std::string idPlateSpl;
    std::string tail;  // what follows bt_weight in the saved element
  };
  // The two edge attributes as they stand at the end of the element, when the kind does not write
  // them in place.
  const std::string edgeLast = "bt_edge_weight=\"2.500000\" bt_edge_strength=\"SN490\" />";
  // The lower-case cg_gus_bt is treated like another kind, so the kind is compared with case,
  // unlike attribute names. In the last case plate id 0 counts as given: id and clearance are
  // written, and the edge values still come after them.
  const Case cases[] = {
      {"CG_GUS_CT", "-1", "bt_weight=\"1.500000\" bt_strength=\"SS400\" " + edgeLast},
      {"cg_gus_bt", "-1", "bt_weight=\"1.500000\" bt_strength=\"SS400\" " + edgeLast},
      {"CG_GUS_BT", "-1",
       "bt_weight=\"1.500000\" bt_edge_weight=\"2.500000\" bt_strength=\"SS400\" bt_edge_strength=\"SN490\" />"},
      {"CG_GUS_CT", "0",
       "bt_weight=\"1.500000\" bt_strength=\"SS400\" id_plate_spl=\"0\" gus_clear=\"15.000000\" " + edgeLast},
  };
  for (const Case& c : cases) {
    CKelStbManager manager;
    CKelStbJointGussetCT joint(&manager);
    ASSERT_TRUE(LoadJointText(joint, GussetCtElement(c.kind, c.idPlateSpl)));
    // Checked before saving, so a failure tells whether reading or writing lost the value.
    EXPECT_EQ(joint.GetBtEdgeWeight(), 2.5) << c.kind;
    EXPECT_EQ(joint.GetStrengthBtEdge(), L"SN490") << c.kind;
    const std::string saved = SaveJointText(joint);
    // The search cannot stop at bt_edge_weight, because there the word weight is preceded by edge_
    // and not by bt_.
    const std::size_t at = saved.find("bt_weight=");
    ASSERT_NE(at, std::string::npos) << saved;
    // Comparing everything up to the end of the element checks the order and also that the edge
    // values are not written twice.
    EXPECT_EQ(saved.substr(at), c.tail) << c.kind;
  }
}

// Load gives 0.0 and an empty text to edge values the element lacks; another kind than the bt kind then adds
// none of them on saving.
TEST(JointGussetCT, MissingEdgeValuesAreNotAddedOnSaving) {
  CKelStbManager manager;
  CKelStbJointGussetCT joint(&manager);
  // Neither edge attribute is given, and the kind is not the bt kind, so no rule asks for them on
  // saving.
  ASSERT_TRUE(LoadJointText(joint, "<KelStbJointGussetCT kind=\"CG_GUS_CT\" thick=\"6\"/>"));
  const std::string saved = SaveJointText(joint);
  EXPECT_EQ(saved.find("bt_edge_weight"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("bt_edge_strength"), std::string::npos) << saved;
}

// Loading into a used object resets the two edge values but leaves other fields alone. Code that
// reuses a gusset CT can therefore still find values from its previous content.
TEST(JointGussetCT, LoadEmptiesTheEdgeValuesButKeepsOtherFields) {
  CKelStbManager manager;
  CKelStbJointGussetCT joint(&manager);
  // A new object starts without a splice plate, so neither the plate id nor the clearance would be
  // saved before something sets it.
  EXPECT_EQ(joint.GetIdPlateSpl(), -1);
  const double pos[3] = {1, 2, 3};
  // Fills the object with distinct values, so that 11 and the text A can be recognised after the
  // load.
  joint.Set(1, L"", L"CG_GUS_BT", L"", 9, 0, 0, 0, L"", 0, 0, 0, pos, 11, 12, 13, 14, 15, 16, 17, 18, L"A", L"B", -1,
            0);
  // A missing position is not read through; the last one stays.
  joint.Set(1, L"", L"CG_GUS_BT", L"", 9, 0, 0, 0, L"", 0, 0, 0, nullptr, 11, 12, 13, 14, 15, 16, 17, 18, L"A", L"B",
            -1, 0);
  EXPECT_EQ(joint.GetPosZ(), 3);
  // The element has neither edge values nor cover sizes. The edge values become 0.0 and empty,
  // whereas the cover size 11 and the strength A survive.
  ASSERT_TRUE(LoadJointText(joint, "<KelStbJointGussetCT thick=\"6\"/>"));
  EXPECT_EQ(joint.GetBtEdgeWeight(), 0.0);
  EXPECT_EQ(joint.GetStrengthBtEdge(), L"");
  EXPECT_EQ(joint.GetBtCoverA(), 11);
  EXPECT_EQ(joint.GetThick(), 6);
  EXPECT_EQ(joint.GetStrengthBt(), L"A");
}

// Attribute names are known per kind: bolt_offset is unknown to the second gusset but read by the
// gusset CT.
TEST(JointGusset, NamesOfOtherKindsAreUnknown) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbJointGusset2 gusset2(&manager);
  // The known attribute is in capitals and is still read; the unknown one is logged and does not
  // fail the load.
  ASSERT_TRUE(LoadJointText(gusset2, "<KelStbJointGusset2 SPL_WEIGHT=\"12.75\" bolt_offset=\"40\"/>"));
  EXPECT_EQ(gusset2.GetSplWeight(), 12.75);
  EXPECT_EQ(log.lines, std::vector<std::wstring>{L"CKelStbJoint::Load 未対応の属性[bolt_offset]\n"});
  CKelStbJointGussetCT ct(&manager);
  // Uses the same manager and therefore the same log as the first gusset.
  ASSERT_TRUE(LoadJointText(ct, "<KelStbJointGussetCT Bolt_Offset=\"40\" pos_z=\"7\"/>"));
  EXPECT_EQ(ct.GetBoltOffset(), 40);
  EXPECT_EQ(ct.GetPosZ(), 7);
  // The count is still 1 from the first gusset, so the CT reported neither of its two attributes
  // as unknown.
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
