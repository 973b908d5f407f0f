// Tests of the joint list: the class each child element creates, the container reading, the finder, adds
// with the shared id counter and the order in which the joints are written back.
#include "joints/KelStbJoints.h"

#include <gtest/gtest.h>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "joints/KelStbJoint.h"
#include "joints/KelStbJointGusset1.h"
#include "joints/KelStbJointGusset2.h"
#include "joints/KelStbJointGussetCT.h"
#include "joints/KelStbJointGussetDouble.h"
#include "joints/KelStbJointSplice.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"

namespace {

// This follows the pointers without a check. It works on a new manager too, where the list is
// there but empty, as the FindJoint test relies on.
CKelStbJoints& JointsOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers()->GetJoints(); }

std::string JointDocument(const std::string& joints) { return MemberDocument("1.4", joints); }

// The ids of the saved joint elements of that name, in the order written.
std::vector<int> SavedIds(CKelStbManager& manager, const std::string& element) {
  const std::string flat = Flat(SaveText(manager));
  const std::string start = "<" + element + " id=\"";
  std::vector<int> ids;
  // The search goes on one character past the last hit, so the loop ends at the last element. The
  // number is read from just after the opening quote, and stoi stops at the closing one. Elements
  // are found only if id is their first attribute.
  for (std::size_t at = flat.find(start); at != std::string::npos; at = flat.find(start, at + 1))
    ids.push_back(std::stoi(flat.substr(at + start.size())));
  return ids;
}

// Only the name differs between calls; the tests here look at ids and order, so the plate and bolt
// values are mere filling.
int AddSplice(CKelStbManager& manager, const wchar_t* name) {
  return manager.AddJointSplice(name, L"", L"", 9, 9, 100, 100, 300, 1, 2, 3, 2, 6, 200, 300, 5, 4, L"SN490B",
                                L"SN490B", 10);
}

