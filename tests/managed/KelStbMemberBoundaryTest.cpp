// The exports of the member, connection and joint views driven as the assembly drives them: member and base
// plate adds, derived views' base pointers, runs, and joints chosen by kind text and class (run under the
// sanitizer build, where Mono does not run).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "KelStbGenerated.h"
#include "managed/KelStbMemberExport.h"

namespace {

using kel::managed::JointView;

// Takes over the text: it is copied, then released, so the caller must not use the pointer again.
// Null reads as empty.
std::u16string Take(char16_t* text) {
  std::u16string copy = text ? std::u16string(text) : std::u16string();
  KelStb_FreeText(text);
  return copy;
}

// Fits any export that takes a handle, an array and its size and returns the count. Finds with
// more arguments, such as runs, need their own helper.
template <class Export>
std::vector<void*> Items(Export list, void* self) {
  const int32_t count = list(self, nullptr, 0);
  std::vector<void*> items(static_cast<size_t>(count));
  EXPECT_EQ(count, list(self, items.data(), count));
  return items;
}

// A run in the list protocol: the length first, then the items.
template <class Export>
std::vector<int32_t> RunIds(Export find, void* list, int32_t first, int32_t count) {
  // count is how many items are asked for, length how many the run really has. Only length may
  // size the array, as count can be negative or INT_MAX.
  const int32_t length = find(list, first, count, nullptr, 0);
  std::vector<void*> items(static_cast<size_t>(length));
  EXPECT_EQ(length, find(list, first, count, items.data(), length));
  std::vector<int32_t> ids;
  // The ids are read with the bolt getter, so this helper is valid for runs of bolts only; the
  // coords run is checked by hand.
  for (void* item : items) ids.push_back(CKelStbBoltCLI_GetId(item));
  return ids;
}

// Starts each test with an empty document, which LoadMembers can replace. The members handle
// belongs to the current document, and m_path stays empty unless a file was written.
class MemberBoundary : public ::testing::Test {
protected:
  void SetUp() override {
    m_manager = CKelStbManagerCLI_New();
    ASSERT_NE(nullptr, m_manager);
    m_members = CKelStbModelCLI_GetMembers(CKelStbRootCLI_GetModel(CKelStbManagerCLI_GetRoot(m_manager)));
  }
  void TearDown() override {
    CKelStbManagerCLI_Delete(m_manager);
    if (!m_path.empty()) std::remove(m_path.c_str());
  }

