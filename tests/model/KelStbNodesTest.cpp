// Tests of the nodes: their order and names in the file, the searches and their spatial index, the clean-up.
#include "core/KelStbNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/KelStbGridTestSupport.h"
#include "core/KelStbAxes.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "core/KelStbStories.h"

namespace {

// Follows root, model and nodes without a null check. The tests also call it on a manager that has
// loaded nothing, so a new manager must already own all three.
CKelStbNodes& NodesOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetNodes(); }

TEST(Nodes, SavedInAscendingIdWithTheNamesOfTheVersion) {
  struct Case {
    const char* version;
    const char* input;
    const char* expected;
  };
  // The input order 7, 3, 5 comes out as 3, 5, 7. Coordinates are written with six decimals, so
  // 1.23456789 becomes 1.234568. A kind or id_member that was not given is left out. Reading takes
  // the coordinate names in either case, X under 1.4 and x under 2.0, but writing uses the case of
  // the version.
  const Case cases[] = {
      {"1.4", "<StbNode id=\"7\" x=\"7\" y=\"0\" z=\"0\"/><StbNode id=\"3\" X=\"3\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/>"
              "<StbNode id=\"5\" x=\"5\" y=\"0\" z=\"1.23456789\" id_member=\"4\"/>",
       "<StbNodes><StbNode id=\"3\" x=\"3.000000\" y=\"0.000000\" z=\"0.000000\" kind=\"ON_GRID\" />"
       "<StbNode id=\"5\" x=\"5.000000\" y=\"0.000000\" z=\"1.234568\" id_member=\"4\" />"
       "<StbNode id=\"7\" x=\"7.000000\" y=\"0.000000\" z=\"0.000000\" /></StbNodes>"},
      {"2.0", "<StbNode id=\"7\" X=\"7\" Y=\"0\" Z=\"0\"/><StbNode id=\"3\" x=\"3\" Y=\"0\" Z=\"0\"/>",
       "<StbNodes><StbNode id=\"3\" X=\"3.000000\" Y=\"0.000000\" Z=\"0.000000\" />"
       "<StbNode id=\"7\" X=\"7.000000\" Y=\"0.000000\" Z=\"0.000000\" /></StbNodes>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, std::string("<StbNodes>") + c.input + "</StbNodes>")));
    // Compares the whole model, so an additional element or attribute fails the test as well.
    EXPECT_EQ(SavedModel(manager), std::string("<StbModel>") + c.expected + "</StbModel>");
  }
}

TEST(Nodes, DuplicateIdKeepsTheFirstNodeAndLogsTheSecond) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // Five entries give three nodes: 5, the unset id and 6. The second 5 and the second node without
  // id are dropped. Node 6 comes last to show that reading goes on after a dropped entry.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbNodes><StbNode id=\"5\" x=\"1\" y=\"0\" z=\"0\"/>"
                                             "<StbNode id=\"5\" x=\"2\" y=\"0\" z=\"0\"/>"
                                             "<StbNode x=\"3\" y=\"0\" z=\"0\"/><StbNode x=\"4\" y=\"0\" z=\"0\"/>"
                                             "<StbNode id=\"6\" x=\"6\" y=\"0\" z=\"0\"/></StbNodes>")));
  const CKelStbNodes& nodes = NodesOf(manager);
  ASSERT_EQ(nodes.GetNodes().size(), 3u);
  EXPECT_EQ(nodes.GetNode(5)->GetX(), 1.0);
  ASSERT_NE(nodes.GetNode(INT_MIN), nullptr);  // a node without id is kept under the unset id, once
  EXPECT_EQ(nodes.GetNode(INT_MIN)->GetX(), 3.0);
  EXPECT_EQ(nodes.GetNode(6)->GetX(), 6.0);
  // The log may also hold lines of other classes, so only those that name CKelStbNodes are
  // compared, in their order: one line for each dropped node.
  std::vector<std::wstring> nodeLines;
  for (const std::wstring& line : log.lines)
    if (line.find(L"CKelStbNodes") != std::wstring::npos) nodeLines.push_back(line);
  EXPECT_EQ(nodeLines, (std::vector<std::wstring>{L"CKelStbNodes::Load 重複した節点ID[5]のため読み飛ばし\n",
                                                  L"CKelStbNodes::Load 重複した節点ID[-2147483648]のため読み飛ばし\n"}));
}

