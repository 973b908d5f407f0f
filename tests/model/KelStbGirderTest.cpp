// Tests of girders and beams: attributes by version, the rules of Set, the point-on-member test and the dump.
#include "members/KelStbGirder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "members/KelStbBeamTestSupport.h"
#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeams.h"
#include "members/KelStbGirders.h"
#include "members/KelStbMembers.h"

namespace {

// The chain dereferences root, model and members without a null check, so a test may call this
// only after a load or an Add has built them.
CKelStbMembers& Members(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers(); }

// A girder or beam through the manager with every optional argument unset and the given key.
int AddPlain(CKelStbManager& manager, bool beam, int key, const wchar_t* name = nullptr) {
  // Both branches of the conditional must have one type, so AddBeam and AddGirder must keep
  // identical signatures and stay free of overloads. A parameter added to one has to be added to
  // the other, and to the call below.
  auto add = beam ? &CKelStbManager::AddBeam : &CKelStbManager::AddGirder;
  // "Unset" is marked by type: nullptr for text, DBL_MIN for a double, INT_MIN for an int. DBL_MIN
  // is the smallest positive normal double, not a negative number, so 0.0 remains a usable value.
  // Nodes 1 and 2, section 3 and isFoundation false are the real arguments that every call shares.
  return (manager.*add)(name, 1, 2, DBL_MIN, 3, nullptr, false, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                        DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN,
                        DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, INT_MIN, INT_MIN, key);
}

// Each case goes through load, save and log. The saved element is compared as one whole string, so
// attribute order, number format and left-out attributes are all checked at once.
TEST(Girder, AttributesByVersion) {
  struct Case {
    const char* version;
    const char* members;
    // The complete element as written. Its text up to and including the first space also serves as
    // the search key, so it must start with the tag name followed by a space.
    const char* saved;
    // Expected log lines in the order the attributes are read, each with its trailing newline; an
    // empty list demands that nothing was logged under the girder's name.
    std::vector<std::wstring> log;
  };
  // Unread values show up in the output. In the 2.0 case idNode_start is not recognised, so the
  // start node stays INT_MIN and is written as -2147483648, while the absent rotate is written as
  // 0.000000. In the 1.4 cases the upper-case ID is accepted, and the flag texts "true" and "no"
  // come out as TRUE and FALSE.
  const Case cases[] = {
      // 2.0: guid first; the 1.x spellings are unknown; offset and level are kept but not written.
      {"2.0",
       "<StbGirders><StbGirder id=\"5\" guid=\"G\" name=\"G1\" idNode_start=\"1\" id_node_end=\"2\" "
       "id_section=\"3\" kind_structure=\"S\" offset=\"10\" level=\"20\" thickness_ex_top=\"6\" "
       "thickness_add_left=\"5\" joint_id_start=\"7\"/></StbGirders>",
       "<StbGirder guid=\"G\" id=\"5\" name=\"G1\" id_node_start=\"-2147483648\" id_node_end=\"2\" "
       "rotate=\"0.000000\" id_section=\"3\" kind_structure=\"S\" thickness_add_left=\"5.000000\" "
       "joint_id_start=\"7\" />",
       {L"CKelStbGirder::Load 未対応の属性[idNode_start]\n", L"CKelStbGirder::Load 未対応の属性[thickness_ex_top]\n"}},
      // 1.x: guid is read but not written; offset, level and the joint ids are written.
      {"1.4",
       "<StbGirders><StbGirder ID=\"5\" guid=\"G\" name=\"\" idNode_start=\"1\" idNode_end=\"2\" rotate=\"15\" "
       "id_section=\"3\" kind_structure=\"RC\" isFoundation=\"true\" offset=\"10\" level=\"20\" "
       "thickness_ex_top=\"6\" condition_start=\"PIN\" type_haunch_v=\"TOP\" joint_id_end=\"8\"/></StbGirders>",
       "<StbGirder id=\"5\" name=\"\" idNode_start=\"1\" idNode_end=\"2\" rotate=\"15.000000\" id_section=\"3\" "
       "kind_structure=\"RC\" isFoundation=\"TRUE\" offset=\"10.000000\" level=\"20.000000\" "
       "thickness_ex_top=\"6.000000\" condition_start=\"PIN\" type_haunch_v=\"TOP\" joint_id_end=\"8\" />",
       {}},
      // Beams read and write the same attributes and log under the girder's name.
      {"1.4",
       "<StbBeams><StbBeam id=\"9\" idNode_start=\"1\" idNode_end=\"2\" id_section=\"3\" kind_structure=\"S\" "
       "isFoundation=\"no\" color=\"red\"/></StbBeams>",
       "<StbBeam id=\"9\" name=\"\" idNode_start=\"1\" idNode_end=\"2\" rotate=\"0.000000\" id_section=\"3\" "
       "kind_structure=\"S\" isFoundation=\"FALSE\" />",
       {L"CKelStbGirder::Load 未対応の属性[color]\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    RecordingLog log;
    // The manager is given the log's address, so the log is declared first and is destroyed after
    // the manager.
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, c.members)));
    const std::string saved = c.saved;
    // The key for the first case is "<StbGirder " with its space. Without the space it would also
    // match the enclosing "<StbGirders>" tag.
    EXPECT_EQ(SavedElement(manager, saved.substr(0, saved.find(' ') + 1)), saved);
    // Lines logged by other classes are dropped, so the comparison depends only on lines that
    // start with the girder's class name. Beam lines stay in because beams log under that same
    // name.
    std::vector<std::wstring> girderLines;
    for (const std::wstring& line : log.lines)
      if (line.starts_with(L"CKelStbGirder")) girderLines.push_back(line);
    EXPECT_EQ(girderLines, c.log);
  }
}

