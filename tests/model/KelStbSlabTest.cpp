// Tests of slabs and openings: the outline in the version's spelling (and 2.0's StbNodeIdOrder), self-closing
// slabs, the tri-state isFoundation, the load direction's two names and the openings that always write their
// six attributes.
#include "members/KelStbSlab.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/KelStbNodes.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"
#include "members/KelStbSlabs.h"

namespace {

// The saved slabs list on one line.
std::string SavedSlabs(CKelStbManager& manager) {
  const std::string flat = Flat(SaveText(manager));
  const std::size_t begin = flat.find("<StbSlabs>");
  const std::size_t end = flat.find("</StbSlabs>");
  if (begin == std::string::npos || end == std::string::npos) return flat;
  return flat.substr(begin + 10, end - begin - 10);
}

TEST(Slab, ReadAndWrittenBack) {
  struct Case {
    const char* version;
    const char* slab;
    const char* saved;
    const wchar_t* logged;  // or null
  };
  const Case cases[] = {
      {"1.4",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" kind_slab=\"NORMAL\" level=\"-50\" "
       "dir_load=\"2WAY\" isFoundation=\"true\"><StbNodeid_List><StbNodeid id=\"1\"/><StbNodeid id=\"2\"/>"
       "</StbNodeid_List><StbOpen id_section=\"3\" position_x=\"10\" position_y=\"20\" length_x=\"100\" "
       "length_y=\"200\"/><StbOpen position_x=\"1\" rotate=\"30\"/></StbSlab>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" kind_slab=\"NORMAL\" "
       "level=\"-50.000000\" dir_load=\"2WAY\" isFoundation=\"TRUE\"><StbNodeid_List><StbNodeid id=\"1\" />"
       "<StbNodeid id=\"2\" /></StbNodeid_List><StbOpen id_section=\"3\" position_x=\"10.000000\" "
       "position_y=\"20.000000\" length_x=\"100.000000\" length_y=\"200.000000\" rotate=\"0.000000\" />"
       "<StbOpen id_section=\"-2147483648\" position_x=\"1.000000\" position_y=\"0.000000\" "
       "length_x=\"0.000000\" length_y=\"0.000000\" rotate=\"30.000000\" /></StbSlab>",
       nullptr},
      // A 1.x outline in a 2.0 document is not taken; a text that is no boolean reads as false.
      {"2.0",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" isFoundation=\"yes\" "
       "angle_load=\"15\"><StbNodeid_List><StbNodeid id=\"1\"/></StbNodeid_List></StbSlab>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" angle_load=\"15.000000\" "
       "isFoundation=\"false\" />",
       L"CKelStbSlab::Load 未対応の子要素[StbNodeid_List]\n"},
      {"2.0",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\"><StbNodeIdList><StbNodeId id=\"1\"/>"
       "</StbNodeIdList><StbOpen rotate=\"1\" extra=\"x\"/></StbSlab>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\"><StbNodeIdList><StbNodeId id=\"1\" />"
       "</StbNodeIdList><StbOpen id_section=\"-2147483648\" position_x=\"0.000000\" position_y=\"0.000000\" "
       "length_x=\"0.000000\" length_y=\"0.000000\" rotate=\"1.000000\" /></StbSlab>",
       L"CKelStbOpen::Load 未対応の属性[extra]\n"},
      // A self-closing slab: no outline, no openings, no isFoundation.
      {"1.4", "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" thickness_ex_upper=\"5\"/>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" thickness_ex_upper=\"5.000000\" />",
       L"CKelStbSlab::Load 空要素のため終了\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slab);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, std::string("<StbSlabs>") + c.slab + "</StbSlabs>")));
    EXPECT_EQ(SavedSlabs(manager), c.saved);
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

TEST(Slab, FailingOpeningOrMissingAttributesFailTheDocument) {
  for (const char* slab : {"<StbSlab/>", "<StbSlab id=\"5\"><StbOpen/></StbSlab>",
                           "<StbSlab id=\"5\"><StbNodeid_List><StbNodeid/></StbNodeid_List></StbSlab>"}) {
    SCOPED_TRACE(slab);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", std::string("<StbSlabs>") + slab + "</StbSlabs>")));
  }
}

TEST(Slab, FieldsOfTheLoadedSlab) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<StbSlabs><StbSlab id=\"5\" name=\"S1\" id_section=\"7\" "
                                                      "kind_structure=\"RC\" isFoundation=\"TRUE\"><StbOpen rotate=\"2\"/>"
                                                      "<StbOpen rotate=\"3\"/></StbSlab></StbSlabs>")));
  const CKelStbSlab& slab = *manager.GetRoot()->GetModel()->GetMembers()->GetSlabs()->GetItems().at(0);
  EXPECT_EQ(slab.GetIsFoundation(), 1);
  EXPECT_EQ(slab.GetLevel(), DBL_MIN);
  EXPECT_EQ(slab.GetNodeidList(), nullptr);
  ASSERT_EQ(slab.GetOpens().size(), 2u);
  EXPECT_EQ(slab.GetOpens()[1]->GetRotate(), 3.0);
  EXPECT_EQ(slab.GetOpens()[1]->GetIdSection(), INT_MIN);
}