// A node without any attribute fails the load, whereas a node that lacks only its id is accepted
// under the unset id.
TEST(Nodes, NodeWithoutAttributesFailsTheDocument) {
  CKelStbManager manager;
  EXPECT_FALSE(LoadText(manager, GridDocument("1.4", "<StbNodes><StbNode/></StbNodes>")));
}

TEST(Nodes, AddSetsWhatIsGiven) {
  CKelStbManager manager;
  // The coordinates may be given one by one or as an array. The flag after them says whether the
  // new node starts with a counted reference, and the answer is the id of the node.
  EXPECT_EQ(manager.AddNode(1.0, 2.0, 3.0, false, nullptr, INT_MIN), 1);
  const double point[3] = {4.0, 5.0, 6.0};
  EXPECT_EQ(manager.AddNode(point, true, L"ON_GRID", 9), 2);
  // A null point answers -1 and adds nothing: the saved model below holds only nodes 1 and 2.
  EXPECT_EQ(manager.AddNode(nullptr, true, L"ON_GRID", 9), -1);
  const CKelStbNode* second = manager.GetNode(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetRefCount(), 1u);
  EXPECT_EQ(second->GetIdMember(), 9);
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbNodes><StbNode id=\"1\" x=\"1.000000\" y=\"2.000000\" z=\"3.000000\" />"
            "<StbNode id=\"2\" x=\"4.000000\" y=\"5.000000\" z=\"6.000000\" kind=\"ON_GRID\" id_member=\"9\" />"
            "</StbNodes></StbModel>");

  // In an edit, a null kind and INT_MIN mean "leave as it is". An empty kind is a real value and
  // clears the old one, so null and L"" must not be treated alike.
  EXPECT_TRUE(manager.EditNode(2, nullptr, INT_MIN));
  EXPECT_EQ(second->GetKind(), L"ON_GRID");
  EXPECT_EQ(second->GetIdMember(), 9);
  EXPECT_TRUE(manager.EditNode(2, L"", 3));
  EXPECT_EQ(second->GetKind(), L"");
  EXPECT_EQ(second->GetIdMember(), 3);
  // No node has id 7, so there is nothing to edit and the answer is false.
  EXPECT_FALSE(manager.EditNode(7, L"ON_BEAM", 1));
}