// The getters show what the saved text cannot: in a 2.0 document offset and level reach their
// fields even though the save omits them.
TEST(Girder, AttributesKeptButNotWrittenStayInTheFields) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("2.0", "<StbGirders><StbGirder id=\"5\" idNode_start=\"1\" "
                                                      "offset=\"10\" level=\"20\"/></StbGirders>")));
  const CKelStbGirder& girder = *Members(manager).GetGirders()->GetGirders().at(0);
  // The 1.x spelling idNode_start is not read in a 2.0 document, so the value 1 is dropped and the
  // field keeps its unset mark.
  EXPECT_EQ(girder.GetIdNodeStart(), INT_MIN);
  EXPECT_EQ(girder.GetOffset(), 10.0);
  EXPECT_EQ(girder.GetLevel(), 20.0);
  // The flag is an int with a third state: INT_MIN means the attribute was absent, which is
  // different from false.
  EXPECT_EQ(girder.GetIsFoundation(), INT_MIN);
}

// The numbers run from 1 to 18 and the texts all differ, so two swapped arguments change the saved
// string. Note the order of the thickness arguments: top, bottom, right, left, here 9, 10, 11, 12.
TEST(Girder, SetStoresEachArgumentInItsOwnField) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "")));
  // The returned 3 is the new girder's id and appears in the saved element. The last argument, 4,
  // is the user key and is a separate number.
  EXPECT_EQ(manager.AddGirder(L"G", 1, 2, 0.5, 3, L"S", true, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, L"FIX", L"PIN",
                              13, 14, 15, 16, L"SLOPE", L"DROP", L"BOTH", L"TOP", L"BOLT", L"WELD", L"IN", L"OUT",
                              17, 18, 4),
            3);
  // With no spelling taken from a document, the 1.4 save uses the capital forms type_haunch_H and
  // type_haunch_V. A girder loaded with type_haunch_v keeps the small letter.
  EXPECT_EQ(SavedElement(manager, "<StbGirder "),
            "<StbGirder id=\"3\" name=\"G\" idNode_start=\"1\" idNode_end=\"2\" rotate=\"0.500000\" id_section=\"3\" "
            "kind_structure=\"S\" isFoundation=\"TRUE\" offset=\"1.000000\" level=\"2.000000\" "
            "offset_start_X=\"3.000000\" offset_start_Y=\"4.000000\" offset_start_Z=\"5.000000\" "
            "offset_end_X=\"6.000000\" offset_end_Y=\"7.000000\" offset_end_Z=\"8.000000\" "
            "thickness_ex_top=\"9.000000\" thickness_ex_bottom=\"10.000000\" thickness_ex_right=\"11.000000\" "
            "thickness_ex_left=\"12.000000\" condition_start=\"FIX\" condition_end=\"PIN\" "
            "haunch_start=\"13.000000\" haunch_end=\"14.000000\" joint_start=\"15.000000\" joint_end=\"16.000000\" "
            "kind_haunch_start=\"SLOPE\" kind_haunch_end=\"DROP\" type_haunch_H=\"BOTH\" type_haunch_V=\"TOP\" "
            "kind_joint_start=\"BOLT\" kind_joint_end=\"WELD\" section_io_start=\"IN\" section_io_end=\"OUT\" "
            "joint_id_start=\"17\" joint_id_end=\"18\" />");
  // The user key is not part of the saved element, so only the getter can confirm it.
  EXPECT_EQ(Members(manager).GetGirders()->GetGirders().at(0)->GetUserKey(), 4);
}

