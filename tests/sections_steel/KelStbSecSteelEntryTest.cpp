// Tests of the 1.x steel entries: what is written always and only when set, names read ignoring case,
// content skipped, the dump of an unset web grade.
#include <gtest/gtest.h>

#include "SteelTestSupport.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBrace.h"
#include "sections_steel/KelStbSecSteelColumn.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"

namespace {

// Carries no state. It only lets the typed tests run once for each entry class, which therefore
// must all offer ElementName and the getters used below.
template <class E>
class SteelEntry : public ::testing::Test {};

using EntryTypes = ::testing::Types<CKelStbSecSteelColumn, CKelStbSecSteelBeam, CKelStbSecSteelBrace>;
TYPED_TEST_SUITE(SteelEntry, EntryTypes);

// Narrows the name one character at a time, which is enough for plain ASCII element names. The
// tests need it because ElementName is wide while the XML text is not.
std::string Tag(const wchar_t* name) { return std::string(name, name + std::wcslen(name)); }

TYPED_TEST(SteelEntry, ReadsAnyCaseAndWritesBackWithoutAnEmptyWebGrade) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  TypeParam entry(manager.get());
  const std::string tag = Tag(TypeParam::ElementName);
  ASSERT_TRUE(LoadElementText(entry, "<" + tag + " POS=\"\" Shape=\"H-400x200x8x13x16\" strength_MAIN=\"SN490B\" "
                                       "color=\"red\"><x a=\"1\"/>text</" + tag + ">"));
  EXPECT_EQ(entry.GetShape(), L"H-400x200x8x13x16");
  EXPECT_EQ(entry.GetStrengthMain(), L"SN490B");
  // The names come back in their fixed lower case spelling. An empty pos is still written, whereas
  // the web grade, which was not given, is left out.
  EXPECT_EQ(SavedFlat(entry), "<" + tag + " pos=\"\" shape=\"H-400x200x8x13x16\" strength_main=\"SN490B\" />");
  // Only the unknown attribute is logged: the content is skipped silently.
  ASSERT_EQ(log.lines.size(), 1u);
  // The log uses the class name, which for these three classes is CKel followed by the element
  // name.
  EXPECT_EQ(log.lines[0], std::wstring(L"CKel") + TypeParam::ElementName + L"::Load 未対応の属性[color]\n");
}

TYPED_TEST(SteelEntry, WithoutAttributesFailsToLoad) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  TypeParam entry(manager.get());
  const std::string tag = Tag(TypeParam::ElementName);
  EXPECT_FALSE(LoadElementText(entry, "<" + tag + "/>"));
  // A child element does not count as an attribute, even when it is named like one.
  EXPECT_FALSE(LoadElementText(entry, "<" + tag + "><pos/></" + tag + ">"));
}

TEST(SteelEntry, RecordWithoutWebGradeWritesNoneAndDumpsItUnset) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelBeam beam(manager.get());
  // Sets a web grade first, so that the next call has something to clear: its empty grade must
  // replace SN490 and not leave it standing.
  beam.Set({L"START", L"H-1", L"SN400", L"SN490"});
  ASSERT_TRUE(beam.Set({L"END", L"H-2", L"SN400", L""}));
  EXPECT_EQ(beam.GetPos(), L"END");
  EXPECT_EQ(beam.GetStrengthWeb(), L"");
  EXPECT_EQ(SavedFlat(beam), "<StbSecSteelBeam pos=\"END\" shape=\"H-2\" strength_main=\"SN400\" />");
  // The dump shows the marker for an omitted value where Save leaves the attribute out.
  EXPECT_EQ(DumpRows([&beam](std::FILE* file) { beam.Dump(file); }),
            L"StbSecSteelBeam,pos,shape,strength_main,strength_web\n,END,H-2,SN400,(省略)\n");
}

TEST(SteelEntry, CftEntryHasNoWebGrade) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelColumnCFT entry(manager.get());
  ASSERT_TRUE(LoadElementText(entry, "<StbSecSteelColumn_CFT pos=\"ALL\" shape=\"P-1\" strength_main=\"STK400\" "
                                     "strength_web=\"SN400\"/>"));
  // This entry does not know the web grade, so the attribute is logged like any other unknown one
  // and the load still succeeds.
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelColumnCFT::Load 未対応の属性[strength_web]\n"));
  EXPECT_EQ(SavedFlat(entry), "<StbSecSteelColumn_CFT pos=\"ALL\" shape=\"P-1\" strength_main=\"STK400\" />");
  // The record has three texts here, and they are written even when empty.
  entry.Set({L"", L"", L""});
  EXPECT_EQ(SavedFlat(entry), "<StbSecSteelColumn_CFT pos=\"\" shape=\"\" strength_main=\"\" />");
  // Empty texts give empty columns here, without the marker that an unset web grade gets in the
  // beam entry.
  EXPECT_EQ(DumpRows([&entry](std::FILE* file) { entry.Dump(file); }),
            L"StbSecSteelColumn_CFT,pos,shape,strength_main\n,,,\n");
}

}  // namespace
