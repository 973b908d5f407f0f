// The flat C boundary driven as the managed assembly drives it: texts in and out, the list protocol, the
// hand-written exports and ownership (run under the sanitizer build, where Mono does not run).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "KelStbGenerated.h"
#include "managed/KelStbExport.h"

namespace {

// A text handed out by an export, copied and released as the assembly's TakeCLIString does.
std::u16string Take(char16_t* text) {
  // A null text turns into an empty string, so an expectation of u"" after Take holds for both a
  // null and an empty result.
  std::u16string copy = text ? std::u16string(text) : std::u16string();
  // Released only after the copy is made. The pointer is dead from here on, so a text goes through
  // Take once. Null is passed on too, which the last call of EmptyManagerAndBadPaths covers.
  KelStb_FreeText(text);
  return copy;
}

// The list protocol: a first call for the count, a second into an array of that size.
template <class Export>
std::vector<void*> Items(Export list, void* self) {
  // A null array with size 0 asks for the count alone. The count must not be negative, since the
  // cast to size_t would turn it into a huge vector size.
  const int32_t count = list(self, nullptr, 0);
  std::vector<void*> items(static_cast<size_t>(count));
  // The second call must report the same count as the first. For an empty list it is simply
  // another call with size 0.
  EXPECT_EQ(count, list(self, items.data(), count));
  return items;
}

// Gives each test a new manager. The model and common handles are reached through it and are never
// released by the tests; only the manager is deleted.
class Boundary : public ::testing::Test {
protected:
  // If the manager is null, the ASSERT skips the test body, but gtest still runs TearDown, so the
  // delete export has to accept null.
  void SetUp() override {
    m_manager = CKelStbManagerCLI_New();
    ASSERT_NE(nullptr, m_manager);
    void* root = CKelStbManagerCLI_GetRoot(m_manager);
    m_model = CKelStbRootCLI_GetModel(root);
    m_common = CKelStbRootCLI_GetCommon(root);
  }
  void TearDown() override { CKelStbManagerCLI_Delete(m_manager); }

  void* m_manager = nullptr;
  void* m_model = nullptr;
  void* m_common = nullptr;
};

// Every row is checked in both directions, so a conversion that drops or replaces a lone surrogate
// fails on at least one side.
TEST(BoundaryText, Utf16AndWideTextsConvertBothWays) {
  const struct {
    std::u16string utf16;
    std::wstring wide;
  } cases[] = {
      {u"", L""},
      {u"ON_GRID", L"ON_GRID"},
      {u"柱\U0001F600x", L"柱\U0001F600x"},  // a pair becomes one character
      {u"a\xD800", L"a\xD800"},              // a lone high surrogate stays
      {u"\xDC00z", L"\xDC00z"},              // a lone low surrogate stays
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.wide, kel::managed::FromUtf16(c.utf16.c_str()));
    EXPECT_EQ(c.utf16, kel::managed::ToUtf16(c.wide));
  }
  // 0x110000 is one past the last Unicode code point, 0x10FFFF. It has no surrogate pair, so the
  // replacement character is expected.
  EXPECT_EQ(u"\uFFFD", kel::managed::ToUtf16(std::wstring(1, static_cast<wchar_t>(0x110000))));
  // Null stays null while an empty text gives a real empty string. The two must stay distinct,
  // because EditNode in the next test treats them differently.
  EXPECT_EQ(nullptr, kel::managed::TextArg(nullptr).Get());
  EXPECT_STREQ(L"", kel::managed::TextArg(u"").Get());
}

TEST_F(Boundary, TextsAndNodesRoundTrip) {
  const int32_t id = CKelStbManagerCLI_AddNode(m_manager, 1.0, 2.0, 3.0, 0, u"柱\U0001F600", INT_MIN);
  ASSERT_GT(id, 0);
  void* nodes = CKelStbModelCLI_GetNodes(m_model);
  void* node = CKelStbNodesCLI_GetNode(nodes, id);
  ASSERT_NE(nullptr, node);
  EXPECT_EQ(u"柱\U0001F600", Take(CKelStbNodeCLI_GetKind(node)));
  // A null kind leaves the stored kind alone, and only the member id changes, to 4.
  EXPECT_EQ(1, CKelStbManagerCLI_EditNode(m_manager, id, nullptr, 4));
  EXPECT_EQ(u"柱\U0001F600", Take(CKelStbNodeCLI_GetKind(node)));
  // The reverse case: an empty text clears the kind, while INT_MIN leaves the member id, so
  // GetIdMember still gives 4 afterwards.
  EXPECT_EQ(1, CKelStbManagerCLI_EditNode(m_manager, id, u"", INT_MIN));
  EXPECT_EQ(u"", Take(CKelStbNodeCLI_GetKind(node)));
  EXPECT_EQ(4, CKelStbNodeCLI_GetIdMember(node));
  // An id that no node has gives a null handle from the lookup and 0 from the edit, rather than
  // creating a node.
  EXPECT_EQ(nullptr, CKelStbNodesCLI_GetNode(nodes, id + 100));
  EXPECT_EQ(0, CKelStbManagerCLI_EditNode(m_manager, id + 100, u"x", 1));

  const double xyz[3] = {4.0, 5.0, 6.0};
  EXPECT_EQ(-1, CKelStbManagerCLI_AddNodeArray(m_manager, nullptr, 0, nullptr, 0));
  // The count is in points, not doubles: 1 stands for the three coordinates of xyz. The result is
  // the new node's id, compared with ids[1] further down.
  const int32_t second = CKelStbManagerCLI_AddNodeArray(m_manager, xyz, 1, nullptr, 0);

  // The map protocol: nothing is written into arrays too short for every node.
  void* items[2] = {nullptr, nullptr};
  int32_t ids[2] = {0, 0};
  // The return value is the full count, 2, even when the arrays hold one entry. A caller detects a
  // short array by comparing the two.
  EXPECT_EQ(2, CKelStbNodesCLI_GetNodes(nodes, items, ids, 1));
  EXPECT_EQ(nullptr, items[0]);
  EXPECT_EQ(2, CKelStbNodesCLI_GetNodes(nodes, items, ids, 2));
  // The handle and the id at one index belong to the same node, here in the order the nodes were
  // added; items[1] is the node with z 6.0.
  EXPECT_EQ(id, ids[0]);
  EXPECT_EQ(second, ids[1]);
  EXPECT_EQ(6.0, CKelStbNodeCLI_GetZ(items[1]));
}