TEST(Nodes, FindTakesTheSmallestIdWithinTheTolerance) {
  const std::vector<std::wstring> lowerGrid{L"on_grid"};
  const std::vector<std::wstring> noKinds;
  const std::vector<std::wstring> beam{L"ON_BEAM"};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    // Only x varies; the search point has y and z at 0, like the three nodes. Each axis is checked
    // against its own tolerance, with the bound included: node 1 at 0.0001 matches x = 0 with
    // tolerance 0.0001. A negative or NaN tolerance, or a NaN point, matches nothing, while an
    // infinite tolerance matches even from x = 1e300.
    double x, tolX, tolY, tolZ;
    // Null means any kind. A list without entries lets no node through, so it must not be taken
    // for null.
    const std::vector<std::wstring>* kinds;
    // The smallest id that passes every test, or -1. For x = 0.0001 and the kind ON_BEAM, node 1
    // is within the tolerance but has the wrong kind, so the answer is 2. For x = 0.00012 with
    // tolerance 0.00001, node 1 is 0.00002 away and drops out, which leaves node 3.
    int expected;
  };
  // Nodes: 1 at (0.0001, 0, 0) "ON_GRID", 2 at (0, 0, 0) "ON_BEAM", 3 at (0.00011, 0, 0).
  const Case cases[] = {
      {"inclusive bound, smallest id", 0.0, 0.0001, 0.0001, 0.0001, nullptr, 1},
      {"exact", 0.0, 0.0, 0.0, 0.0, nullptr, 2},
      {"kind ignoring case", 0.0, 0.001, 0.001, 0.001, &lowerGrid, 1},
      {"kind filter skips smaller ids", 0.0001, 0.001, 0.001, 0.001, &beam, 2},
      {"empty kind list", 0.0, 0.001, 0.001, 0.001, &noKinds, -1},
      {"negative tolerance", 0.0, -1.0, 1.0, 1.0, nullptr, -1},
      {"NaN tolerance", 0.0, nan, 1.0, 1.0, nullptr, -1},
      {"NaN point", nan, 1.0, 1.0, 1.0, nullptr, -1},
      {"infinite tolerance", 1e300, std::numeric_limits<double>::infinity(), 1.0, 1.0, nullptr, 1},
      {"only the far node", 0.00012, 0.00001, 0.00001, 0.00001, nullptr, 3},
  };
  // Each case starts with a new manager, so the nodes get the ids 1, 2 and 3 in the order they are
  // added.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKelStbManager manager;
    manager.AddNode(0.0001, 0.0, 0.0, false, L"ON_GRID", INT_MIN);
    manager.AddNode(0.0, 0.0, 0.0, false, L"ON_BEAM", INT_MIN);
    manager.AddNode(0.00011, 0.0, 0.0, false, nullptr, INT_MIN);
    EXPECT_EQ(manager.FindNode(c.x, 0.0, 0.0, c.tolX, c.tolY, c.tolZ, c.kinds), c.expected);
  }
  // The default tolerance is inclusive and the smaller id wins over the nearer node.
  CKelStbManager two;
  two.AddNode(0.0001, 0.0, 0.0, false, nullptr, INT_MIN);
  two.AddNode(0.0, 0.0, 0.0, false, nullptr, INT_MIN);
  // Node 2 lies exactly on the point, yet node 1, 0.0001 away, is the answer.
  EXPECT_EQ(two.FindNode(0.0, 0.0, 0.0), 1);
  // A node 0.00011 away is outside the default tolerance and is found only when the caller passes
  // a larger one, here 0.0002.
  CKelStbManager alone;
  alone.AddNode(0.00011, 0.0, 0.0, false, nullptr, INT_MIN);
  EXPECT_EQ(alone.FindNode(0.0, 0.0, 0.0), -1);
  EXPECT_EQ(alone.FindNode(0.0, 0.0, 0.0, 0.0002), 1);
}

// The spatial index must answer exactly what a walk over every node in ascending id answers, for any mix of
// tolerances (small ones use the cells, growing ones rebuild them, huge ones walk the map), also after nodes
// were added between searches, moved, or removed.
TEST(Nodes, IndexedSearchAgreesWithAWalkOverEveryNode) {
  // The fixed seed repeats the same run with the same standard library, so a failing round can be
  // reproduced.
  std::mt19937 random(12345);
  // Points lie near a grid of 7 positions per axis, 1.25 apart, moved by up to 0.0003. Two points
  // at the same position differ by up to 0.0006 per axis, so tolerances such as 0.0001 and 0.0004
  // sometimes match and sometimes miss, and 0.004 takes in all nodes of that position. Without
  // such a grid the small tolerances would hardly ever match.
  std::uniform_int_distribution<int> cell(0, 6);
  std::uniform_real_distribution<double> jitter(-0.0003, 0.0003);
  const double tolerances[] = {0.0001, 0.0, 0.00005, 0.0004, 0.004, 0.01, 2.5, 1e6};
  CKelStbManager manager;
  CKelStbNodes& nodes = NodesOf(manager);
  const auto point = [&] { return cell(random) * 1.25 + jitter(random); };
  // The reference answer. The map is ordered by id, so the first match is the one with the
  // smallest id. It uses the node's own IsMatch, so the test checks which node the index picks,
  // not how a tolerance is applied.
  const auto walk = [&](double x, double y, double z, double tol) -> const CKelStbNode* {
    for (const auto& [id, node] : nodes.GetNodes())
      if (node->IsMatch(x, y, z, tol)) return node.get();
    return nullptr;
  };
  for (int round = 0; round < 3000; ++round) {
    // Adding in every third round makes searches and additions alternate. Among these rounds odd
    // and even ones take turns, so half of the nodes are ON_GRID and can be removed later, and the
    // others are ON_BEAM and stay.
    if (round % 3 == 0) nodes.AddNode(point(), point(), point(), false, round % 2 ? L"ON_GRID" : L"ON_BEAM", INT_MIN);
    if (round % 97 == 0) {
      // Move a node: the index must follow it.
      CKelStbNode* moved = nodes.GetNodes().begin()->second.get();
      moved->Set(moved->GetId(), point(), point(), point(), nullptr, INT_MIN);
    }
    // Runs at rounds 499, 999 and so on. The nodes are added without a reference and the searches
    // below count none, so each time there are grid nodes to delete. An index that still held a
    // deleted node would show up in the next searches.
    if (round % 500 == 499) {
      std::vector<int> removed;
      nodes.RemoveUnReference(removed);
      EXPECT_FALSE(removed.empty());
    }
    const double x = point(), y = point(), z = point();
    // The eight tolerances take turns while nodes are added every third round. As 8 and 3 share no
    // factor, each tolerance is also used right after an addition. The jumps from small to huge
    // and back exercise all the ways of searching.
    const double tol = tolerances[round % std::size(tolerances)];
    // Compares pointers, so "no node" must agree too. ASSERT stops at the first difference, and
    // the message gives the round and tolerance that led to it.
    ASSERT_EQ(nodes.FindNode(x, y, z, false, tol), walk(x, y, z, tol)) << "round " << round << " tol " << tol;
  }
}