  // Loads a 1.4 document whose members element holds the text.
  void LoadMembers(const std::string& members) {
    // One file per process: ctest runs the cases of this program side by side.
    m_path = ::testing::TempDir() + "kel_member_boundary_" + std::to_string(::getpid()) + ".stb";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(m_path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4\"><StbModel>"
                          << "<StbMembers>" << members << "</StbMembers></StbModel></ST_BRIDGE>\n";
    // Each byte becomes one UTF-16 unit, which is right only for an ASCII path.
    const std::u16string path(m_path.begin(), m_path.end());
    ASSERT_EQ(1, CKelStbManagerCLI_Load(m_manager, path.c_str()));
    // Fetched again after loading, so that the tests read the loaded members and not those of the
    // document from SetUp.
    m_members = CKelStbModelCLI_GetMembers(CKelStbRootCLI_GetModel(CKelStbManagerCLI_GetRoot(m_manager)));
  }

  void* m_manager = nullptr;
  void* m_members = nullptr;
  std::string m_path;
};

TEST_F(MemberBoundary, MemberAddsAndTheirViews) {
  // DBL_MIN is the smallest positive normal double, not the most negative one. It is passed for
  // numbers left unset and must come back bit for bit, as GetOffsetX shows below.
  const double u = DBL_MIN;
  // Neighbouring arguments share a type, so the compiler would not notice a swap. The checks below
  // pin the order: FIX has to come out as the bottom condition and 200.0, the later of the two
  // lengths, as the bottom joint.
  const int32_t column = CKelStbManagerCLI_AddPost(m_manager, u"P1", 1, 2, u, 3, nullptr, u, u, u, u, u, u, u, u, u,
                                                   u, u, u, u"FIX", nullptr, 300.0, 200.0, nullptr, u"");
  ASSERT_GT(column, 0);
  const std::vector<void*> posts = Items(CKelStbPostsCLI_GetPosts, CKelStbMembersCLI_GetPosts(m_members));
  ASSERT_EQ(1u, posts.size());
  // The handles are void pointers, so the compiler cannot convert a derived pointer to its base.
  // ToBase must be called before a column getter is used on a post; null passes through as null.
  void* asColumn = CKelStbPostCLI_ToBase(posts[0]);
  EXPECT_EQ(column, CKelStbColumnCLI_GetId(asColumn));
  EXPECT_EQ(DBL_MIN, CKelStbColumnCLI_GetOffsetX(asColumn));
  EXPECT_EQ(200.0, CKelStbColumnCLI_GetJointBottom(asColumn));
  EXPECT_EQ(u"FIX", Take(CKelStbColumnCLI_GetConditionBottom(asColumn)));
  EXPECT_EQ(u"", Take(CKelStbColumnCLI_GetKindStructure(asColumn)));
  EXPECT_EQ(nullptr, CKelStbPostCLI_ToBase(nullptr));

  const int32_t beam = CKelStbManagerCLI_AddBeam(m_manager, nullptr, 1, 2, 0.0, 3, u"S", 1, u, u, u, u, u, u, u, u,
                                                 u, u, u, u, nullptr, nullptr, u, u, u, u, u"DROP", nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
  const std::vector<void*> beams = Items(CKelStbBeamsCLI_GetBeams, CKelStbMembersCLI_GetBeams(m_members));
  ASSERT_EQ(1u, beams.size());
  // The same rule for beams: the girder getters work on a beam only through ToBase.
  void* asGirder = CKelStbBeamCLI_ToBase(beams[0]);
  EXPECT_EQ(beam, CKelStbGirderCLI_GetId(asGirder));
  EXPECT_EQ(1, CKelStbGirderCLI_GetIsFoundation(asGirder));
  EXPECT_EQ(u"DROP", Take(CKelStbGirderCLI_GetKindHauchStart(asGirder)));
  EXPECT_EQ(u"", Take(CKelStbGirderCLI_GetKindHauchEnd(asGirder)));
  EXPECT_EQ(nullptr, CKelStbGirderCLI_GetExtProperty(asGirder, u"k", nullptr));
  // Viewing a beam as a girder does not make it one: the girder list stays empty.
  EXPECT_EQ(0u, Items(CKelStbGirdersCLI_GetGirders, CKelStbMembersCLI_GetGirders(m_members)).size());
}

TEST_F(MemberBoundary, BasePlateAddsAndCornerIndexes) {
  // The short form stores the thickness as given, even -DBL_MAX, and leaves the temp value at
  // INT_MIN, the integer counterpart of the unset DBL_MIN.
  const int32_t plain = CKelStbManagerCLI_AddBase(m_manager, -DBL_MAX, 100.0, 200.0);
  const int32_t full = CKelStbManagerCLI_AddBase_2(m_manager, 30.0, 500.0, 600.0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                   nullptr, 11, 4, 0);
  void* bases = CKelStbMembersCLI_GetBases(m_members);
  void* first = CKelStbBasesCLI_FindBase(bases, plain);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(-DBL_MAX, CKelStbBaseCLI_GetThick(first));
  EXPECT_EQ(INT_MIN, CKelStbBaseCLI_GetTemp(first));
  EXPECT_EQ(nullptr, CKelStbBasesCLI_FindBase(bases, full + 1));
  void* second = CKelStbBasesCLI_FindBase(bases, full);
  // The corners were passed as x, y pairs numbered 1 to 8, so corner 0 is (1, 2) and corner 3 is
  // (7, 8).
  for (int32_t pos = 0; pos < 4; ++pos) {
    EXPECT_EQ(2.0 * pos + 1.0, CKelStbBaseCLI_GetCornerX(second, pos));
    EXPECT_EQ(2.0 * pos + 2.0, CKelStbBaseCLI_GetCornerY(second, pos));
  }
  // Valid corners are 0 to 3. Values just outside and the int limits must give DBL_MIN instead of
  // an array read.
  for (const int32_t outside : {-1, 4, INT_MIN, INT_MAX}) {
    EXPECT_EQ(DBL_MIN, CKelStbBaseCLI_GetCornerX(second, outside));
    EXPECT_EQ(DBL_MIN, CKelStbBaseCLI_GetCornerY(second, outside));
  }
  EXPECT_EQ(u"", Take(CKelStbBaseCLI_GetStrength(second)));
  EXPECT_EQ(u"KelStbBase", Take(CKelStbBaseCLI_GetElementName(second)));
}

TEST_F(MemberBoundary, RunsFollowListOrderFromTheFirstId) {
  // Bolt 9 stands before 7, so a run by list position differs from a run by ascending id.
  LoadMembers(
      "<KelStbBolts><KelStbBolt id=\"5\"/><KelStbBolt id=\"6\"/><KelStbBolt id=\"9\"/><KelStbBolt id=\"7\"/>"
      "</KelStbBolts><KelStbCoords><KelStbCoord id=\"3\"/><KelStbCoord id=\"1\"/></KelStbCoords>");
  void* bolts = CKelStbMembersCLI_GetBolts(m_members);
  // A run starts at the first id and takes the items that follow in the list: 6 with count 2 gives
  // 6 and 9, not 6 and 7. It stops at the end of the list, and an unknown first id such as 4 gives
  // nothing. Counts of zero or less still give the first item. INT_MAX gives all four, so adding
  // the count to a position must not overflow.
  const struct {
    int32_t first;
    int32_t count;
    std::vector<int32_t> ids;
  } cases[] = {
      {6, 2, {6, 9}}, {7, 3, {7}}, {4, 1, {}}, {5, 0, {5}}, {5, INT_MIN, {5}}, {5, -3, {5}}, {5, INT_MAX, {5, 6, 9, 7}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.ids, RunIds(CKelStbBoltsCLI_FindBolts, bolts, c.first, c.count)) << c.first << ", " << c.count;

  // Nothing is written into an array too short for the whole run.
  void* items[2] = {nullptr, nullptr};
  EXPECT_EQ(2, CKelStbBoltsCLI_FindBolts(bolts, 6, 2, items, 1));
  EXPECT_EQ(nullptr, items[0]);
  // Coords follow the same rule: from id 3 the next in the list is 1, although its id is smaller.
  EXPECT_EQ(2, CKelStbCoordsCLI_FindCoords(CKelStbMembersCLI_GetCoords(m_members), 3, 2, items, 2));
  EXPECT_EQ(1, CKelStbCoordCLI_GetId(items[1]));
  // The loaded document has no plates or plate poses, and the finds answer 0 even with a null
  // array.
  EXPECT_EQ(0, CKelStbPlatesCLI_FindPlates(CKelStbMembersCLI_GetPlates(m_members), 3, 2, nullptr, 0));
  EXPECT_EQ(0, CKelStbPlatePosesCLI_FindPlatePoses(CKelStbMembersCLI_GetPlatePoses(m_members), 1, 1, nullptr, 0));
  EXPECT_EQ(u"KelStbBolt", Take(CKelStbBoltCLI_GetElementName(Items(CKelStbBoltsCLI_GetBolts, bolts)[0])));
}

TEST_F(MemberBoundary, JointsGetTheViewOfTheirKindTextAndClass) {
  // Kind text and element class disagree in several rows. A splice with a gusset kind is a
  // mismatch. A brace plate with CG_GUS_CT is readable as its base, the CT gusset, but a CT gusset
  // with BRACE_PLT is a mismatch, since a base object cannot be read as a derived one. CG_RIB2 and
  // the empty kind give the plain base view.
  LoadMembers(
      "<KelStbJoints>"
      "<KelStbJointSplice id=\"1\" kind=\"CG_SPL\" flange_pl_t2=\"10\" flange_pl_L=\"200\" flange_pl_w2=\"100\"/>"
      "<KelStbJointSplice id=\"2\" kind=\"CG_GUS2\"/>"
      "<KelStbJointGusset1 id=\"3\" kind=\"CG_RIB2\"/>"
      "<KelStbJointBracePLT id=\"4\" kind=\"CG_GUS_CT\" thick=\"9\"/>"
      "<KelStbJointBraceBar id=\"5\" kind=\"BRACE_BAR\" hg_thick=\"4\"/>"
      "<KelStbJointGussetCT id=\"6\" kind=\"BRACE_PLT\"/>"
      "<KelStbJointBraceCrossSection id=\"7\" kind=\"BRACE_CROSS\" id_bolt_num_wing=\"3\"/>"
      "<KelStbJointGussetDouble id=\"8\" kind=\"\"/>"
      "</KelStbJoints>");
  void* joints = CKelStbMembersCLI_GetJoints(m_members);
  const int32_t count = CKelStbJointsCLI_GetJoints(joints, nullptr, nullptr, 0);
  ASSERT_EQ(8, count);
  std::vector<void*> items(8, nullptr);
  // 99 is a filler that shows whether the call with size 7 wrote any view before finding the
  // arrays too short.
  std::vector<int32_t> views(8, 99);
  EXPECT_EQ(8, CKelStbJointsCLI_GetJoints(joints, items.data(), views.data(), 7));
  EXPECT_EQ(99, views[0]) << "nothing written into short arrays";
  CKelStbJointsCLI_GetJoints(joints, items.data(), views.data(), 8);
  const JointView expected[] = {JointView::Splice,   JointView::Mismatch, JointView::Base,
                                JointView::GussetCT, JointView::BraceBar, JointView::Mismatch,
                                JointView::BraceCrossSection, JointView::Base};
  // The ids in the document run from 1 to 8, so joint i must report i + 1. A handle points to the
  // class of its view and has to be taken up to the joint base first; Base and Mismatch handles
  // are used as they are.
  for (int32_t i = 0; i < 8; ++i) {
    EXPECT_EQ(static_cast<int32_t>(expected[i]), views[i]) << "joint " << i + 1;
    void* joint = items[i];
    if (views[i] == static_cast<int32_t>(JointView::Splice)) joint = CKelStbJointSpliceCLI_ToBase(joint);
    if (views[i] == static_cast<int32_t>(JointView::GussetCT)) joint = CKelStbJointGussetCTCLI_ToBase(joint);
    // A brace bar lies two levels below the joint, so it takes two conversions, first to the
    // section steel brace.
    if (views[i] == static_cast<int32_t>(JointView::BraceBar))
      joint = CKelStbJointBraceSecSteelCLI_ToBase(CKelStbJointBraceBarCLI_ToBase(joint));
    if (views[i] == static_cast<int32_t>(JointView::BraceCrossSection))
      joint = CKelStbJointBraceCrossSectionCLI_ToBase(joint);
    EXPECT_EQ(i + 1, CKelStbJointCLI_GetId(joint));
  }
  // Joint 1 has 10 × 200 × 100 = 200000, and 0.00157 is that times 7.85e-9. The value is computed
  // and not read from the file, hence the comparison with rounding tolerance.
  EXPECT_DOUBLE_EQ(0.00157, CKelStbJointSpliceCLI_GetFlangePl2Weight(items[0]));
  EXPECT_EQ(9.0, CKelStbJointGussetCTCLI_GetThick(items[3])) << "a brace plate joint read as its CT gusset base";
  EXPECT_EQ(4.0, CKelStbJointBraceBarCLI_GetHgThick(items[4]));
  // Index 1 reads the wing bolt id from the document. Index 2 gives INT_MIN, and the width at
  // index -1 gives DBL_MIN.
  EXPECT_EQ(3, CKelStbJointBraceCrossSectionCLI_GetIdBoltNum(items[6], 1));
  EXPECT_EQ(INT_MIN, CKelStbJointBraceCrossSectionCLI_GetIdBoltNum(items[6], 2));
  EXPECT_EQ(DBL_MIN, CKelStbJointBraceCrossSectionCLI_GetHagoWidth(items[6], -1));

  void* kindJoint = nullptr;
  // The view is the return value and the handle comes back through the pointer. An unknown id
  // gives Missing and a null handle.
  EXPECT_EQ(static_cast<int32_t>(JointView::Mismatch), CKelStbJointsCLI_FindJoint(joints, 2, &kindJoint));
  EXPECT_EQ(static_cast<int32_t>(JointView::Missing), CKelStbJointsCLI_FindJoint(joints, 99, &kindJoint));
  EXPECT_EQ(nullptr, kindJoint);
  // Looking up a handle taken from the list must give the same view and the same pointer as the
  // list did.
  EXPECT_EQ(static_cast<int32_t>(JointView::BraceBar), CKelStbJointsCLI_GetJoint(joints, items[4], &kindJoint));
  EXPECT_EQ(items[4], kindJoint);
  // A real address that is no joint. Reading it as one would run past the int, so it has to be
  // rejected by its address alone.
  int32_t notAJoint = 0;
  EXPECT_EQ(static_cast<int32_t>(JointView::Missing), CKelStbJointsCLI_GetJoint(joints, &notAJoint, &kindJoint));
  EXPECT_EQ(static_cast<int32_t>(JointView::Missing), CKelStbJointsCLI_GetJoint(joints, nullptr, &kindJoint));
}

}  // namespace