TEST_F(Boundary, KindListsOfFindNode) {
  // The node sits exactly at the point searched for, so the four searches differ only in their
  // kind arguments.
  CKelStbManagerCLI_AddNode(m_manager, 0.0, 0.0, 0.0, 0, u"ON_BEAM", 0);
  const char16_t* grid[] = {u"ON_GRID"};
  const char16_t* beam[] = {u"on_beam"};
  // With 0 before the list the node is found although no kinds are given. With 1 the same empty
  // list finds nothing, so an empty list does not mean every kind. The lower case on_beam still
  // matches ON_BEAM.
  EXPECT_EQ(1, CKelStbManagerCLI_FindNodeKinds(m_manager, 0, 0, 0, 0.1, 0.1, 0.1, 0, nullptr, 0));
  EXPECT_EQ(-1, CKelStbManagerCLI_FindNodeKinds(m_manager, 0, 0, 0, 0.1, 0.1, 0.1, 1, nullptr, 0));
  EXPECT_EQ(-1, CKelStbManagerCLI_FindNodeKinds(m_manager, 0, 0, 0, 0.1, 0.1, 0.1, 1, grid, 1));
  EXPECT_EQ(1, CKelStbManagerCLI_FindNodeKinds(m_manager, 0, 0, 0, 0.1, 0.1, 0.1, 1, beam, 1));
}

