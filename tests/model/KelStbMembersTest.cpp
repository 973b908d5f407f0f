// Tests of the members element and the lists' shared machinery: dispatch by version, fixed save order, empty
// lists by version, ids of adds, key finders and the node ids that the clean-up keeps.
#include "members/KelStbMembers.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbColumns.h"
#include "members/KelStbFootings.h"
#include "members/KelStbPiles.h"
#include "members/KelStbPosts.h"
#include "members/KelStbSlabs.h"
#include "members/KelStbStripFootings.h"

namespace {

// The saved StbMembers element on one line; empty when none is written.
std::string SavedMembers(CKelStbManager& manager) {
  const std::string flat = Flat(SaveText(manager));
  // The closing bracket is left off the search text so that both <StbMembers> and the self-closed
  // <StbMembers /> are found.
  const std::size_t begin = flat.find("<StbMembers");
  if (begin == std::string::npos) return std::string();
  const std::size_t end = flat.find("</StbMembers>", begin);
  // Without an end tag the element is self-closed, so the cut runs to the first "/>" after its
  // start. The added 2 takes in those two characters.
  if (end == std::string::npos) return flat.substr(begin, flat.find("/>", begin) + 2 - begin);
  // 13 is the length of "</StbMembers>", so the end tag is part of the result.
  return flat.substr(begin, end + 13 - begin);
}

// None of the pointers on the way is checked, so call this only after a load or an add has given
// the manager its root and model. Use the reference only while the manager lives.
CKelStbMembers& MembersOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers(); }

// Adds a column with the name, rotation, section and structure of kColumn14 and returns the new
// id. DBL_MIN fills the numbers these tests do not care about; it is the smallest positive normal
// double, not a negative one. The key defaults to -1, the value that a negative key is also stored
// as.
int AddTestColumn(CKelStbManager& manager, int bottom, int top, int key = -1) {
  return manager.AddColumn(L"C1", bottom, top, 0.0, 5, L"S", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                           DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN,
                           nullptr, nullptr, key);
}

// Id 11 and nodes 1 and 2 are relied on by the id and clean-up tests. The rotation is read as "0"
// but saved as "0.000000", so this text cannot double as expected output.
constexpr const char* kColumn14 =
    "<StbColumn id=\"11\" name=\"C1\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"0\" id_section=\"5\" "
    "kind_structure=\"S\"/>";
// Id 20 is deliberately above the column's 11, because the next id after loading both is tested.
// This slab has no node list, so the clean-up test spells out one of its own.
constexpr const char* kSlab =
    "<StbSlab id=\"20\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\"/>";

TEST(Members, ListsAreWrittenInTheirFixedOrder) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The lists come in as coords, footings, slabs, columns, braces and must go out as columns,
  // braces, slabs, footings, coords, so a save that kept the input order would fail.
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", std::string("<KelStbCoords><KelStbCoord id=\"1\"/></KelStbCoords>"
                                                                   "<StbFootings/><StbSlabs>") +
                                                           kSlab + "</StbSlabs><StbColumns>" + kColumn14 +
                                                           "</StbColumns><StbBraces/>")));
  // The coords list counts as a known child even though it is not an Stb element, so it must not
  // be logged as unsupported.
  EXPECT_FALSE(log.Holds(L"CKelStbMembers::Load 未対応の子要素[KelStbCoords]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbFootings::Load 空要素のため終了\n"));
  // The two empty lists survive in version 1.4. The coord was loaded with an id only, so its other
  // attributes show the defaults: zeros, and the smallest 32-bit int for cuttype.
  EXPECT_EQ(SavedMembers(manager),
            std::string("<StbMembers><StbColumns>") +
                "<StbColumn id=\"11\" name=\"C1\" idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"0.000000\" "
                "id_section=\"5\" kind_structure=\"S\" /></StbColumns><StbBraces /><StbSlabs>"
                "<StbSlab id=\"20\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" /></StbSlabs>"
                "<StbFootings /><KelStbCoords><KelStbCoord id=\"1\" pos_X=\"0.000000\" pos_Y=\"0.000000\" "
                "pos_Z=\"0.000000\" cuttype=\"-2147483648\" cutlen=\"0.000000\" /></KelStbCoords></StbMembers>");
}