// A node of the list that is given another id is filed under it; an id another node holds is refused.
TEST(Nodes, SetOfAListedNodeFollowsItsNewId) {
  CKelStbManager manager;
  manager.AddNode(0.0, 0.0, 0.0, false, nullptr, INT_MIN);
  manager.AddNode(5.0, 0.0, 0.0, false, nullptr, INT_MIN);
  EXPECT_EQ(manager.FindNode(0.0, 0.0, 0.0), 1);  // builds the spatial index
  CKelStbNode* node = manager.GetNode(1);
  ASSERT_NE(node, nullptr);
  // Changes id and place in one call. The node object stays the same, only its key changes: the
  // pointer taken under id 1 is the one found under id 9, and the index must drop the old place as
  // well.
  EXPECT_TRUE(node->Set(9, 1.0, 0.0, 0.0, L"ON_GRID", INT_MIN));
  EXPECT_EQ(manager.GetNode(1), nullptr);
  EXPECT_EQ(manager.GetNode(9), node);
  EXPECT_EQ(manager.FindNode(1.0, 0.0, 0.0), 9);
  EXPECT_EQ(manager.FindNode(0.0, 0.0, 0.0), -1);

  // Node 2 exists, so the call must fail before it changes anything: id, coordinates and kind keep
  // their values, the other node is untouched, and the index knows no node at x = 3. The refused
  // id_member 4 is missing from the saved text for the same reason.
  EXPECT_FALSE(node->Set(2, 3.0, 0.0, 0.0, L"ON_BEAM", 4));
  EXPECT_EQ(node->GetId(), 9);
  EXPECT_EQ(node->GetX(), 1.0);
  EXPECT_EQ(node->GetKind(), L"ON_GRID");
  EXPECT_EQ(manager.GetNode(2)->GetX(), 5.0);
  EXPECT_EQ(manager.FindNode(3.0, 0.0, 0.0), -1);
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbNodes><StbNode id=\"2\" x=\"5.000000\" y=\"0.000000\" z=\"0.000000\" />"
            "<StbNode id=\"9\" x=\"1.000000\" y=\"0.000000\" z=\"0.000000\" kind=\"ON_GRID\" /></StbNodes>"
            "</StbModel>");
}

TEST(Nodes, FindCountsAReferenceOnlyWhenAsked) {
  CKelStbManager manager;
  manager.AddNode(1.0, 1.0, 1.0, false, L"ON_GRID", INT_MIN);
  CKelStbNodes& nodes = NodesOf(manager);
  // The manager's plain search leaves the count at 0. This matters because a counted node is
  // spared by the clean-up, so a mere lookup must not protect it.
  EXPECT_EQ(manager.FindNode(1.0, 1.0, 1.0), 1);
  EXPECT_EQ(nodes.GetNode(1)->GetRefCount(), 0u);
  const double xyz[3] = {1.0, 1.0, 1.0};
  // With the flag set, the node that is found gains one reference.
  EXPECT_EQ(nodes.FindNode(xyz, true, 0.0001), nodes.GetNode(1));
  EXPECT_EQ(nodes.GetNode(1)->GetRefCount(), 1u);
  // A null point finds nothing, and no node is counted even though the flag is set.
  EXPECT_EQ(nodes.FindNode(nullptr, true, 0.0001), nullptr);
}