// No document is loaded here; the first Add builds what it needs on an empty manager. Girders and
// beams share the id sequence, so the beam gets 3 after girders 1 and 2.
TEST(Girder, SetLeavesUnsetArgumentsOutAndFoldsNegativeKeys) {
  CKelStbManager manager;
  EXPECT_EQ(AddPlain(manager, false, -5), 1);
  EXPECT_EQ(AddPlain(manager, false, 0), 2);
  EXPECT_EQ(AddPlain(manager, true, -1, L"B1"), 3);
  // Rotate DBL_MIN is stored as given and then not written; isFoundation from Set is always written.
  EXPECT_EQ(SavedElement(manager, "<StbGirder "),
            "<StbGirder id=\"1\" name=\"\" idNode_start=\"1\" idNode_end=\"2\" id_section=\"3\" kind_structure=\"\" "
            "isFoundation=\"FALSE\" />");
  CKelStbGirders& girders = *Members(manager).GetGirders();
  // The getter returns the unset mark itself, not 0.0, so a caller has to compare with DBL_MIN
  // before using the angle.
  EXPECT_EQ(girders.GetGirders()[0]->GetRotate(), DBL_MIN);
  // The key given was -5. Negative keys are stored as -1, while 0 is kept as an ordinary key, as
  // the next lookup shows.
  EXPECT_EQ(girders.GetGirders()[0]->GetUserKey(), -1);
  EXPECT_EQ(girders.FindGirderByUserKey(0), girders.GetGirders()[1].get());
  // Searching for -1 is not refused: it matches the girder whose key was folded from -5.
  EXPECT_EQ(girders.FindGirderByUserKey(-1), girders.GetGirders()[0].get());
  // Beams are searched in their own list, so the girder that also holds -1 does not get in the
  // way.
  EXPECT_EQ(Members(manager).GetBeams()->FindBeamByUserKey(-1)->GetName(), L"B1");
}

// Nodes 1 and 2 lie at x = 0 and x = 1000 on the X axis, so the cases can be read as distances
// along the girder. The second girder names node 99, which does not exist.
TEST(Girder, PointOnMemberLiesStrictlyBetweenExistingNodes) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<StbGirders><StbGirder id=\"3\" idNode_start=\"1\" "
                                                      "idNode_end=\"2\"/><StbGirder id=\"4\" idNode_start=\"1\" "
                                                      "idNode_end=\"99\"/></StbGirders>")));
  const CKelStbGirder& girder = *Members(manager).GetGirders()->GetGirders().at(0);
  const CKelStbGirder& dangling = *Members(manager).GetGirders()->GetGirders().at(1);
  struct Case {
    double x, y, z;
    bool on;
  };
  // Both ends are excluded, with a small tolerance: 0.001 from the start counts as on the member,
  // 0.00005 does not. The other misses lie at the end node, beyond either end, or 1 to the side.
  const Case cases[] = {
      {500, 0, 0, true},   {0.001, 0, 0, true},  {0, 0, 0, false},  {0.00005, 0, 0, false},
      {1000, 0, 0, false}, {1500, 0, 0, false}, {-1, 0, 0, false}, {500, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // The overloads for three coordinates and for a point must agree. With an end node missing the
    // answer is false for each point, even for (500, 0, 0), where the first girder says true.
    EXPECT_EQ(girder.IsPointOnMember(c.x, c.y, c.z), c.on);
    EXPECT_EQ(girder.IsPointOnMember(CKelGePoint3d(c.x, c.y, c.z)), c.on);
    EXPECT_FALSE(dangling.IsPointOnMember(c.x, c.y, c.z));
  }
}

