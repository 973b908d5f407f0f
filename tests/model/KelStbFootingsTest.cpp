// Tests of the footings and strip footings: their attributes by version, their setters, a failed write and
// their dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "model/KelStbRoot.h"
#include "members/KelStbFootings.h"
#include "members/KelStbMembers.h"
#include "members/KelStbStripFootings.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

// Needs root, model and members to exist; the tests here call it after a load or an add.
CKelStbMembers& MembersOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers(); }

TEST(Footings, AttributesByVersion) {
  struct Case {
    const char* version;
    const char* members;   // the members' content read
    // Ends in a space, so that "<StbFooting " does not match the enclosing "<StbFootings>".
    const char* start;     // the start of the saved element
    const char* saved;     // the saved element
    const wchar_t* logged; // a line the log holds, or null
  };
  // Optional values that were not read are left out on saving, but node and section ids are
  // written in any case. A node given under the other version's name is therefore lost, and its id
  // is saved as -2147483648, the INT_MIN of an id that is not set. In 2.0 rotate is written only
  // if it was given, as the second and third cases show. A 1.x strip footing writes kind_structure
  // even when it is empty.
  const Case cases[] = {
      // Names compare ignoring case; a 1.x footing writes rotate even when unset, and bottom before top.
      {"1.4",
       "<StbFootings><StbFooting id=\"5\" name=\"F1\" idNode=\"2\" id_section=\"3\" thickness_ex_top=\"50\" "
       "thickness_ex_start_X=\"100\" level_bottom=\"-1500\" thickness_ex_bottom=\"60\"/></StbFootings>",
       "<StbFooting ",
       "<StbFooting id=\"5\" name=\"F1\" idNode=\"2\" rotate=\"0.000000\" id_section=\"3\" "
       "level_bottom=\"-1500.000000\" thickness_ex_start_x=\"100.000000\" thickness_ex_bottom=\"60.000000\" "
       "thickness_ex_top=\"50.000000\" />",
       nullptr},
      {"2.0",
       "<StbFootings><StbFooting id=\"5\" name=\"\" id_node=\"2\" id_section=\"3\" offset_X=\"7\" "
       "thickness_add_end_Y=\"10\" thickness_add_top=\"30\"/></StbFootings>",
       "<StbFooting ",
       "<StbFooting id=\"5\" name=\"\" id_node=\"2\" id_section=\"3\" offset_X=\"7.000000\" "
       "thickness_add_end_Y=\"10.000000\" thickness_add_top=\"30.000000\" />",
       nullptr},
      // The other version's names are not known.
      {"2.0",
       "<StbFootings><StbFooting id=\"5\" name=\"F\" idNode=\"2\" rotate=\"90\" id_section=\"3\"/></StbFootings>",
       "<StbFooting ",
       "<StbFooting id=\"5\" name=\"F\" id_node=\"-2147483648\" rotate=\"90.000000\" id_section=\"3\" />",
       L"CKelStbFooting::Load20 未対応の属性[idNode]\n"},
      {"1.3",
       "<StbFootings><StbFooting id=\"5\" name=\"F\" idNode=\"2\" id_section=\"3\" thickness_add_top=\"1\"/>"
       "</StbFootings>",
       "<StbFooting ",
       "<StbFooting id=\"5\" name=\"F\" idNode=\"2\" rotate=\"0.000000\" id_section=\"3\" />",
       L"CKelStbFooting::Load13 未対応の属性[thickness_add_top]\n"},
      {"1.4",
       "<StbStrip_Footings><StbStrip_Footing id=\"7\" name=\"S\" idNode_start=\"1\" idNode_end=\"2\" "
       "id_section=\"4\" level=\"-800\" length_ex_end=\"250\"/></StbStrip_Footings>",
       "<StbStrip_Footing ",
       "<StbStrip_Footing id=\"7\" name=\"S\" idNode_start=\"1\" idNode_end=\"2\" id_section=\"4\" "
       "kind_structure=\"\" level=\"-800.000000\" length_ex_end=\"250.000000\" />",
       nullptr},
      {"2.0",
       "<StbStripFootings><StbStripFooting id=\"7\" name=\"S\" id_node_start=\"1\" id_node_end=\"2\" "
       "id_section=\"4\" kind_structure=\"RC\" offset=\"5\"/></StbStripFootings>",
       "<StbStripFooting ",
       "<StbStripFooting id=\"7\" name=\"S\" id_node_start=\"1\" id_node_end=\"2\" id_section=\"4\" "
       "kind_structure=\"RC\" offset=\"5.000000\" />",
       nullptr},
      {"2.0",
       "<StbStripFootings><StbStripFooting id=\"7\" name=\"S\" idNode_start=\"1\" id_node_end=\"2\" "
       "id_section=\"4\" kind_structure=\"RC\"/></StbStripFootings>",
       "<StbStripFooting ",
       "<StbStripFooting id=\"7\" name=\"S\" id_node_start=\"-2147483648\" id_node_end=\"2\" id_section=\"4\" "
       "kind_structure=\"RC\" />",
       L"CKelStbStripFooting::Load20 未対応の属性[idNode_start]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, c.members)));
    EXPECT_EQ(SavedElement(manager, c.start), c.saved);
    // Null means that the log is not checked, not that it has to be empty.
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

// DBL_MIN marks a value as not given. It is a tiny positive number, not the lowest double, and
// leaves 0.0 free to be a real value, as it is for start X. The arguments run: name, node, rotate,
// section, offset X and Y, bottom level, start X, end X, start Y, end Y, top, bottom. The first
// call therefore sets offset Y to 15, start X to 0 and end Y to 40.
TEST(Footings, AddedValuesFollowTheSetterRules) {
  CKelStbManager manager;
  // Start X of 0.0 is a value; top of 0.0 means none; end Y comes from its own argument.
  EXPECT_EQ(manager.AddFooting(L"F", 1, DBL_MIN, 2, DBL_MIN, 15.0, DBL_MIN, 0.0, DBL_MIN, DBL_MIN, 40.0, 0.0,
                               DBL_MIN),
            1);
  // A null name becomes an empty text, and INT_MIN ids are saved as they are. The last two
  // arguments are top 5.0 and bottom 0.0; bottom follows the rule of top, so zero means none and
  // is not written.
  EXPECT_EQ(manager.AddFooting(nullptr, INT_MIN, 30.0, INT_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                               DBL_MIN, 5.0, 0.0),
            2);
  // The strip footing continues the ids of the footings, so it gets 3. Its offset of 0.0 counts as
  // a value and is written, while level and start length are DBL_MIN and stay out.
  EXPECT_EQ(manager.AddStripFooting(nullptr, 1, 2, 3, nullptr, DBL_MIN, 0.0, DBL_MIN, 12.0), 3);
  // Nothing was loaded, so the manager writes the 1.x names, such as idNode and StbStrip_Footings.
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbMembers><StbFootings>"
            "<StbFooting id=\"1\" name=\"F\" idNode=\"1\" rotate=\"0.000000\" id_section=\"2\" offset_Y=\"15.000000\" "
            "thickness_ex_start_x=\"0.000000\" thickness_ex_end_y=\"40.000000\" />"
            "<StbFooting id=\"2\" name=\"\" idNode=\"-2147483648\" rotate=\"30.000000\" id_section=\"-2147483648\" "
            "thickness_ex_top=\"5.000000\" />"
            "</StbFootings><StbStrip_Footings>"
            "<StbStrip_Footing id=\"3\" name=\"\" idNode_start=\"1\" idNode_end=\"2\" id_section=\"3\" "
            "kind_structure=\"\" offset=\"0.000000\" length_ex_end=\"12.000000\" />"
            "</StbStrip_Footings></StbMembers></StbModel>");
  const CKelStbFooting& footing = *MembersOf(manager).GetFootings()->GetItems()[0];
  // A value not set reads back as DBL_MIN and not as zero. The same holds for top, although 0.0
  // was passed for it, so callers must compare with DBL_MIN before they calculate.
  EXPECT_EQ(footing.GetThicknessEndX(), DBL_MIN);
  EXPECT_EQ(footing.GetThicknessTop(), DBL_MIN);
}

TEST(Footings, AddedFootingIn20OmitsUnsetRotate) {
  CKelStbManager manager;
  // The version comes from this load, which has to precede the adds. The document also brings
  // nodes 1 and 2, so the added elements get ids 3 and 4.
  ASSERT_TRUE(LoadText(manager, MemberDocument("2.0", "")));
  manager.AddFooting(L"F", 1, DBL_MIN, 2, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, 0.0, 0.0);
  manager.AddStripFooting(L"S", 1, 2, 3, L"RC", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  // Rotate is missing here, while the 1.x test above saves the same unset value as 0.000000. Top
  // and bottom were passed as 0.0 and are left out too.
  EXPECT_EQ(SavedElement(manager, "<StbFooting "),
            "<StbFooting id=\"3\" name=\"F\" id_node=\"1\" id_section=\"2\" />");
  EXPECT_EQ(SavedElement(manager, "<StbStripFooting "),
            "<StbStripFooting id=\"4\" name=\"S\" id_node_start=\"1\" id_node_end=\"2\" id_section=\"3\" "
            "kind_structure=\"RC\" />");
}

TEST(Footings, ElementWithoutAttributesFailsTheDocument) {
  // One element is self-closing and the other has a separate end tag: the missing attributes
  // decide, not the form of the element.
  for (const char* members : {"<StbFootings><StbFooting/></StbFootings>",
                              "<StbStrip_Footings><StbStrip_Footing></StbStrip_Footing></StbStrip_Footings>"}) {
    SCOPED_TRACE(members);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", members)));
  }
}

TEST(Footings, FailedAttributeWriteFailsTheSave) {
  struct Case {
    const char* version;
    // Chooses between adding a strip footing and a footing below.
    bool strip;
    const wchar_t* logged;
  };
  // Version 1.4 is saved by the Save13 methods, so their name appears in its log lines.
  const Case cases[] = {
      {"1.4", false, L"CKelStbFooting::Save13 属性[name]の書き込みに失敗\n"},
      {"2.0", false, L"CKelStbFooting::Save20 属性[name]の書き込みに失敗\n"},
      {"1.4", true, L"CKelStbStripFooting::Save13 属性[name]の書き込みに失敗\n"},
      {"2.0", true, L"CKelStbStripFooting::Save20 属性[name]の書き込みに失敗\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "")));
    // A control character cannot be written to an XML document.
    if (c.strip)
      manager.AddStripFooting(L"bad\x01", 1, 2, 3, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
    else
      manager.AddFooting(L"bad\x01", 1, 0.0, 2, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, 0.0,
                         0.0);
    // The add accepted the bad name without complaint; the error shows only on saving. One
    // attribute that can't be written fails the whole document, not just its element.
    EXPECT_EQ(SaveText(manager), "<failed>");
    EXPECT_TRUE(log.Holds(c.logged));
  }
}

TEST(Footings, DumpRows) {
  struct Case {
    const char* version;
    const wchar_t* rows;
  };
  // An unset number is printed as (省略), but an unset section id appears as -2147483648. Rotate of
  // the first footing is (省略) even in 1.4, although saving writes it as 0.000000. Numbers have one
  // decimal, so 1.23 becomes 1.2. The five columns after a node id are looked up from the node:
  // node 2 gives 1000.0,0.0,0.0, while the missing node 9 gives (省略) in all five. The version
  // changes only the headings; the data rows are the same.
  const Case cases[] = {
      {"1.4",
       L"StbFooting,id,name,idNode,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,offset_X,offset_Y,level_bottom,"
       L"thickness_ex_start_x,thickness_ex_end_x,thickness_ex_start_y,thickness_ex_end_y,thickness_ex_top,"
       L"thickness_ex_bottom\n"
       L",3,F,2,1000.0,0.0,0.0,,(省略),(省略),4,(省略),(省略),-1500.0,(省略),(省略),(省略),(省略),50.0,60.0\n"
       L",4,,9,(省略),(省略),(省略),(省略),(省略),90.0,-2147483648,1.2,(省略),(省略),(省略),(省略),(省略),"
       L"(省略),(省略),(省略)\n"
       L"StbStrip_Footing,id,name,idNode_start,X,Y,Z,種類,ﾘﾝｸ部材,idNode_end,X,Y,Z,種類,ﾘﾝｸ部材,id_section,"
       L"kind_structure,level,offset,length_ex_start,length_ex_end\n"
       L",5,S,1,0.0,0.0,0.0,,(省略),2,1000.0,0.0,0.0,,(省略),6,RC,(省略),(省略),(省略),250.0\n"},
      {"2.0",
       L"StbFooting,id,name,id_node,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,offset_X,offset_Y,level_bottom,"
       L"thickness_add_start_X,thickness_add_end_X,thickness_add_start_Y,thickness_add_end_Y,thickness_add_top,"
       L"thickness_add_bottom\n"
       L",3,F,2,1000.0,0.0,0.0,,(省略),(省略),4,(省略),(省略),-1500.0,(省略),(省略),(省略),(省略),50.0,60.0\n"
       L",4,,9,(省略),(省略),(省略),(省略),(省略),90.0,-2147483648,1.2,(省略),(省略),(省略),(省略),(省略),"
       L"(省略),(省略),(省略)\n"
       L"StbStripFooting,id,name,id_node_start,X,Y,Z,種類,ﾘﾝｸ部材,id_node_end,X,Y,Z,種類,ﾘﾝｸ部材,id_section,"
       L"kind_structure,level,offset,length_ex_start,length_ex_end\n"
       L",5,S,1,0.0,0.0,0.0,,(省略),2,1000.0,0.0,0.0,,(省略),6,RC,(省略),(省略),(省略),250.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    // Loaded for its version and for nodes 1 and 2, whose coordinates appear in the rows. The
    // elements added below get ids 3 to 5.
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "")));
    manager.AddFooting(L"F", 2, DBL_MIN, 4, DBL_MIN, DBL_MIN, -1500.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, 50.0,
                       60.0);
    // Node 9 does not exist.
    manager.AddFooting(nullptr, 9, 90.0, INT_MIN, 1.23, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, 0.0,
                       0.0);
    // Only the end length is set, so the row ends in three (省略) for level, offset and start
    // length, followed by 250.0.
    manager.AddStripFooting(L"S", 1, 2, 6, L"RC", DBL_MIN, DBL_MIN, DBL_MIN, 250.0);
    CKelStbMembers& members = MembersOf(manager);
    // Both lists write to one file, so the order of the two calls is the order of the expected
    // rows.
    EXPECT_EQ(DumpRows([&members](std::FILE* file) {
                members.GetFootings()->Dump(file);
                members.GetStripFootings()->Dump(file);
              }),
              c.rows);
  }
}

// The clean-up removes nodes that no element refers to. Footings have to count as users with their
// one node and strip footings with both ends, or their ids would point to nodes that are gone.
TEST(Footings, NodeCleanUpSparesTheirNodes) {
  CKelStbManager manager;
  // Creates nodes 1 to 4. The footing below uses 1 and the strip footing 2 and 3, which leaves 4
  // unused; the 9 in both calls is a section id.
  for (int i = 0; i < 4; ++i) manager.AddNode(i * 1000.0, 0.0, 0.0, false, L"ON_GRID", INT_MIN);
  manager.AddFooting(L"F", 1, DBL_MIN, 9, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, 0.0, 0.0);
  manager.AddStripFooting(L"S", 2, 3, 9, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  manager.RemoveUnReferenceNode();
  const CKelStbNodes& nodes = *manager.GetRoot()->GetModel()->GetNodes();
  EXPECT_NE(nodes.GetNode(1), nullptr);
  EXPECT_NE(nodes.GetNode(2), nullptr);
  EXPECT_NE(nodes.GetNode(3), nullptr);
  // Shows that the clean-up really ran; without this check, one that removed nothing would pass.
  // The nodes that stay keep their ids.
  EXPECT_EQ(nodes.GetNode(4), nullptr);
}

}  // namespace