TEST(Nodes, CleanUpDeletesUncountedGridNodesAndTheirIdsInAxesAndStories) {
  CKelStbManager manager;
  // Only node 1 meets all conditions for deletion. Node 2 has a counted reference, node 3 is of
  // another kind, and node 4 has its kind in lower case: the clean-up compares the kind exactly,
  // although the kind filter of a search ignores case.
  EXPECT_EQ(manager.AddNode(0, 0, 0, false, L"ON_GRID", INT_MIN), 1);
  EXPECT_EQ(manager.AddNode(1, 0, 0, true, L"ON_GRID", INT_MIN), 2);
  EXPECT_EQ(manager.AddNode(2, 0, 0, false, L"ON_BEAM", INT_MIN), 3);
  EXPECT_EQ(manager.AddNode(3, 0, 0, false, L"on_grid", INT_MIN), 4);
  // Being named in an axis or a story does not save a node. The repeated 1 checks that every entry
  // goes: {1, 2, 1} becomes "2", and the story's {1, 2, 3, 1} becomes "2,3".
  manager.AddXAxis(0.0, {1, 2, 1}, L"X1");
  manager.AddYAxis(0.0, {4, 1}, L"Y1");
  manager.AddStory(0.0, L"GENERAL", {1, 2, 3, 1}, L"1F", nullptr);
  manager.AddNanameAxis(L"D1", 0, 0, 1, 1, {1});
  manager.RemoveUnReferenceNode();

  CKelStbModel& model = *manager.GetRoot()->GetModel();
  EXPECT_EQ(manager.GetNode(1), nullptr);
  EXPECT_EQ(model.GetNodes()->GetNodes().size(), 3u);
  EXPECT_EQ(model.GetAxes()->GetXAxes()[0]->GetNodeidList()->ToString(), L"2");
  EXPECT_EQ(model.GetAxes()->GetYAxes()[0]->GetNodeidList()->ToString(), L"4");
  EXPECT_EQ(model.GetStories()->GetStories()[0]->GetNodeidList()->ToString(), L"2,3");
  // Drawing axes keep their ids.
  EXPECT_EQ(model.GetAxes()->GetDrawingAxis()[0]->GetNodeidList()->ToString(), L"1");
  // The nodes found after it: the same search no longer sees node 1.
  EXPECT_EQ(manager.FindNode(0, 0, 0), -1);
}

TEST(Nodes, CleanUpSparesNodesThatElementsReferTo) {
  CKelStbManager manager;
  CKelStbNodes& nodes = NodesOf(manager);
  for (int i = 0; i < 4; ++i) nodes.AddNode(i, 0, 0, false, L"ON_GRID", INT_MIN);
  // The 99 must vanish: the output vector is emptied before it takes the deleted ids.
  std::vector<int> removed{99};
  // All four nodes are uncounted grid nodes, so only the second argument spares 2 and 4. The
  // answer is the number of deleted nodes, and their ids come in ascending order.
  EXPECT_EQ(nodes.RemoveUnReference(removed, {2, 4}), 2);
  EXPECT_EQ(removed, (std::vector<int>{1, 3}));
  EXPECT_NE(nodes.GetNode(2), nullptr);
  EXPECT_NE(nodes.GetNode(4), nullptr);
}