TEST(Members, StripFootingsAreReadInTheVersionsSpellingOnly) {
  struct Case {
    const char* version;
    const char* list;
    const char* child;
    bool read;
    // Null where the list and its member are both read, in which case the log is not checked.
    const wchar_t* logged;
  };
  // The first four rows vary the spelling of the list itself, which the members element decides
  // on. The last two keep the right list and vary its child, which the list's own loader decides
  // on.
  const Case cases[] = {
      {"1.4", "StbStrip_Footings", "StbStrip_Footing", true, nullptr},
      {"1.4", "StbStripFootings", "StbStripFooting", false, L"CKelStbMembers::Load 未対応の子要素[StbStripFootings]\n"},
      {"2.0", "StbStripFootings", "StbStripFooting", true, nullptr},
      {"2.0", "StbStrip_Footings", "StbStrip_Footing", false, L"CKelStbMembers::Load 未対応の子要素[StbStrip_Footings]\n"},
      // A member of the other version's spelling inside the right list: logged under Load13 or Load20.
      {"1.4", "StbStrip_Footings", "StbStripFooting", false, L"CKelStbStripFootings::Load13 未対応の子要素[StbStripFooting]\n"},
      {"2.0", "StbStripFootings", "StbStrip_Footing", false, L"CKelStbStripFootings::Load20 未対応の子要素[StbStrip_Footing]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.list + "/" + c.child);
    RecordingLog log;
    CKelStbManager manager(&log);
    // Both spellings of the node attributes are given, so the same text has what it needs in
    // either version and only the element names decide the outcome.
    const std::string list = std::string("<") + c.list + "><" + c.child +
                             " id=\"3\" name=\"F\" idNode_start=\"1\" idNode_end=\"2\" id_node_start=\"1\" "
                             "id_node_end=\"2\" id_section=\"4\" kind_structure=\"RC\"/></" + c.list + ">";
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, list + "<StbPiles/>")));
    // The getter must give a list even when the file's list was skipped, since its result is used
    // unchecked; that list then has no items.
    EXPECT_EQ(MembersOf(manager).GetStripFootings()->GetItems().size(), c.read ? 1u : 0u);
    EXPECT_EQ(MembersOf(manager).GetPiles()->GetItems().size(), 0u);  // the lists after it are still read
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

TEST(Members, EmptyMembersAndEmptyListsByVersion) {
  struct Case {
    const char* version;
    // Called after the load to ask for lists. Asking alone brings an empty list into being, which
    // is what makes the saved text differ between the rows.
    std::function<void(CKelStbMembers&)> touch;
    const char* saved;
  };
  // In 2.0 empty columns, posts, girders, beams and braces are left out, while empty slabs,
  // footings, piles and strip footings are written. In 1.4 the empty columns are written too. The
  // third row asks for footings before slabs and still gets slabs first, so the order of creation
  // does not matter.
  const Case cases[] = {
      {"2.0", [](CKelStbMembers&) {}, "<StbMembers />"},
      {"2.0", [](CKelStbMembers& m) { m.GetColumns(); m.GetPosts(); m.GetGirders(); m.GetBeams(); m.GetBraces(); },
       "<StbMembers />"},
      {"2.0", [](CKelStbMembers& m) { m.GetFootings(); m.GetSlabs(); m.GetPiles(); },
       "<StbMembers><StbSlabs /><StbFootings /><StbPiles /></StbMembers>"},
      {"1.4", [](CKelStbMembers& m) { m.GetColumns(); m.GetStripFootings(); m.GetFoundationColumns(); },
       "<StbMembers><StbColumns /><StbStrip_Footings /><StbFoundationColumns /></StbMembers>"},
      {"2.0", [](CKelStbMembers& m) { m.GetStripFootings(); }, "<StbMembers><StbStripFootings /></StbMembers>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, "<StbMembers/>")));
    EXPECT_TRUE(log.Holds(L"CKelStbMembers::Load 空要素のため終了\n"));
    c.touch(MembersOf(manager));
    EXPECT_EQ(SavedMembers(manager), c.saved);
  }
}

TEST(Members, FirstAddCreatesTheMembersAndIdsComeFromOneCounter) {
  CKelStbManager manager;
  // A new manager saves no members element at all, unlike a loaded empty one, which comes back as
  // <StbMembers />.
  EXPECT_EQ(SavedMembers(manager), "");
  EXPECT_EQ(manager.AddNode(0.0, 0.0, 0.0, false, nullptr, INT_MIN), 1);
  // Nodes and members share the counter: the node took 1, so the column gets 2.
  EXPECT_EQ(AddTestColumn(manager, 1, 1), 2);
  CKelStbPiles& piles = *MembersOf(manager).GetPiles();
  // A pile answers 0, not its id, but still takes one.
  EXPECT_EQ(piles.AddPile(L"P", 1, 2, L"PC", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN), 0);
  // The id is read from the item because the return value does not carry it.
  EXPECT_EQ(piles.GetItems().at(0)->GetId(), 3);
  // The post gets 4, which shows that the pile really used up 3.
  EXPECT_EQ(manager.AddPost(L"P1", 1, 1, 0.0, 5, L"S", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                            DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN, nullptr,
                            nullptr, -1),
            4);
  EXPECT_NE(SavedMembers(manager).find("<StbMembers><StbColumns><StbColumn id=\"2\""), std::string::npos);
  EXPECT_NE(SavedMembers(manager).find("<StbPosts><StbPost id=\"4\" name=\"P1\""), std::string::npos);
}

TEST(Members, AddsContinuePastLoadedIds) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", std::string("<StbColumns>") + kColumn14 +
                                                          "</StbColumns><StbSlabs>" + kSlab + "</StbSlabs>")));
  // The loaded ids are 11 and 20, so the next one is 21: the highest id counts, not the last
  // column's.
  EXPECT_EQ(AddTestColumn(manager, 1, 2), 21);
}

