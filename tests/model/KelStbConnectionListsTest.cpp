// Tests of the connection element lists and their place in the members: the container reading shared by the
// lists, appending across list elements, failing children, finders, adds and the lists' save order.
#include <gtest/gtest.h>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "joints/KelStbBases.h"
#include "joints/KelStbBolts.h"
#include "joints/KelStbCoords.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbPanelzs.h"
#include "joints/KelStbPlatePoses.h"
#include "joints/KelStbPlates.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"

namespace {

// Dereferences root, model and members without a null check, so each step must give an object even
// on a manager that has loaded nothing; several tests here call it on a fresh manager.
CKelStbMembers& MembersOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers(); }

// The saved StbMembers element on one line.
std::string SavedMembers(CKelStbManager& manager) {
  // The expected texts in this file carry no line breaks, so the searches work on the flattened
  // text.
  const std::string flat = Flat(SaveText(manager));
  const std::size_t begin = flat.find("<StbMembers");
  const std::size_t end = flat.find("</StbMembers>");
  // A members element without an end tag, such as an empty one, also lands here. The whole
  // document comes back, so a failing comparison prints what was really saved.
  if (begin == std::string::npos || end == std::string::npos) return flat;
  // 13 is the length of "</StbMembers>", so the end tag is part of the result.
  return flat.substr(begin, end + 13 - begin);
}

// One list: its element, its class, one child of the given id, and how many children it holds.
struct ListCase {
  // Also used as the name of the test instance, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* list;
  const char* child;
  // The prefix of the expected log lines. It can't be built from the element name:
  // KelStbPanelZones is read by CKelStbPanelzs, and KelStbDiaRibPlates by CKelStbPlates.
  const wchar_t* className;
  // A plain function pointer lets one table hold lists of unrelated classes.
  std::size_t (*count)(CKelStbMembers& members);
};

// The getter is a template argument rather than a function argument, so each instance has exactly
// the signature that ListCase::count needs.
template <class L, L* (CKelStbMembers::*Get)()>
std::size_t CountOf(CKelStbMembers& members) {
  return (members.*Get)()->GetItems().size();
}

// KelStbJoints has no row here; the later tests that cover it spell it out themselves.
const ListCase kLists[] = {
    {"KelStbBases", "KelStbBase", L"CKelStbBases", &CountOf<CKelStbBases, &CKelStbMembers::GetBases>},
    {"KelStbBolts", "KelStbBolt", L"CKelStbBolts", &CountOf<CKelStbBolts, &CKelStbMembers::GetBolts>},
    {"KelStbCoords", "KelStbCoord", L"CKelStbCoords", &CountOf<CKelStbCoords, &CKelStbMembers::GetCoords>},
    {"KelStbPanelZones", "KelStbPanelZone", L"CKelStbPanelzs", &CountOf<CKelStbPanelzs, &CKelStbMembers::GetPanelzs>},
    {"KelStbPlatePoses", "KelStbPlatePos", L"CKelStbPlatePoses",
     &CountOf<CKelStbPlatePoses, &CKelStbMembers::GetPlatePoses>},
    {"KelStbDiaRibPlates", "KelStbDiaRibPlate", L"CKelStbPlates", &CountOf<CKelStbPlates, &CKelStbMembers::GetPlates>},
};

// For KelStbBolt and 2 this gives <KelStbBolt id="2"/>. The id alone is enough for a child to
// load, while a child with no attribute fails.
std::string Child(const ListCase& c, int id) { return std::string("<") + c.child + " id=\"" + std::to_string(id) + "\"/>"; }

