// Tests of the node id lists: adding and removing ids, their text, and their element names by version.
#include "core/KelStbNodeidList.h"

#include <gtest/gtest.h>

#include "core/KelStbGridTestSupport.h"
#include "core/KelStbAxes.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"

namespace {

// Ids stay in the order they were added and duplicates are kept. Removing an id takes out every
// entry that holds it, and an id that is not in the list is passed over: {1, 2, 3, 2, 1} without
// {1, 2} leaves "3". A list without ids gives an empty text.
TEST(NodeidList, AddAndRemoveIds) {
  struct Case {
    std::vector<int> start;
    std::vector<int> removed;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {{5, 5, 3}, {}, L"5,5,3"},
      {{5, 7, 5}, {5}, L"7"},
      {{1, 2}, {9}, L"1,2"},
      {{1, 2, 3, 2, 1}, {1, 2}, L"3"},
      {{}, {1}, L""},
  };
  CKelStbManager manager;
  for (const Case& c : cases) {
    CKelStbNodeidList list(&manager);
    list.AddIds(c.start);
    list.RemoveIds(c.removed);
    EXPECT_EQ(list.ToString(), c.expected);
  }
}

TEST(NodeidList, NamesFollowTheVersion) {
  constexpr const char* kAxis14 = "<StbAxes><StbX_Axis id=\"1\" distance=\"0\">%</StbX_Axis></StbAxes>";
  constexpr const char* kAxis20 =
      "<StbAxes><StbParallelAxes group_name=\"G\" X=\"0\" Y=\"0\" angle=\"0\"><StbParallelAxis id=\"1\" "
      "distance=\"0\">%</StbParallelAxis></StbParallelAxes></StbAxes>";
  struct Case {
    const char* version;
    const char* axis;  // the axis around the list, at '%'
    const char* list;
    const char* saved;
  };
  // A number that cannot be read, "abc", becomes 0, while an entry that has attributes but no id
  // becomes -2147483648, the unset id. Both entries are kept and written back, so the count of
  // entries survives a load and save. A list without entries is still written as an empty element.
  const Case cases[] = {
      // 1.x accepts the 2.0 entry name (names compare ignoring case) and writes its own.
      {"1.4", kAxis14,
       "<StbNodeid_List><StbNodeId id=\"4\"/><StbNodeid id=\"abc\"/><StbNodeid x=\"1\"/></StbNodeid_List>",
       "<StbNodeid_List><StbNodeid id=\"4\" /><StbNodeid id=\"0\" /><StbNodeid id=\"-2147483648\" /></StbNodeid_List>"},
      {"2.0", kAxis20, "<StbNodeIdList><StbNodeId id=\"4\"/></StbNodeIdList>",
       "<StbNodeIdList><StbNodeId id=\"4\" /></StbNodeIdList>"},
      {"1.4", kAxis14, "<StbNodeid_List/>", "<StbNodeid_List />"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::string model = c.axis;
    // Both axis texts hold exactly one '%', so the find always hits; an axis text without it would
    // make replace throw.
    model.replace(model.find('%'), 1, c.list);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, model)));
    EXPECT_NE(SavedModel(manager).find(c.saved), std::string::npos) << SavedModel(manager);
  }
}

TEST(NodeidList, UnknownChildIsSkippedAndEmptyEntryFails) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The X axis has an empty list, which is logged but does not stop the load. In the Y axis the
  // unknown StbNode is skipped with all its content, so the entry 8 inside it never reaches the
  // list and only 3 does.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbAxes><StbX_Axis id=\"1\" distance=\"0\"><StbNodeid_List/>"
                                             "</StbX_Axis><StbY_Axis id=\"2\" distance=\"0\"><StbNodeid_List>"
                                             "<StbNode id=\"9\"><StbNodeid id=\"8\"/></StbNode><StbNodeid id=\"3\"/>"
                                             "</StbNodeid_List></StbY_Axis></StbAxes>")));
  EXPECT_TRUE(log.Holds(L"CKelStbNodeidList::Load 空要素のため終了\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbNodeidList::Load 未対応の子要素[StbNode]\n"));
  CKelStbAxes& axes = *manager.GetRoot()->GetModel()->GetAxes();
  EXPECT_EQ(axes.GetXAxes()[0]->GetNodeidList()->ToString(), L"");
  EXPECT_EQ(axes.GetYAxes()[0]->GetNodeidList()->ToString(), L"3");

  // An entry without a single attribute fails the whole document, unlike the entry x="1" of the
  // test above, which only lacks its id.
  CKelStbManager failing;
  EXPECT_FALSE(LoadText(failing, GridDocument("1.4",
                                              "<StbAxes><StbX_Axis id=\"1\" distance=\"0\"><StbNodeid_List><StbNodeid/>"
                                              "</StbNodeid_List></StbX_Axis></StbAxes>")));
}

// The entries name nodes; they are no elements of their own, so a referenced id moves no counter.
TEST(NodeidList, ReferencedIdsLeaveTheIdCounter) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbNodes><StbNode id=\"3\" x=\"0\" y=\"0\" z=\"0\"/></StbNodes>"
                                             "<StbAxes><StbX_Axis id=\"4\" distance=\"0\"><StbNodeid_List>"
                                             "<StbNodeid id=\"50\"/><StbNodeid id=\"2147483647\"/><StbNodeid id=\"3\"/>"
                                             "</StbNodeid_List></StbX_Axis></StbAxes>")));
  // The highest id of an element is 4, the axis, so the next one is 5. If the entries moved the
  // counter, 50 would lead to 51, and 2147483647 would leave no int for the next id.
  EXPECT_EQ(manager.AddNode(1.0, 0.0, 0.0, false, nullptr, INT_MIN), 5);
}

}  // namespace