TEST(Girder, FirstBeamUnderThePointIsFound) {
  CKelStbManager manager;
  // The first beam starts and ends at node 2 and has no length, so the search must pass over it.
  // The second runs from node 2 back to node 1, which shows that the direction of a member does
  // not matter.
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<StbBeams><StbBeam id=\"3\" idNode_start=\"2\" "
                                                      "idNode_end=\"2\"/><StbBeam id=\"4\" idNode_start=\"2\" "
                                                      "idNode_end=\"1\"/></StbBeams>")));
  const CKelStbBeams& beams = *Members(manager).GetBeams();
  EXPECT_EQ(beams.FindBeamAtPoint(CKelGePoint3d(250, 0, 0)), beams.GetBeams()[1].get());
  // The origin is the second beam's end node. Ends are not on the member, so nothing is found and
  // the result is null.
  EXPECT_EQ(beams.FindBeamAtPoint(CKelGePoint3d(0, 0, 0)), nullptr);
}

TEST(Girder, DumpRowsByVersion) {
  struct Case {
    const char* version;
    // The girder list's text followed directly by the beam list's; each list brings its own header
    // row, and data rows start with an empty first cell.
    std::wstring rows;
  };
  // (省略) stands for a value that is unset or cannot be looked up, an empty cell for empty text.
  // Node 99 prints its id and then five omitted cells; the beam's absent start node omits all six.
  // An absent id_section has no such mark and prints -2147483648. The 2.0 header adds guid, drops
  // offset and uses the thickness_add names.
  const Case cases[] = {
      {"1.4",
       L"StbGirder,id,name,idNode_start,X,Y,Z,種類,ﾘﾝｸ部材,idNode_end,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
       L"kind_structure,isFoundation,offset,level,offset_start_X,offset_start_Y,offset_start_Z,offset_end_X,"
       L"offset_end_Y,offset_end_Z,thickness_ex_top,thickness_ex_bottom,thickness_ex_right,thickness_ex_left,"
       L"condition_start,condition_end,haunch_start,haunch_end,joint_start,joint_end,kind_haunch_start,"
       L"kind_haunch_end,type_haunch_h,type_haunch_v,kind_joint_start,kind_joint_end,section_io_start,"
       L"section_io_end,joint_id_start,joint_id_end\n"
       L",5,G1,1,0.0,0.0,0.0,,(省略),99,(省略),(省略),(省略),(省略),(省略),0.0,3,,TRUE,10.0,(省略),(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),PIN,(省略),(省略),(省略),(省略),(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),7\n"
       L"StbBeam,id,name,idNode_start,X,Y,Z,種類,ﾘﾝｸ部材,idNode_end,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
       L"kind_structure,isFoundation,offset,level,offset_start_X,offset_start_Y,offset_start_Z,offset_end_X,"
       L"offset_end_Y,offset_end_Z,thickness_ex_top,thickness_ex_bottom,thickness_ex_right,thickness_ex_left,"
       L"condition_start,condition_end,haunch_start,haunch_end,joint_start,joint_end,kind_haunch_start,"
       L"kind_haunch_end,type_haunch_h,type_haunch_v,kind_joint_start,kind_joint_end,section_io_start,"
       L"section_io_end,joint_id_start,joint_id_end\n"
       L",6,,(省略),(省略),(省略),(省略),(省略),(省略),2,1000.0,0.0,0.0,,(省略),0.0,-2147483648,S,FALSE,(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n"},
      {"2.0",
       L"StbGirder,id,guid,name,id_node_start,X,Y,Z,種類,ﾘﾝｸ部材,id_node_end,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
       L"kind_structure,isFoundation,level,offset_start_X,offset_start_Y,offset_start_Z,offset_end_X,"
       L"offset_end_Y,offset_end_Z,thickness_add_top,thickness_add_bottom,thickness_add_right,thickness_add_left,"
       L"condition_start,condition_end,haunch_start,haunch_end,joint_start,joint_end,kind_haunch_start,"
       L"kind_haunch_end,type_haunch_h,type_haunch_v,kind_joint_start,kind_joint_end,section_io_start,"
       L"section_io_end,joint_id_start,joint_id_end\n"
       L",5,(省略),G1,1,0.0,0.0,0.0,,(省略),99,(省略),(省略),(省略),(省略),(省略),0.0,3,,TRUE,(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),PIN,(省略),(省略),(省略),(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),7\n"
       L"StbBeam,id,guid,name,id_node_start,X,Y,Z,種類,ﾘﾝｸ部材,id_node_end,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,"
       L"kind_structure,isFoundation,level,offset_start_X,offset_start_Y,offset_start_Z,offset_end_X,"
       L"offset_end_Y,offset_end_Z,thickness_add_top,thickness_add_bottom,thickness_add_right,thickness_add_left,"
       L"condition_start,condition_end,haunch_start,haunch_end,joint_start,joint_end,kind_haunch_start,"
       L"kind_haunch_end,type_haunch_h,type_haunch_v,kind_joint_start,kind_joint_end,section_io_start,"
       L"section_io_end,joint_id_start,joint_id_end\n"
       L",6,(省略),,(省略),(省略),(省略),(省略),(省略),(省略),2,1000.0,0.0,0.0,,(省略),0.0,-2147483648,S,FALSE,(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),"
       L"(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // The version is a const char*, so it is wrapped in a string first; a bare == would compare
    // addresses instead of characters.
    const bool is20 = std::string(c.version) == "2.0";
    const std::string node = is20 ? "id_node_" : "idNode_";
    CKelStbManager manager;
    // The girder's end node does not exist; the beam has no start node; an unset flag shows TRUE.
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "<StbGirders><StbGirder id=\"5\" name=\"G1\" " + node +
                                                                "start=\"1\" " + node + "end=\"99\" id_section=\"3\" "
                                                                "offset=\"10\" condition_start=\"PIN\" "
                                                                "joint_id_end=\"7\"/></StbGirders><StbBeams>"
                                                                "<StbBeam id=\"6\" " + node + "end=\"2\" "
                                                                "kind_structure=\"S\" isFoundation=\"FALSE\"/>"
                                                                "</StbBeams>")));
    // The order of these two calls fixes the order of the blocks in the expected rows.
    const std::wstring rows = DumpRows([&](std::FILE* file) {
      Members(manager).GetGirders()->Dump(file);
      Members(manager).GetBeams()->Dump(file);
    });
    EXPECT_EQ(rows, c.rows);
  }
}