TEST(Joints, EachChildElementCreatesItsClassWhateverItsCaseAndKind) {
  struct Case {
    // The lambdas in the table capture nothing, so they convert to plain function pointers. Each
    // one tests for its class by a dynamic cast.
    const char* element;
    bool (*isClass)(const CKelStbJoint*);
  };
  const Case cases[] = {
      {"KELSTBJOINTSPLICE", [](const CKelStbJoint* j) { return dynamic_cast<const CKelStbJointSplice*>(j) != nullptr; }},
      {"kelstbjointgusset1", [](const CKelStbJoint* j) { return dynamic_cast<const CKelStbJointGusset1*>(j) != nullptr; }},
      {"KelStbJointGusset2", [](const CKelStbJoint* j) { return dynamic_cast<const CKelStbJointGusset2*>(j) != nullptr; }},
      {"KelStbJointGussetCT", [](const CKelStbJoint* j) { return dynamic_cast<const CKelStbJointGussetCT*>(j) != nullptr; }},
      {"KelStbJointGussetDouble",
       [](const CKelStbJoint* j) { return dynamic_cast<const CKelStbJointGussetDouble*>(j) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    CKelStbManager manager;
    // The kind attribute names another kind: the element decides the class, the kind stays as read.
    ASSERT_TRUE(LoadText(manager, JointDocument(std::string("<KelStbJoints><") + c.element +
                                                " id=\"7\" kind=\"BRACE_BAR\"/></KelStbJoints>")));
    ASSERT_EQ(JointsOf(manager).GetJoints().size(), 1u);
    const CKelStbJoint* joint = JointsOf(manager).GetJoints()[0].get();
    EXPECT_TRUE(c.isClass(joint));
    EXPECT_EQ(joint->GetKind(), L"BRACE_BAR");
  }
}

TEST(Joints, UnknownChildIsSkippedWholeAndEmptyListsAreLogged) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The first list is empty and the second still gets read. In it the splice with id 2 goes away
  // with the unknown element around it, which leaves id 3 as the single joint.
  ASSERT_TRUE(LoadText(manager, JointDocument("<KelStbJoints/><KelStbJoints><KelStbJointRib id=\"1\">"
                                              "<KelStbJointSplice id=\"2\"/></KelStbJointRib>"
                                              "<KelStbJointSplice id=\"3\"/></KelStbJoints>")));
  EXPECT_TRUE(log.Holds(L"CKelStbJoints::Load 空要素のため終了\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbJoints::Load 未対応の子要素[KelStbJointRib]\n"));
  ASSERT_EQ(JointsOf(manager).GetJoints().size(), 1u);
  EXPECT_EQ(JointsOf(manager).GetJoints()[0]->GetId(), 3);
}

TEST(Joints, JointWithoutAttributesFailsTheLoadAndStopsIt) {
  CKelStbManager manager;
  // The gusset in the middle has no attributes and fails the load there. The splice before it
  // stays, the one after it is never reached, so the list ends with id 1 alone.
  EXPECT_FALSE(LoadText(manager, JointDocument("<KelStbJoints><KelStbJointSplice id=\"1\"/><KelStbJointGusset2/>"
                                               "<KelStbJointSplice id=\"3\"/></KelStbJoints>")));
  ASSERT_EQ(JointsOf(manager).GetJoints().size(), 1u);
  EXPECT_EQ(JointsOf(manager).GetJoints()[0]->GetId(), 1);
}

TEST(Joints, FindJointGivesTheFirstOfItsIdOrNull) {
  CKelStbManager manager;
  EXPECT_EQ(JointsOf(manager).FindJoint(4), nullptr);
  // Two joints of different classes carry the id 4, and the load takes both without complaint. The
  // finder goes by list order, so the one read first hides the other.
  ASSERT_TRUE(LoadText(manager, JointDocument("<KelStbJoints><KelStbJointSplice id=\"4\" name=\"first\"/>"
                                              "<KelStbJointGusset2 id=\"4\" name=\"second\"/></KelStbJoints>")));
  ASSERT_NE(JointsOf(manager).FindJoint(4), nullptr);
  EXPECT_EQ(JointsOf(manager).FindJoint(4)->GetName(), L"first");
  EXPECT_EQ(JointsOf(manager).FindJoint(5), nullptr);
}

TEST(Joints, TwoListElementsAndAddsAreWrittenAsOneListInOrder) {
  CKelStbManager manager;
  // The highest loaded id is 8 although 6 is read last, so the adds begin at 9.
  ASSERT_TRUE(LoadText(manager, JointDocument("<KelStbJoints><KelStbJointSplice id=\"8\"/></KelStbJoints>"
                                              "<KelStbJoints><KelStbJointSplice id=\"6\"/></KelStbJoints>")));
  // The counter goes on past the loaded ids and is shared with every other list.
  EXPECT_EQ(AddSplice(manager, L"a"), 9);
  const double pos[3] = {0, 0, 0};
  // The coordinate takes 10 from the same counter, which leaves 11 for the next splice.
  EXPECT_EQ(manager.AddCoord(pos, 0, 0.0), 10);
  EXPECT_EQ(AddSplice(manager, L"b"), 11);
  // Ids do not sort the list: 8 and 6 stay in document order, and the added joints follow them.
  EXPECT_EQ(SavedIds(manager, "KelStbJointSplice"), (std::vector<int>{8, 6, 9, 11}));
  const std::string saved = Flat(SaveText(manager));
  // The first and the last hit are the same place, so the two loaded list elements have become a
  // single one.
  EXPECT_EQ(saved.find("<KelStbJoints>"), saved.rfind("<KelStbJoints>"));
}

TEST(Joints, AddWithoutIdLeftKeepsNothing) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, JointDocument("<KelStbJoints><KelStbJointSplice id=\"2147483647\"/></KelStbJoints>")));
  // The counter stands at the largest int after the load. The add reports -1 and leaves the list
  // at the one loaded joint.
  EXPECT_EQ(AddSplice(manager, L"a"), -1);
  EXPECT_EQ(JointsOf(manager).GetJoints().size(), 1u);
}

}  // namespace
