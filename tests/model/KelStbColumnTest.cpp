// Tests of columns and posts: the attributes that one version reads and the other writes, rotate by version,
// Set's rules for unset values, the log texts of posts and the dump rows of both versions.
#include "members/KelStbColumn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbColumns.h"
#include "members/KelStbMembers.h"
#include "members/KelStbPosts.h"

namespace {

// Loads one column per case and compares the saved element in full. This separates three outcomes:
// an attribute that is read and written, one that is read but not written in this version, and one
// that is rejected with a log line.
TEST(Column, AttributesByVersion) {
  struct Case {
    const char* version;
    const char* column;
    const char* saved;
    const wchar_t* unsupported;  // logged as not supported, or null
  };
  const Case cases[] = {
      // A 1.x spelling in a 2.0 document is not taken; the node stays unset and is written so.
      {"2.0",
       "<StbColumn id=\"3\" name=\"C\" idNode_bottom=\"1\" id_node_top=\"2\" id_section=\"5\" kind_structure=\"S\"/>",
       "<StbColumn id=\"3\" name=\"C\" id_node_bottom=\"-2147483648\" id_node_top=\"2\" rotate=\"0.000000\" "
       "id_section=\"5\" kind_structure=\"S\" />",
       L"CKelStbColumn::Load 未対応の属性[idNode_bottom]\n"},
      // offset_X and offset_Y are kept from a 2.0 document but written in 1.x only; guid and the joint ids the
      // other way round. The thicknesses take the version's spelling.
      {"2.0",
       "<StbColumn id=\"3\" guid=\"G\" name=\"C\" id_node_bottom=\"1\" id_node_top=\"2\" id_section=\"5\" "
       "kind_structure=\"S\" offset_X=\"1\" offset_Y=\"2\" offset_top_Z=\"3\" thickness_add_end_Y=\"4\" "
       "joint_id_top=\"7\" joint_id_bottom=\"8\" condition_top=\"PIN\"/>",
       "<StbColumn id=\"3\" guid=\"G\" name=\"C\" id_node_bottom=\"1\" id_node_top=\"2\" rotate=\"0.000000\" "
       "id_section=\"5\" kind_structure=\"S\" offset_top_Z=\"3.000000\" thickness_add_end_Y=\"4.000000\" condition_top=\"PIN\" "
       "joint_id_top=\"7\" joint_id_bottom=\"8\" />",
       nullptr},
      {"1.4",
       "<StbColumn id=\"3\" guid=\"G\" name=\"C\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"90\" "
       "id_section=\"5\" kind_structure=\"RC\" offset_X=\"1\" offset_Y=\"2\" thickness_ex_start_X=\"4\" "
       "joint_id_top=\"7\" joint_top=\"500\" kind_joint_bottom=\"WELD\"/>",
       "<StbColumn id=\"3\" name=\"C\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"90.000000\" id_section=\"5\" "
       "kind_structure=\"RC\" offset_X=\"1.000000\" offset_Y=\"2.000000\" thickness_ex_start_X=\"4.000000\" "
       "joint_top=\"500.000000\" kind_joint_bottom=\"WELD\" />",
       nullptr},
      {"1.4",
       "<StbColumn id=\"3\" name=\"C\" idNode_bottom=\"1\" idNode_top=\"2\" id_section=\"5\" kind_structure=\"S\" "
       "thickness_add_start_X=\"4\" extra=\"1\"/>",
       "<StbColumn id=\"3\" name=\"C\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"0.000000\" id_section=\"5\" "
       "kind_structure=\"S\" />",
       L"CKelStbColumn::Load 未対応の属性[thickness_add_start_X]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, std::string("<StbColumns>") + c.column + "</StbColumns>")));
    // A column loaded without rotate is saved with 0.000000 in both versions. This differs from a
    // column added with DBL_MIN, for which 2.0 leaves the attribute out, as the next test shows.
    EXPECT_EQ(SavedElement(manager, "<StbColumn "), c.saved);
    // A null text means that the log is not examined, so those cases do not prove that nothing was
    // logged. The last case also holds the attribute extra, whose log line is not checked.
    if (c.unsupported) {
      EXPECT_TRUE(log.Holds(c.unsupported));
    }
  }
}

// Adds one column with its optional arguments unset and one with them filled, under both versions.
// The getters must give the same values for either version; only the saved text may differ.
TEST(Column, SetKeepsInitialValuesForUnsetArgumentsAndRotateByVersion) {
  for (const char* version : {"1.4", "2.0"}) {
    SCOPED_TRACE(version);
    CKelStbManager manager;
    // Loading an empty document gives the manager its version, which the saving of rotate, the
    // node names and the offsets depends on.
    ASSERT_TRUE(LoadText(manager, MemberDocument(version, "")));
    CKelStbColumns& columns = *manager.GetRoot()->GetModel()->GetMembers()->GetColumns();
    const int first = columns.AddColumn(nullptr, 1, 2, DBL_MIN, 5, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                      DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN, nullptr,
                      nullptr, -1);
    // Each thickness takes its own argument; empty texts given are stored.
    const int second = columns.AddColumn(L"C", 1, 2, 45.0, 5, L"S", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, L"",
                      L"FIX", 13.0, 14.0, L"BOLT", L"", 3);
    // Items stay in the order they were added, so index 0 is the unset column and index 1 the
    // filled one.
    const CKelStbColumn& unset = *columns.GetItems().at(0);
    EXPECT_EQ(unset.GetName(), L"");
    // DBL_MIN marks an unset number. It is a tiny positive value, not zero or the most negative
    // double, so a given 0 remains distinct from unset. The comparison is exact, so the marker
    // must be stored without any arithmetic on it.
    EXPECT_EQ(unset.GetRotate(), DBL_MIN);
    EXPECT_EQ(unset.GetOffsetX(), DBL_MIN);
    EXPECT_EQ(unset.GetThicknessExEndY(), DBL_MIN);
    EXPECT_EQ(unset.GetJointTop(), DBL_MIN);
    const CKelStbColumn& set = *columns.GetItems().at(1);
    // The numbers 1.0 to 14.0 were passed in argument order, so each getter names the position it
    // must come from: 9 to 12 are start X, end X, start Y and end Y, and 14 is the bottom joint. A
    // swapped pair would give a neighbouring number.
    EXPECT_EQ(set.GetThicknessExStartX(), 9.0);
    EXPECT_EQ(set.GetThicknessExEndX(), 10.0);
    EXPECT_EQ(set.GetThicknessExStartY(), 11.0);
    EXPECT_EQ(set.GetThicknessExEndY(), 12.0);
    EXPECT_EQ(set.GetJointBottom(), 14.0);
    EXPECT_EQ(set.GetUserKey(), 3);
    const bool is20 = std::string(version) == "2.0";
    // Rotate DBL_MIN: 1.x always writes it, 2.0 omits it. Conditions and kinds given as empty are not written.
    EXPECT_EQ(SavedElement(manager, "<StbColumn id=\"" + std::to_string(first) + "\""),
              is20 ? "<StbColumn id=\"3\" name=\"\" id_node_bottom=\"1\" id_node_top=\"2\" id_section=\"5\" "
                     "kind_structure=\"\" />"
                   : "<StbColumn id=\"3\" name=\"\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"0.000000\" "
                     "id_section=\"5\" kind_structure=\"\" />");
    // Only the part that differs by version is checked here. The third number is the X offset at
    // the bottom, looked for in 2.0, while the first two are the axis offsets, looked for in 1.4.
    EXPECT_NE(SavedElement(manager, "<StbColumn id=\"" + std::to_string(second) + "\"").find(is20 ? "offset_bottom_X=\"3.000000\""
                                                                     : "offset_X=\"1.000000\" offset_Y=\"2.000000\""),
              std::string::npos);
  }
}

// Loads a column and a post with the same attributes apart from the id, then compares what each
// logs and dumps. The rows must differ only in the id and in the element name that opens the
// header.
TEST(Column, PostsShareTheColumnsTextsButNotItsHeader) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // Used as a printf format with the id as its one argument, so a literal percent sign added here
  // would have to be doubled.
  const char* attributes = " id=\"%d\" name=\"N\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"0\" id_section=\"5\" "
                           "kind_structure=\"S\" odd=\"1\"/>";
  // The filled text must fit in 256 characters including the terminator; snprintf would cut a
  // longer one and leave an element without its end.
  char column[256], post[256];
  // The joined string is a temporary that lives until the end of this statement, so the pointer
  // from c_str stays valid for the call.
  std::snprintf(column, sizeof column, (std::string("<StbColumn") + attributes).c_str(), 3);
  std::snprintf(post, sizeof post, (std::string("<StbPost") + attributes).c_str(), 4);
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", std::string("<StbColumns>") + column + "</StbColumns><StbPosts>" +
                                                          post + "</StbPosts>")));
  // The count is 2 because the post reports its unknown attribute under the name of the column
  // class too. The log alone therefore does not tell which of the two elements was meant.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), L"CKelStbColumn::Load 未対応の属性[odd]\n"), 2);
  // The dump starts at the members, so the text also proves that columns come before posts and
  // that no other kind of member adds rows.
  const std::wstring rows =
      DumpRows([&](std::FILE* file) { manager.GetRoot()->GetModel()->GetMembers()->Dump(file); });
  EXPECT_EQ(rows,
            L"StbColumn,id,name,idNode_bottom,X,Y,Z,種類,ﾘﾝｸ部材,idNode_top,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
            L"kind_structure,offset_X,offset_Y,offset_bottom_X,offset_bottom_Y,offset_bottom_Z,offset_top_X,"
            L"offset_top_Y,offset_top_Z,thickness_ex_start_X,thickness_ex_end_X,thickness_ex_start_Y,"
            L"thickness_ex_end_Y,condition_bottom,condition_top,joint_top,joint_bottom,kind_joint_top,"
            L"kind_joint_bottom\n"
            L",3,N,1,0.0,0.0,0.0,,(省略),2,1000.0,0.0,0.0,,(省略),0.0,5,S,(省略),(省略),(省略),(省略),(省略),(省略),"
            L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n"
            L"StbPost,id,name,idNode_bottom,X,Y,Z,種類,ﾘﾝｸ部材,idNode_top,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
            L"kind_structure,offset_X,offset_Y,offset_bottom_X,offset_bottom_Y,offset_bottom_Z,offset_top_X,"
            L"offset_top_Y,offset_top_Z,thickness_ex_start_X,thickness_ex_end_X,thickness_ex_start_Y,"
            L"thickness_ex_end_Y,condition_bottom,condition_top,joint_top,joint_bottom,kind_joint_top,"
            L"kind_joint_bottom\n"
            L",4,N,1,0.0,0.0,0.0,,(省略),2,1000.0,0.0,0.0,,(省略),0.0,5,S,(省略),(省略),(省略),(省略),(省略),(省略),"
            L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n");
}