// The self-closing form and the start-and-end-tag form are both tried. One such element makes the
// whole load return false; it is not merely skipped.
TEST(Girder, ElementWithoutAttributesFailsTheDocument) {
  for (const char* members : {"<StbGirders><StbGirder/></StbGirders>", "<StbBeams><StbBeam></StbBeam></StbBeams>"}) {
    SCOPED_TRACE(members);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, MemberDocument("2.0", members)));
  }
}

// The beam is added before the girder on purpose. Ids follow the order of the calls, 1 for the
// node, 2 for the beam, 3 for the girder, but the save puts the girder list ahead of the beam
// list.
TEST(Girder, FirstAddCreatesTheListsAndIdsFollowOneCounter) {
  CKelStbManager manager;
  EXPECT_EQ(manager.AddNode(0, 0, 0, false, L"ON_GRID", INT_MIN), 1);
  EXPECT_EQ(AddPlain(manager, true, -1), 2);
  EXPECT_EQ(AddPlain(manager, false, -1), 3);
  const std::string model = SavedModel(manager);
  // The search text has no white space between tags, so it pins StbGirders as the very first child
  // of StbMembers. The model text is streamed so that a failure shows it.
  EXPECT_NE(model.find("<StbMembers><StbGirders><StbGirder id=\"3\""), std::string::npos) << model;
  EXPECT_NE(model.find("</StbGirders><StbBeams><StbBeam id=\"2\""), std::string::npos) << model;
}

}  // namespace