TEST(Members, KeyFindersTakeTheFirstMatch) {
  CKelStbManager manager;
  AddTestColumn(manager, 1, 2, -7);  // a negative key is kept as -1
  // The columns get ids 1, 2 and 3 with keys -1, 4 and 4, so a search for 4 must give id 2 and not
  // 3.
  const int second = AddTestColumn(manager, 1, 2, 4);
  AddTestColumn(manager, 1, 2, 4);
  CKelStbColumns& columns = *MembersOf(manager).GetColumns();
  // An assertion rather than an expectation, because the next line dereferences the result.
  ASSERT_NE(columns.FindColumnByUserKey(-1), nullptr);
  EXPECT_EQ(columns.FindColumnByUserKey(-1)->GetId(), 1);
  ASSERT_NE(columns.FindColumnByUserKey(4), nullptr);
  EXPECT_EQ(columns.FindColumnByUserKey(4)->GetId(), second);
  EXPECT_EQ(columns.FindColumnByUserKey(5), nullptr);
  // With no posts added, even the default key -1 finds nothing.
  EXPECT_EQ(MembersOf(manager).GetPosts()->FindPostByUserKey(-1), nullptr);
}

TEST(Members, ListLoadFailsWithAMemberWithoutAttributes) {
  // An empty list loads, but a member without attributes fails the whole load. The lower-case
  // stbpost shows that it is recognised as a post; an unknown name would have been skipped without
  // failure.
  for (const char* list : {"<StbColumns><StbColumn/></StbColumns>", "<StbSlabs><StbSlab/></StbSlabs>",
                           "<StbPosts><stbpost/></StbPosts>"}) {
    SCOPED_TRACE(list);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", list)));
  }
}

TEST(Members, ChildNamesIgnoreCaseAndUnknownMembersAreSkipped) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // One list holds a lower-case post, a column that does not belong there and a comment; only the
  // post may be kept.
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<StbPosts><stbpost id=\"3\" name=\"P\" idNode_bottom=\"1\" "
                                                      "idNode_top=\"2\" rotate=\"0\" id_section=\"5\" "
                                                      "kind_structure=\"S\"/><StbColumn id=\"4\"><X/></StbColumn>"
                                                      "<!--c--></StbPosts>")));
  EXPECT_EQ(MembersOf(manager).GetPosts()->GetItems().size(), 1u);
  EXPECT_TRUE(log.Holds(L"CKelStbPosts::Load 未対応の子要素[StbColumn]\n"));
  EXPECT_TRUE(log.Holds(L"type=8 value=c\n"));
  // The misplaced column is dropped, not passed on to the columns list.
  EXPECT_TRUE(MembersOf(manager).GetColumns()->GetItems().empty());
}

TEST(Members, NodeCleanUpKeepsTheNodesThatMembersReferTo) {
  CKelStbManager manager;
  // The column refers to nodes 1 and 2 by attribute and the slab to node 4 through its node list,
  // so both kinds of reference are covered. Nothing refers to 3 and 5.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbNodes><StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"2\" x=\"0\" y=\"0\" z=\"1\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"3\" x=\"1\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"4\" x=\"2\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"5\" x=\"3\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/></StbNodes>"
                                             "<StbMembers><StbColumns>" +
                                                 std::string(kColumn14) +
                                                 "</StbColumns><StbSlabs><StbSlab id=\"20\" name=\"S\" id_section=\"7\" "
                                                 "kind_structure=\"RC\"><StbNodeid_List><StbNodeid id=\"4\"/>"
                                                 "</StbNodeid_List></StbSlab></StbSlabs></StbMembers>")));
  manager.RemoveUnReferenceNode();
  for (int id : {1, 2, 4}) EXPECT_NE(manager.GetNode(id), nullptr) << id;
  for (int id : {3, 5}) EXPECT_EQ(manager.GetNode(id), nullptr) << id;
}

TEST(Members, AFailedWriteFailsTheWholeSave) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The character U+0001 is not allowed in XML 1.0. The add accepts the name, so the error shows
  // up only when the attribute is written.
  manager.AddColumn(L"bad\x01", 1, 2, 0.0, 5, L"S", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                    DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN, nullptr, nullptr, -1);
  EXPECT_EQ(SaveText(manager), "<failed>");
  EXPECT_TRUE(log.Holds(L"CKelStbColumn::Save 属性[name]の書き込みに失敗\n"));
}

TEST(Members, DumpHasNoSlabRows) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", std::string("<StbSlabs>") + kSlab + "</StbSlabs><StbColumns>" +
                                                          kColumn14 + "</StbColumns>")));
  const std::wstring rows = DumpRows([&](std::FILE* file) { MembersOf(manager).Dump(file); });
  EXPECT_EQ(rows.find(L"StbSlab"), std::wstring::npos);
  // Position 0 means that the column header opens the dump, although the slabs come first in the
  // document.
  EXPECT_EQ(rows.find(L"StbColumn,id,name"), 0u);
}

}  // namespace