TEST(Nodes, LoadedGridNodesCountNoReference) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0",
                                             "<StbNodes><StbNode id=\"1\" X=\"0\" Y=\"0\" Z=\"0\" kind=\"ON_GRID\" "
                                             "guid=\"g\"/></StbNodes><StbStories><StbStory id=\"2\" height=\"0\" "
                                             "kind=\"GENERAL\"><StbNodeIdList><StbNodeId id=\"1\"/></StbNodeIdList>"
                                             "</StbStory></StbStories>")));
  // The loaded story names node 1, but reading that entry counts no reference, so the node is
  // deleted and the story's list is emptied. The story itself stays, with an empty list element.
  manager.RemoveUnReferenceNode();
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbNodes /><StbAxes /><StbStories><StbStory id=\"2\" height=\"0.000000\" kind=\"GENERAL\">"
            "<StbNodeIdList /></StbStory></StbStories></StbModel>");
}

// Axes and stories may name node ids that no node has: they are read, kept and written back as they are, the
// elements after them are read, and the clean-up takes only the ids of the nodes it deletes.
TEST(Nodes, IdsOfMissingNodesInAxesAndStoriesAreKept) {
  struct Case {
    const char* version;
    const char* model;
    // The 2.0 text stops after id 99, so it does not say what follows in that list. The other
    // texts are complete lists and show that id 1 has gone.
    const char* axisList;   // the saved list of the first axis, or its start
    const char* storyList;  // the saved list of the story
  };
  const Case cases[] = {
      {"1.4",
       "<StbNodes><StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/></StbNodes><StbAxes>"
       "<StbX_Axis id=\"2\" distance=\"0\"><StbNodeid_List><StbNodeid id=\"99\"/><StbNodeid id=\"1\"/>"
       "</StbNodeid_List></StbX_Axis><StbY_Axis id=\"3\" name=\"after\" distance=\"5\"/></StbAxes><StbStories>"
       "<StbStory id=\"4\" height=\"0\" kind=\"GENERAL\"><StbNodeid_List><StbNodeid id=\"77\"/><StbNodeid id=\"1\"/>"
       "</StbNodeid_List></StbStory><StbStory id=\"5\" name=\"after\" height=\"1\" kind=\"GENERAL\"/></StbStories>",
       "<StbNodeid_List><StbNodeid id=\"99\" /></StbNodeid_List>",
       "<StbNodeid_List><StbNodeid id=\"77\" /></StbNodeid_List>"},
      {"2.0",
       "<StbNodes><StbNode id=\"1\" X=\"0\" Y=\"0\" Z=\"0\" kind=\"ON_GRID\"/></StbNodes><StbAxes>"
       "<StbParallelAxes group_name=\"G\" X=\"0\" Y=\"0\" angle=\"0\"><StbParallelAxis id=\"2\" distance=\"0\">"
       "<StbNodeIdList><StbNodeId id=\"99\"/><StbNodeId id=\"1\"/></StbNodeIdList></StbParallelAxis>"
       "<StbParallelAxis id=\"3\" name=\"after\" distance=\"5\"/></StbParallelAxes></StbAxes><StbStories>"
       "<StbStory id=\"4\" height=\"0\" kind=\"GENERAL\"><StbNodeIdList><StbNodeId id=\"77\"/><StbNodeId id=\"1\"/>"
       "</StbNodeIdList></StbStory><StbStory id=\"5\" name=\"after\" height=\"1\" kind=\"GENERAL\"/></StbStories>",
       "<StbNodeIdList><StbNodeId id=\"99\" />",
       "<StbNodeIdList><StbNodeId id=\"77\" /></StbNodeIdList>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, c.model)));
    // Checked before the clean-up: ids 99 and 77 have no node and still come through a load and
    // save. The axis and the story named "after" prove that such an id does not end the reading of
    // the elements behind it.
    const std::string loaded = SavedModel(manager);
    EXPECT_NE(loaded.find("id=\"99\""), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("id=\"77\""), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("id=\"3\" name=\"after\""), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("id=\"5\" name=\"after\""), std::string::npos) << loaded;
    // Node 1 is a grid node that nothing counts: it goes, with its ids; the ids of missing nodes stay.
    manager.RemoveUnReferenceNode();
    EXPECT_EQ(manager.GetNode(1), nullptr);
    const std::string cleaned = SavedModel(manager);
    EXPECT_NE(cleaned.find(c.storyList), std::string::npos) << cleaned;
    EXPECT_NE(cleaned.find(c.axisList), std::string::npos) << cleaned;
  }
}

}  // namespace