TEST_F(Boundary, GridListsAndNodeIdLists) {
  // Unsorted and with a duplicate on purpose: the axis must keep all three entries in this order,
  // so entries[1] is 1. No node is added in this test, so the ids need not belong to existing
  // nodes.
  const int32_t ids[] = {3, 1, 3};
  EXPECT_GT(CKelStbManagerCLI_AddXAxis(m_manager, 100.0, ids, 3, u"X1"), 0);
  EXPECT_GT(CKelStbManagerCLI_AddYAxis(m_manager, 200.0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(1, CKelStbManagerCLI_AddNanameAxis(m_manager, u"N", 0, 0, 1, 1, ids, 2));
  EXPECT_EQ(1, CKelStbManagerCLI_AddDrawingAxis(m_manager, nullptr, 0, 0, 1, 1));
  // The count decides how much is read: the same three-element array with a count of 1 leaves a
  // single entry in the story's list.
  EXPECT_GT(CKelStbManagerCLI_AddStory(m_manager, 3000.0, u"GENERAL", ids, 1, u"1F", nullptr), 0);

  void* axes = CKelStbModelCLI_GetAxes(m_model);
  const std::vector<void*> xAxes = Items(CKelStbAxesCLI_GetXAxes, axes);
  ASSERT_EQ(1u, xAxes.size());
  EXPECT_EQ(u"X1", Take(CKelStbXAxisCLI_GetName(xAxes[0])));
  EXPECT_EQ(100.0, CKelStbXAxisCLI_GetDistance(xAxes[0]));
  const std::vector<void*> entries = Items(CKelStbNodeidListCLI_GetNodeids, CKelStbXAxisCLI_GetNodeidList(xAxes[0]));
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ(1, CKelStbNodeidCLI_GetId(entries[1]));
  const std::vector<void*> yAxes = Items(CKelStbAxesCLI_GetYAxes, axes);
  ASSERT_EQ(1u, yAxes.size());
  EXPECT_EQ(u"", Take(CKelStbYAxisCLI_GetName(yAxes[0])));
  // Both the naname axis and the plain drawing axis land in this one list, in the order added, and
  // GetNaname is what tells them apart.
  const std::vector<void*> drawing = Items(CKelStbAxesCLI_GetDrawingAxis, axes);
  ASSERT_EQ(2u, drawing.size());
  EXPECT_EQ(1, CKelStbDrawingAxisCLI_GetNaname(drawing[0]));
  EXPECT_EQ(0, CKelStbDrawingAxisCLI_GetNaname(drawing[1]));

  const std::vector<void*> stories = Items(CKelStbStoriesCLI_GetStories, CKelStbModelCLI_GetStories(m_model));
  ASSERT_EQ(1u, stories.size());
  EXPECT_EQ(3000.0, CKelStbStoryCLI_GetHeight(stories[0]));
  EXPECT_EQ(u"", Take(CKelStbStoryCLI_GetConcreteStrength(stories[0])));
  EXPECT_EQ(1u, Items(CKelStbNodeidListCLI_GetNodeids, CKelStbStoryCLI_GetNodeidList(stories[0])).size());
}

TEST_F(Boundary, ExtensionsAndCommonData) {
  // Keys and values are parallel arrays of two records. The type array is null as a whole, which
  // leaves the type of each record empty.
  const char16_t* keys[] = {u"a", nullptr};
  const char16_t* values[] = {u"2.5", u"TRUE"};
  EXPECT_EQ(1, CKelStbManagerCLI_AddExtension(m_manager, u"ext", u"StbNode", 1, keys, nullptr, values, 2, nullptr));
  EXPECT_EQ(0, CKelStbManagerCLI_AddExtension(m_manager, nullptr, u"StbNode", 1, keys, nullptr, values, 2, nullptr));
  void* property = CKelStbManagerCLI_GetExtProperty(m_manager, u"StbNode", 1, u"a", u"ext");
  ASSERT_NE(nullptr, property);
  EXPECT_EQ(u"", Take(CKelStbExtPropertyCLI_GetType(property)));
  // One stored text is converted on reading: "2.5" gives 2.5 as a double and 2 as an int.
  EXPECT_EQ(2.5, CKelStbExtPropertyCLI_GetDoubleValue(property));
  EXPECT_EQ(2, CKelStbExtPropertyCLI_GetIntValue(property));
  void* unnamed = CKelStbManagerCLI_GetExtProperty(m_manager, u"StbNode", 1, u"", u"ext");
  ASSERT_NE(nullptr, unnamed) << "a null key of a record is an empty key";
  EXPECT_EQ(1, CKelStbExtPropertyCLI_GetBoolValue(unnamed));
  // The number 0 is stored as the text FALSE, so this overload writes a truth value and not the
  // digit.
  EXPECT_EQ(1, CKelStbManagerCLI_AddExtPropValue_4(m_manager, u"ext", u"StbNode", 1, u"b", 0));
  EXPECT_EQ(u"FALSE", Take(CKelStbExtPropertyCLI_GetValue(
                          CKelStbManagerCLI_GetExtProperty(m_manager, u"StbNode", 1, u"b", u"ext"))));

  EXPECT_EQ(1, CKelStbManagerCLI_SetCommon(m_manager, u"", u"案件", nullptr, nullptr, nullptr));
  // m_common was fetched in SetUp, before SetCommon, and still shows the new name, so the handle
  // need not be fetched again after this call.
  EXPECT_EQ(u"案件", Take(CKelStbCommonCLI_GetProjectName(m_common)));
  EXPECT_EQ(u"", Take(CKelStbCommonCLI_GetAppName(m_common)));
  EXPECT_EQ(0, CKelStbManagerCLI_Load(m_manager, u"/nonexistent/model.stb"));
}

TEST(BoundaryBrep, EmptyManagerAndBadPaths) {
  void* brep = CKelBrepManagerCLI_New();
  ASSERT_NE(nullptr, brep);
  // A missing file and a null path both give 1 here, whereas the Load export gives 0 for a missing
  // file. The two results cannot be tested the same way.
  EXPECT_EQ(1, CKelBrepManagerCLI_KbrRead(brep, u"/nonexistent/x.kbr"));
  EXPECT_EQ(1, CKelBrepManagerCLI_KbrRead(brep, nullptr));
  EXPECT_EQ(nullptr, CKelBrepManagerCLI_GetSolid(brep, 0));
  EXPECT_EQ(nullptr, CKelBrepManagerCLI_GetKeyPlan(brep, -1));
  // With nothing read, the box is just the margin around zero: 10.0 gives -10 in the first value
  // and 10 in the last.
  double extent[4] = {};
  CKelBrepManagerCLI_GetTouriMinMax(brep, extent, 10.0);
  EXPECT_EQ(-10.0, extent[0]);
  EXPECT_EQ(10.0, extent[3]);
  // This call and the log call after it have no result to compare. They pass if null is tolerated
  // without a crash or a sanitizer report.
  CKelBrepManagerCLI_GetTouriMinMax(brep, nullptr, 10.0);
  CKelBrepManagerCLI_LogOut(brep, nullptr, 1, 1, 1);
  CKelBrepManagerCLI_Delete(brep);
  CKelBrepManagerCLI_Delete(nullptr);
  CKelStbManagerCLI_Delete(nullptr);
  KelStb_FreeText(nullptr);
}

}  // namespace
