// Tests of braces: attributes by version, the rules of Set, the dump, and the nodes that members keep.
#include "members/KelStbBrace.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "members/KelStbBeamTestSupport.h"
#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBraces.h"
#include "members/KelStbMembers.h"

namespace {

// Each step is dereferenced unchecked, so the manager must already hold its root, model, members
// and braces. The reference leads to the manager's own collection, not to a copy.
CKelStbBraces& Braces(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers()->GetBraces(); }

// Each case loads one brace, saves it again and compares the whole element, so an attribute that
// is added, lost or moved fails the test. Both cases also contain the other version's spelling of
// the force attribute, which must be logged and dropped.
TEST(Brace, AttributesByVersion) {
  struct Case {
    const char* version;
    const char* brace;
    const char* saved;
    const wchar_t* unsupported;
    // Checked on the loaded object, because the saved text of 1.4 cannot show whether the joint id
    // was read.
    int jointIdStart;
  };
  const Case cases[] = {
      // 2.0: the kind of force is "feature_brace"; guid and the joint ids are written.
      {"2.0",
       "<StbBrace id=\"4\" guid=\"G\" name=\"B\" id_node_start=\"1\" id_node_end=\"2\" id_section=\"3\" "
       "kind_structure=\"S\" future_brace=\"X\" feature_brace=\"TENSION\" joint_id_start=\"5\" joint_id_end=\"6\"/>",
       "<StbBrace id=\"4\" guid=\"G\" name=\"B\" id_node_start=\"1\" id_node_end=\"2\" rotate=\"0.000000\" "
       "id_section=\"3\" kind_structure=\"S\" feature_brace=\"TENSION\" joint_id_start=\"5\" joint_id_end=\"6\" />",
       L"CKelStbBrace::Load 未対応の属性[future_brace]\n", 5},
      // 1.x: "future_brace"; guid and the joint ids are read but not written; an empty text is not written.
      {"1.4",
       "<StbBrace id=\"4\" guid=\"G\" name=\"B\" idNode_start=\"1\" idNode_end=\"2\" rotate=\"-30\" "
       "id_section=\"3\" kind_structure=\"S\" feature_brace=\"X\" future_brace=\"\" joint_id_start=\"5\" "
       "condition_end=\"PIN\" kind_joint_start=\"BOLT\" offset_end_Z=\"-50\"/>",
       "<StbBrace id=\"4\" name=\"B\" idNode_start=\"1\" idNode_end=\"2\" rotate=\"-30.000000\" id_section=\"3\" "
       "kind_structure=\"S\" condition_end=\"PIN\" kind_joint_start=\"BOLT\" offset_end_Z=\"-50.000000\" />",
       L"CKelStbBrace::Load 未対応の属性[feature_brace]\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brace);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, std::string("<StbBraces>") + c.brace + "</StbBraces>")));
    // The 2.0 case gives no rotate, yet 0.000000 is expected in the saved element.
    EXPECT_EQ(SavedElement(manager, "<StbBrace "), c.saved);
    EXPECT_TRUE(log.Holds(c.unsupported));
    // The call to at(0) throws when no brace was loaded, which ends the test instead of reading
    // past the end of an empty list.
    const CKelStbBrace& brace = *Braces(manager).GetBraces().at(0);
    EXPECT_EQ(brace.GetJointIdStart(), c.jointIdStart);
    EXPECT_EQ(brace.GetGuid(), L"G");
  }
}

// Adds one brace with everything optional unset and one with nearly everything given, under both
// versions, and compares the two elements as one run of text.
TEST(Brace, SetStoresGivenValuesAndAlwaysWritesRotate) {
  for (const char* version : {"1.4", "2.0"}) {
    SCOPED_TRACE(version);
    CKelStbManager manager;
    // The empty document is loaded first because it sets the version, and the version decides how
    // the node attributes are spelled when saving.
    ASSERT_TRUE(LoadText(manager, MemberDocument(version, "")));
    const bool is20 = std::string(version) == "2.0";
    const std::string node = is20 ? "id_node_" : "idNode_";
    // The expected ids 3 and 4 follow on from nodes 1 and 2, which the document already holds.
    EXPECT_EQ(manager.AddBrace(nullptr, 1, 2, DBL_MIN, 3, nullptr, nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN,
                               nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN),
              3);
    // The lengths and offsets run from 1 to 8 in argument order, so two swapped arguments would
    // show in the saved text. The nodes are reversed for the same reason. The empty text after PIN
    // is the kind of force, which must not appear in the output.
    EXPECT_EQ(manager.AddBrace(L"V1", 2, 1, 90, 3, L"S", L"FIX", L"PIN", L"", 1, 2, L"BOLT", L"WELD", 3, 4, 5, 6, 7,
                               8),
              4);
    const std::string saved = SavedModel(manager);
    const std::string first = "<StbBrace id=\"3\" name=\"\" " + node + "start=\"1\" " + node +
                              "end=\"2\" rotate=\"0.000000\" id_section=\"3\" kind_structure=\"\" />";
    const std::string second = "<StbBrace id=\"4\" name=\"V1\" " + node + "start=\"2\" " + node +
                               "end=\"1\" rotate=\"90.000000\" id_section=\"3\" kind_structure=\"S\" "
                               "condition_start=\"FIX\" condition_end=\"PIN\" joint_start=\"1.000000\" "
                               "joint_end=\"2.000000\" kind_joint_start=\"BOLT\" kind_joint_end=\"WELD\" "
                               "offset_start_X=\"3.000000\" offset_start_Y=\"4.000000\" offset_start_Z=\"5.000000\" "
                               "offset_end_X=\"6.000000\" offset_end_Y=\"7.000000\" offset_end_Z=\"8.000000\" />";
    // Searching for both elements between the opening and closing tag also proves their order and
    // that no third brace was written.
    EXPECT_NE(saved.find("<StbBraces>" + first + second + "</StbBraces>"), std::string::npos) << saved;
    // Rotate is saved as 0.000000 but the object still holds DBL_MIN, so a caller can tell an
    // unset angle from a given 0. With six decimals, DBL_MIN prints as zero.
    EXPECT_EQ(Braces(manager).GetBraces()[0]->GetRotate(), DBL_MIN);
  }
}

// Checks header and rows of the dump, where numbers are cut to one decimal: rotate 12.34 becomes
// 12.3. Unset values do not all look alike: conditions, joints and offsets give the omitted mark,
// name, kind_structure and the kind of force stay empty, rotate gives 0.0 and id_section gives
// INT_MIN.
TEST(Brace, DumpRowsByVersion) {
  struct Case {
    const char* version;
    std::wstring rows;
  };
  // Each node takes six columns: its id, three coordinates and two more. For node 7, which does
  // not exist, the id is still shown and the other five carry the omitted mark, so the later
  // columns stay aligned with the header.
  const Case cases[] = {
      {"1.4",
       L"StbBrace,id,name,idNode_start,X,Y,Z,種類,ﾘﾝｸ部材,idNode_end,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
       L"kind_structure,condition_start,condition_end,future_brace,joint_start,joint_end,kind_joint_start,"
       L"kind_joint_end,offset_start_X,offset_start_Y,offset_start_Z,offset_end_X,offset_end_Y,offset_end_Z\n"
       L",4,B,1,0.0,0.0,0.0,,(省略),2,1000.0,0.0,0.0,,(省略),12.3,3,S,(省略),PIN,,(省略),250.0,BOLT,(省略),"
       L"(省略),(省略),(省略),(省略),(省略),-50.0\n"
       L",5,,1,0.0,0.0,0.0,,(省略),7,(省略),(省略),(省略),(省略),(省略),0.0,-2147483648,,(省略),(省略),TENSION,"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n"},
      {"2.0",
       L"StbBrace,id,guid,name,id_node_start,X,Y,Z,種類,ﾘﾝｸ部材,id_node_end,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
       L"kind_structure,condition_start,condition_end,feature_brace,joint_start,joint_end,kind_joint_start,"
       L"kind_joint_end,offset_start_X,offset_start_Y,offset_start_Z,offset_end_X,offset_end_Y,offset_end_Z,"
       L"joint_id_start,joint_id_end\n"
       L",4,G,B,1,0.0,0.0,0.0,,(省略),2,1000.0,0.0,0.0,,(省略),12.3,3,S,(省略),PIN,,(省略),250.0,BOLT,(省略),"
       L"(省略),(省略),(省略),(省略),(省略),-50.0,8,(省略)\n"
       L",5,(省略),,1,0.0,0.0,0.0,,(省略),7,(省略),(省略),(省略),(省略),(省略),0.0,-2147483648,,(省略),(省略),"
       L"TENSION,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const bool is20 = std::string(c.version) == "2.0";
    const std::string node = is20 ? "id_node_" : "idNode_";
    // The kind of force must be spelled for the version under test, otherwise it would not be read
    // and TENSION would be absent from the second row.
    const std::string future = is20 ? "feature_brace" : "future_brace";
    CKelStbManager manager;
    // The first brace carries a guid and a joint id that only 2.0 dumps; the second ends at a missing node.
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "<StbBraces><StbBrace id=\"4\" guid=\"G\" name=\"B\" " +
                                                                node + "start=\"1\" " + node + "end=\"2\" "
                                                                "rotate=\"12.34\" id_section=\"3\" "
                                                                "kind_structure=\"S\" condition_end=\"PIN\" "
                                                                "joint_end=\"250\" kind_joint_start=\"BOLT\" "
                                                                "offset_end_Z=\"-50\" joint_id_start=\"8\"/>"
                                                                "<StbBrace id=\"5\" " + node + "start=\"1\" " + node +
                                                                "end=\"7\" " + future + "=\"TENSION\"/>"
                                                                "</StbBraces>")));
    EXPECT_EQ(DumpRows([&](std::FILE* file) { Braces(manager).Dump(file); }), c.rows);
  }
}

// A brace with no attributes at all makes the whole load return false; it is not skipped or kept
// as an empty brace.
TEST(Brace, ElementWithoutAttributesFailsTheDocument) {
  CKelStbManager manager;
  EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", "<StbBraces><StbBrace/></StbBraces>")));
}

// A node must survive if a girder, a beam or a brace names it as an end. The three members are
// placed so that node 4 is the only one without a user.
TEST(Brace, NodesOfGirdersBeamsAndBracesSurviveTheCleanUp) {
  CKelStbManager manager;
  // A new manager numbers the nodes from 1, so they get ids 1 to 5 with X from 0 to 4000. The
  // members below refer to them by these ids.
  for (int i = 0; i < 5; ++i) manager.AddNode(i * 1000.0, 0, 0, false, L"ON_GRID", INT_MIN);
  manager.AddGirder(nullptr, 1, 2, 0, 3, nullptr, false, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                    DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN,
                    DBL_MIN, DBL_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    INT_MIN, INT_MIN, -1);
  manager.AddBeam(nullptr, 2, 3, 0, 3, nullptr, false, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                  DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN,
                  DBL_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN,
                  -1);
  // Both ends are node 5, which no other member uses, so this node stays only if the clean-up also
  // looks at braces. In the same way node 1 depends on the girder and node 3 on the beam.
  manager.AddBrace(nullptr, 5, 5, 0, 3, nullptr, nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN, nullptr, nullptr,
                   DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  manager.RemoveUnReferenceNode();
  // The surviving nodes keep their ids: 5 is still found as 5 after 4 is gone, so the references
  // held by members stay valid.
  for (int id = 1; id <= 5; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(manager.GetNode(id) != nullptr, id != 4);
  }
}

}  // namespace
