// Tests of the ST-Bridge 2.0 joint list: its load and save inside the model, grouping by kind, unknown and
// lower-case children, the manager's AddJointShapeH, ids, failures and the dump.
#include "joints/KelStbJointsOrg.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

std::string JointsDocument(const std::string& version, const std::string& joints) {
  return GridDocument(version, "<StbJoints>" + joints + "</StbJoints>");
}

// The saved StbJoints element on one line; empty when none is written.
std::string SavedJoints(CKelStbManager& manager) {
  const std::string flat = Flat(SaveText(manager));
  const std::size_t begin = flat.find("<StbJoints");
  if (begin == std::string::npos) return std::string();
  const std::size_t end = flat.find("</StbJoints>", begin);
  // An element without children is closed in its own tag and has no end tag to look for. The cut
  // then ends after the first "/>", whose two characters are the 2 added.
  if (end == std::string::npos) return flat.substr(begin, flat.find("/>", begin) + 2 - begin);
  // The 12 is the length of the end tag "</StbJoints>", so the tag itself is part of the result.
  return flat.substr(begin, end + 12 - begin);
}

// The result is null as long as the model holds no list, so a test may follow the pointer only
// after a load that creates one.
CKelStbJointsOrg* JointsOf(CKelStbManager& manager) { return manager.GetRoot()->GetModel()->FindJointsOrg(); }

TEST(JointsOrg, EmptyListLogsAndSavesAnEmptyElement) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbJoints/>")));
  EXPECT_TRUE(log.Holds(L"CKelStbJointsOrg::Load 空要素のため終了\n"));
  EXPECT_EQ(SavedJoints(manager), "<StbJoints />");
}

TEST(JointsOrg, SavesGroupedByKindKeepingLoadOrderWithinEach) {
  CKelStbManager manager;
  // The load order is 1, 2, 3, 4, 5 and the saved order 2, 4, 3, 1, 5: beams first, then the
  // column shapes H, T and Cross. The lower-case child is read as a Cross and written back with
  // the usual spelling. Columns write absent names as empty attributes, while beams leave them
  // out.
  ASSERT_TRUE(LoadText(manager, JointsDocument("2.0", "<StbJointColumnShapeT id=\"1\"/><StbJointBeamShapeH id=\"2\"/>"
                                                      "<StbJointColumnShapeH id=\"3\"/><StbJointBeamShapeH id=\"4\"/>"
                                                      "<stbjointcolumnshapecross id=\"5\"/>")));
  EXPECT_EQ(SavedJoints(manager),
            "<StbJoints><StbJointBeamShapeH id=\"2\" /><StbJointBeamShapeH id=\"4\" />"
            "<StbJointColumnShapeH id=\"3\" joint_name=\"\" joint_mark=\"\" />"
            "<StbJointColumnShapeT id=\"1\" joint_name=\"\" joint_mark=\"\" />"
            "<StbJointColumnShapeCross id=\"5\" joint_name=\"\" joint_mark=\"\" /></StbJoints>");
}

TEST(JointsOrg, UnknownChildIsLoggedAndSkippedWithItsChildren) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The beam with id 7 sits inside the unknown element and must not reach the list, although its
  // own name is known.
  ASSERT_TRUE(LoadText(manager, JointsDocument("2.0", "<StbJointBeamShapeT id=\"1\"><StbJointBeamShapeH id=\"7\"/>"
                                                      "</StbJointBeamShapeT><StbJointBeamShapeH id=\"2\"/>")));
  EXPECT_TRUE(log.Holds(L"CKelStbJointsOrg::Load 未対応の子要素[StbJointBeamShapeT]\n"));
  ASSERT_EQ(JointsOf(manager)->GetBeamShapeHs().size(), 1u);
  EXPECT_EQ(JointsOf(manager)->GetBeamShapeHs()[0]->GetId(), 2);
}

TEST(JointsOrg, FailingShapeFailsTheLoadAndEarlierShapesStay) {
  CKelStbManager manager;
  // The second shape has no attributes, which fails the whole load. It is not kept, while the
  // first one was already in the list and is not taken out again.
  EXPECT_FALSE(LoadText(manager, JointsDocument("2.0", "<StbJointBeamShapeH id=\"1\"/><StbJointBeamShapeH/>")));
  ASSERT_NE(JointsOf(manager), nullptr);
  EXPECT_EQ(JointsOf(manager)->GetBeamShapeHs().size(), 1u);
}