// A 2.0 outline as the schema writes it, the ids separated by white space: read into the node id list and
// written back in the form read; words that are no ids are left out, one log line each.
TEST(Slab, NodeIdOrderIsTheOutlineOf20) {
  struct Case {
    const char* version;
    const char* outline;  // the slab's content
    const char* ids;      // the node id list afterwards ("" when none)
    const char* saved;    // the saved content of the slab
    std::vector<std::wstring> logged;
  };
  const std::wstring bad = L"CKelStbSlab::Load StbNodeIdOrder 不正な節点ID";
  const Case cases[] = {
      {"2.0", "<StbNodeIdOrder>1 2 3 4</StbNodeIdOrder>", "1,2,3,4", "<StbNodeIdOrder>1 2 3 4</StbNodeIdOrder>", {}},
      {"2.0", "<StbNodeIdOrder>\r\n  10\t20  30 \n</StbNodeIdOrder>", "10,20,30",
       "<StbNodeIdOrder>10 20 30</StbNodeIdOrder>", {}},
      {"2.0", "<StbNodeIdOrder>1 x2 -3 +4 2147483648 0099 5</StbNodeIdOrder>", "1,99,5",
       "<StbNodeIdOrder>1 99 5</StbNodeIdOrder>",
       {bad + L"[x2]を無視\n", bad + L"[-3]を無視\n", bad + L"[+4]を無視\n", bad + L"[2147483648]を無視\n"}},
      {"2.0", "<StbNodeIdOrder/>", "", "", {L"CKelStbSlab::Load StbNodeIdOrder 節点IDがありません\n"}},
      {"2.0", "<StbNodeIdOrder> \n </StbNodeIdOrder>", "", "",
       {L"CKelStbSlab::Load StbNodeIdOrder 節点IDがありません\n"}},
      // Text around a stray child element reads as two words; the child is logged and skipped.
      {"2.0", "<StbNodeIdOrder>7<X>8</X>9</StbNodeIdOrder>", "7,9", "<StbNodeIdOrder>7 9</StbNodeIdOrder>",
       {L"CKelStbSlab::Load 未対応の子要素[X]\n"}},
      // The list form stays the list form; both forms add to one list, written as the list.
      {"2.0", "<StbNodeIdList><StbNodeId id=\"3\"/></StbNodeIdList><StbNodeIdOrder>4</StbNodeIdOrder>", "3,4",
       "<StbNodeIdList><StbNodeId id=\"3\" /><StbNodeId id=\"4\" /></StbNodeIdList>", {}},
      {"1.4", "<StbNodeIdOrder>1 2</StbNodeIdOrder>", "", "", {L"CKelStbSlab::Load 未対応の子要素[StbNodeIdOrder]\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outline);
    RecordingLog log;
    CKelStbManager manager(&log);
    const std::string start = "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\"";
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "<StbSlabs>" + start + ">" + c.outline +
                                                                 "</StbSlab></StbSlabs>")));
    const CKelStbSlab& slab = *manager.GetRoot()->GetModel()->GetMembers()->GetSlabs()->GetItems().at(0);
    EXPECT_EQ(slab.GetNodeidList() ? slab.GetNodeidList()->ToString() : std::wstring(),
              std::wstring(c.ids, c.ids + strlen(c.ids)));
    const std::string saved = *c.saved ? start + ">" + c.saved + "</StbSlab>" : start + " />";
    EXPECT_EQ(SavedSlabs(manager), saved);
    std::size_t outlineLines = 0;
    for (const std::wstring& line : log.lines)
      if (line.find(L"StbNodeIdOrder") != std::wstring::npos || line.find(L"[X]") != std::wstring::npos)
        ++outlineLines;
    EXPECT_EQ(outlineLines, c.logged.size());
    for (const std::wstring& line : c.logged) EXPECT_TRUE(log.Holds(line));
  }
}