class ConnectionList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ConnectionList, ReadsChildrenOfEveryListElementAndSkipsTheRest) {
  const ListCase& c = GetParam();
  const std::string open = std::string("<") + c.list + ">", close = std::string("</") + c.list + ">";
  std::string upper = c.child;
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // A child in another case, an unknown child with content of the child's own name inside, a comment, then a
  // second and an empty list element of the same name.
  const std::string members = open + "<" + upper + " id=\"1\"/><KelStbPlate><" + c.child + " id=\"99\"/></KelStbPlate>" +
                              "<!-- note -->" + Child(c, 2) + close + open + Child(c, 3) + close + "<" + c.list + "/>";
  // Declared before the manager that gets its address, so it is destroyed after it.
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", members)));
  // Ids 1 and 2 come from the first element and 3 from the second, so a repeated list element
  // appends instead of replacing. Id 99 sits inside the skipped KelStbPlate and must not be picked
  // up from there.
  EXPECT_EQ(c.count(MembersOf(manager)), 3u);
  // KelStbPlate is no child of any list in the table, not even of KelStbDiaRibPlates, whose child
  // is KelStbDiaRibPlate.
  EXPECT_TRUE(log.Holds(std::wstring(c.className) + L"::Load 未対応の子要素[KelStbPlate]\n"));
  EXPECT_TRUE(log.Holds(L"type=8 value= note \n"));
  EXPECT_TRUE(log.Holds(std::wstring(c.className) + L"::Load 空要素のため終了\n"));
  // Written back as one list element, the children under their own name, in file order.
  const std::string saved = SavedMembers(manager);
  const std::string child = std::string("<") + c.child + " id=\"";
  // The closing quote belongs to the search text, so that id 1 can't match an id such as 10.
  const std::size_t first = saved.find(child + "1\""), second = saved.find(child + "2\""),
                    third = saved.find(child + "3\"");
  EXPECT_NE(first, std::string::npos) << saved;
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_EQ(saved.find(child + "99\""), std::string::npos);
  // The first and the last find agree only if the opening tag occurs once, which shows that the
  // elements read were merged.
  EXPECT_EQ(saved.find(open), saved.rfind(open)) << saved;
  // The child read in capitals was accepted, but its spelling is not kept.
  EXPECT_EQ(saved.find(upper), std::string::npos);
}

// The middle child has no attributes and stops the reading: child 1 is already in the list, child
// 3 is never reached, so one child is left.
TEST_P(ConnectionList, FailingChildFailsTheLoadAndKeepsTheChildrenBefore) {
  const ListCase& c = GetParam();
  CKelStbManager manager;
  const std::string members = std::string("<") + c.list + ">" + Child(c, 1) + "<" + c.child + "/>" + Child(c, 3) +
                              "</" + c.list + ">";
  EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", members)));
  EXPECT_EQ(c.count(MembersOf(manager)), 1u);
}

// An element read without children still creates its list. The search text has a space before the
// slash because the writer puts one there, unlike the input.
TEST_P(ConnectionList, ExistingEmptyListIsWrittenInEveryVersion) {
  const ListCase& c = GetParam();
  for (const char* version : {"1.4", "2.0"}) {
    SCOPED_TRACE(version);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, MemberDocument(version, std::string("<") + c.list + "/>")));
    EXPECT_NE(SavedMembers(manager).find(std::string("<") + c.list + " />"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ConnectionList, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.list); });

// The result of GetBolts is dropped on purpose: asking is enough to create the list, and an
// existing list is saved even when empty. Code that only wants to look must expect this effect on
// the file.
TEST(ConnectionLists, ListNeverAskedForIsNotWritten) {
  CKelStbManager manager;
  MembersOf(manager).GetBolts();
  const std::string saved = SavedMembers(manager);
  EXPECT_NE(saved.find("<KelStbBolts />"), std::string::npos) << saved;
  for (const char* absent : {"KelStbBases", "KelStbJoints", "KelStbPanelZones", "KelStbPlatePoses", "KelStbDiaRibPlates",
                             "KelStbCoords"})
    EXPECT_EQ(saved.find(absent), std::string::npos) << absent;
}

// The lists are read in the reverse of the saved order, with StbColumns last, so the result can't
// come from the order of reading.
TEST(ConnectionLists, MembersWriteTheListsInTheirFixedOrder) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<KelStbCoords/><KelStbDiaRibPlates/><KelStbPlatePoses/>"
                                                      "<KelStbPanelZones/><KelStbJoints/><KelStbBolts/><KelStbBases/>"
                                                      "<StbColumns/>")));
  EXPECT_EQ(SavedMembers(manager),
            "<StbMembers><StbColumns /><KelStbBases /><KelStbBolts /><KelStbJoints /><KelStbPanelZones />"
            "<KelStbPlatePoses /><KelStbDiaRibPlates /><KelStbCoords /></StbMembers>");
}