TEST(JointsOrg, Version14DocumentSkipsTheListWholeAndReadsOn) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The members follow the joint list on purpose: finding them afterwards shows that the skip
  // ended at the list's own end tag and did not swallow what comes next.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4", "<StbJoints><StbJointBeamShapeH id=\"1\"/></StbJoints>"
                                                    "<StbMembers><StbColumns/></StbMembers>")));
  EXPECT_EQ(JointsOf(manager), nullptr);
  EXPECT_NE(manager.GetRoot()->GetModel()->FindMembers(), nullptr);
  // The skip is silent, so neither the list nor the shape in it may be named in the log.
  for (const std::wstring& line : log.lines) EXPECT_EQ(line.find(L"StbJoint"), std::wstring::npos) << line;
  EXPECT_EQ(SavedJoints(manager), "");
}

TEST(JointsOrg, AddJointShapeHTakesConsecutiveIdsPastLoadedOnes) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, JointsDocument("2.0", "<StbJointColumnShapeH id=\"40\"/>")));
  stStbJointShapeH record;
  record.jointName = L"G1";
  // The flag picks the list: false adds a beam shape, true a column shape. Both draw on the
  // counter that the loaded 40 has moved, hence 41 and then 42.
  EXPECT_EQ(manager.AddJointShapeH(record, false), 41);
  EXPECT_EQ(manager.AddJointShapeH(record, true), 42);
  const std::string saved = SavedJoints(manager);
  EXPECT_NE(saved.find("<StbJointBeamShapeH id=\"41\" joint_name=\"G1\">"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<StbJointColumnShapeH id=\"42\" joint_name=\"G1\" joint_mark=\"\">"), std::string::npos);
}

TEST(JointsOrg, AddJointShapeHOutside20ReturnsMinusOneAndCreatesNothing) {
  CKelStbManager fresh;
  // A new manager counts as version 1.3, so the add is refused before a list is made. Both ways of
  // asking the model for the list give null afterwards.
  EXPECT_EQ(fresh.AddJointShapeH(stStbJointShapeH(), false), -1);
  EXPECT_EQ(JointsOf(fresh), nullptr);
  EXPECT_EQ(fresh.GetRoot()->GetModel()->GetJointsOrg(), nullptr);

  CKelStbManager loaded14;
  ASSERT_TRUE(LoadText(loaded14, GridDocument("1.4", "")));
  EXPECT_EQ(loaded14.AddJointShapeH(stStbJointShapeH(), true), -1);
}

TEST(JointsOrg, AddJointShapeHWithExhaustedIdsKeepsNothing) {
  CKelStbManager manager;
  // The loaded id is the largest int, so no next id exists. The add must notice this before it
  // puts a shape into the list, or a shape without a valid id would be saved.
  ASSERT_TRUE(LoadText(manager, JointsDocument("2.0", "<StbJointBeamShapeH id=\"2147483647\"/>")));
  EXPECT_EQ(manager.AddJointShapeH(stStbJointShapeH(), false), -1);
  EXPECT_EQ(JointsOf(manager)->GetBeamShapeHs().size(), 1u);
}

TEST(JointsOrg, FailingPartFailsTheSaveWithOnlyThePartsMessage) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "")));
  stStbJointShapeH record;
  record.strengthPlate = L"\x01";
  // The add accepts the text that XML cannot hold and gives an id as usual; the fault shows only
  // when the part is written.
  ASSERT_EQ(manager.AddJointShapeH(record, true), 1);
  EXPECT_EQ(SaveText(manager), "<failed>");
  EXPECT_TRUE(log.Holds(L"CKelStbJointShapeH::Save 属性[strength_plate]の書き込みに失敗\n"));
  // The column shape that contains the failing part passes the failure up without a line of its
  // own, so the log names just the place where it began.
  for (const std::wstring& line : log.lines)
    EXPECT_EQ(line.find(L"CKelStbJointColumnShapeH::Save"), std::wstring::npos) << line;
}

TEST(JointsOrg, DumpWritesEveryListInSaveOrder) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, JointsDocument("2.0", "<StbJointColumnShapeCross id=\"1\"/>"
                                                      "<StbJointColumnShapeH id=\"2\"/><StbJointBeamShapeH id=\"3\"/>"
                                                      "<StbJointBeamShapeH id=\"4\" joint_mark=\"B\"/>")));
  // The document gives Cross, H and two beams, and the dump puts the beams first, as a save does.
  // The T list is empty and gets no heading row. An attribute that was not in the document is
  // shown as (省略), so it can be told from an empty text.
  EXPECT_EQ(DumpRows([&](std::FILE* file) { JointsOf(manager)->Dump(file); }),
            L"StbJointBeamShapeH,id,joint_name,joint_mark\n"
            L",3,(省略),(省略)\n"
            L",4,(省略),B\n"
            L"StbJointColumnShapeH,id,joint_name,joint_mark\n"
            L",2,(省略),(省略)\n"
            L"StbJointColumnShapeCross,id,joint_name,joint_mark\n"
            L",1,(省略),(省略)\n");
}

}  // namespace