// The clean-up and the node references read the outline whichever form it came in.
TEST(Slab, NodeIdOrderKeepsItsNodes) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0",
                                             "<StbNodes><StbNode id=\"1\" X=\"0\" Y=\"0\" Z=\"0\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"2\" X=\"1\" Y=\"0\" Z=\"0\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"3\" X=\"1\" Y=\"1\" Z=\"0\" kind=\"ON_GRID\"/></StbNodes><StbMembers>"
                                             "<StbSlabs><StbSlab id=\"5\" name=\"S1\" id_section=\"7\" "
                                             "kind_structure=\"RC\"><StbNodeIdOrder>3 1</StbNodeIdOrder></StbSlab>"
                                             "</StbSlabs></StbMembers>")));
  manager.RemoveUnReferenceNode();
  const CKelStbNodes& nodes = *manager.GetRoot()->GetModel()->GetNodes();
  EXPECT_NE(nodes.GetNode(1), nullptr);
  EXPECT_EQ(nodes.GetNode(2), nullptr);
  EXPECT_NE(nodes.GetNode(3), nullptr);
}

// The 2.0 load direction under the schema's name and the older one, each written back as read.
TEST(Slab, LoadDirectionUnderEitherName) {
  struct Case {
    const char* attributes;
    const wchar_t* value;  // the load direction read
    const char* saved;
    const wchar_t* logged;  // or null
  };
  const Case cases[] = {
      {"direction_load=\"1WAY\"", L"1WAY", "direction_load=\"1WAY\"", nullptr},
      {"dir_load=\"2WAY\"", L"2WAY", "dir_load=\"2WAY\"", nullptr},
      {"dir_load=\"2WAY\" direction_load=\"1WAY\"", L"1WAY", "direction_load=\"1WAY\"",
       L"CKelStbSlab::Load 属性[dir_load]は属性[direction_load]と重複のため無視\n"},
      {"direction_load=\"1WAY\" DIR_LOAD=\"2WAY\"", L"1WAY", "direction_load=\"1WAY\"",
       L"CKelStbSlab::Load 属性[DIR_LOAD]は属性[direction_load]と重複のため無視\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument("2.0", std::string("<StbSlabs><StbSlab id=\"5\" name=\"S1\" "
                                                                    "id_section=\"7\" kind_structure=\"RC\" ") +
                                                            c.attributes + "/></StbSlabs>")));
    const CKelStbSlab& slab = *manager.GetRoot()->GetModel()->GetMembers()->GetSlabs()->GetItems().at(0);
    EXPECT_EQ(slab.GetDirLoad(), c.value);
    EXPECT_EQ(SavedSlabs(manager),
              std::string("<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" ") + c.saved + " />");
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

}  // namespace