// Each list gets one child, so the empty dump is not due to missing data. The children of the
// different lists all use id 1, which does not disturb the load.
TEST(ConnectionLists, TextDumpHasNoRowsOfConnectionDetails) {
  CKelStbManager manager;
  std::string lists;
  for (const ListCase& c : kLists) lists += std::string("<") + c.list + ">" + Child(c, 1) + "</" + c.list + ">";
  lists += "<KelStbJoints><KelStbJointSplice id=\"2\"/></KelStbJoints>";
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", lists)));
  EXPECT_EQ(DumpRows([&manager](std::FILE* file) { MembersOf(manager).Dump(file); }), L"");
}

TEST(ConnectionLists, FindersGiveTheFirstOfTheIdOrNull) {
  CKelStbManager manager;
  // Before anything is loaded, both the finder on the manager and the one on the list answer null
  // instead of failing.
  EXPECT_EQ(manager.FindBase(1), nullptr);
  EXPECT_EQ(MembersOf(manager).GetPanelzs()->FindPanelz(1), nullptr);
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<KelStbBases><KelStbBase id=\"5\" thick=\"1\"/>"
                                                      "<KelStbBase id=\"5\" thick=\"2\"/></KelStbBases>"
                                                      "<KelStbPanelZones><KelStbPanelZone id=\"5\" thick=\"3\"/>"
                                                      "<KelStbPanelZone id=\"5\" thick=\"4\"/></KelStbPanelZones>")));
  ASSERT_NE(manager.FindBase(5), nullptr);
  // Two bases share id 5, with thick 1 and 2; the first in file order answers. The panel zones
  // below follow the same rule with 3 and 4.
  EXPECT_EQ(manager.FindBase(5)->GetThick(), 1.0);
  ASSERT_NE(MembersOf(manager).GetPanelzs()->FindPanelz(5), nullptr);
  EXPECT_EQ(MembersOf(manager).GetPanelzs()->FindPanelz(5)->GetThick(), 3.0);
  EXPECT_EQ(manager.FindBase(6), nullptr);
  // INT_MIN is what the add calls pass for an id that is not given, and it finds nothing either.
  EXPECT_EQ(manager.FindBase(INT_MIN), nullptr);
  EXPECT_EQ(MembersOf(manager).GetPanelzs()->FindPanelz(6), nullptr);
}

TEST(ConnectionLists, AddsContinuePastLoadedIdsAndFailWhenNoIdIsLeft) {
  const double size[2] = {100, 100}, pos[3] = {0, 0, 0};
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<KelStbCoords><KelStbCoord id=\"40\"/></KelStbCoords>")));
  // One counter for every list: the ids continue past the loaded one.
  EXPECT_EQ(manager.AddBase(10, size, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN), 41);
  EXPECT_EQ(manager.AddCoord(pos, 0, 0.0), 42);
  EXPECT_EQ(manager.AddBolt(0, 0, 16, 40, 2, L"F10T", pos, pos, pos, 0.1), 43);

  CKelStbManager full;
  // 2147483647 is the largest int, so there is no next id. The adds must report -1 rather than
  // wrap round to a negative id.
  ASSERT_TRUE(LoadText(full, MemberDocument("1.4", "<KelStbBases><KelStbBase id=\"2147483647\"/></KelStbBases>")));
  EXPECT_EQ(full.AddBase(10, size, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN), -1);
  EXPECT_EQ(full.AddCoord(pos, 0, 0.0), -1);
  // A refused add leaves nothing behind: only the loaded base remains, and the coordinates stay
  // empty.
  EXPECT_EQ(MembersOf(full).GetBases()->GetItems().size(), 1u);
  EXPECT_TRUE(MembersOf(full).GetCoords()->GetItems().empty());
}

}  // namespace