// Sets one value in several groups of columns, so that a header and a row that go out of step are
// noticed. The offset_X given here must not appear, since the 2.0 dump has no column for it.
TEST(Column, DumpOf2xHasTheJointIdsInPlaceOfTheAxisOffsets) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("2.0", "<StbColumns><StbColumn id=\"3\" name=\"N\" id_node_bottom=\"1\" "
                                                      "id_node_top=\"9\" id_section=\"5\" kind_structure=\"S\" "
                                                      "offset_X=\"1\" thickness_add_start_Y=\"2.25\" "
                                                      "condition_bottom=\"FIX\" joint_id_top=\"6\"/></StbColumns>")));
  // The thickness 2.25 is exact in binary and lies halfway between 2.2 and 2.3; the expected 2.2
  // is the result of rounding halves to even. The rotate that was not given appears as 0.0, not as
  // omitted.
  const std::wstring rows =
      DumpRows([&](std::FILE* file) { manager.GetRoot()->GetModel()->GetMembers()->Dump(file); });
  // A top node that does not exist gives "(省略)" in its columns.
  EXPECT_EQ(rows,
            L"StbColumn,id,name,id_node_bottom,X,Y,Z,種類,ﾘﾝｸ部材,id_node_top,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
            L"kind_structure,offset_bottom_X,offset_bottom_Y,offset_bottom_Z,offset_top_X,offset_top_Y,offset_top_Z,"
            L"thickness_add_start_X,thickness_add_end_X,thickness_add_start_Y,thickness_add_end_Y,condition_bottom,"
            L"condition_top,joint_top,joint_bottom,kind_joint_top,kind_joint_bottom,joint_id_top,joint_id_bottom\n"
            L",3,N,1,0.0,0.0,0.0,,(省略),9,(省略),(省略),(省略),(省略),(省略),0.0,5,S,(省略),(省略),(省略),(省略),"
            L"(省略),(省略),(省略),(省略),2.2,(省略),FIX,(省略),(省略),(省略),(省略),(省略),6,(省略)\n");
}

}  // namespace
