// Tests of the log lines of the steel classes, class by class: the class each unsupported attribute and each
// failed write is logged under (a figure part names its family's abstract class, every variant alike), and
// the two forms of the line for text met among the children (with blanks before "=" in the 2.0 figures).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SteelTestSupport.h"
#include "sections_steel/KelStbSecBeamS.h"
#include "sections_steel/KelStbSecBraceS.h"
#include "sections_steel/KelStbSecColumnS.h"
#include "sections_steel/KelStbSecRollLightC.h"
#include "sections_steel/KelStbSecRollLipC.h"
#include "sections_steel/KelStbSecSteel.h"
#include "sections_steel/KelStbSecSteelBeamSRCParts.h"
#include "sections_steel/KelStbSecSteelBraceSNotSame.h"
#include "sections_steel/KelStbSecSteelBraceSSame.h"
#include "sections_steel/KelStbSecSteelBraceSThreeTypes.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"
#include "sections_steel/KelStbSecSteelColumnCFTAbstract.h"
#include "sections_steel/KelStbSecSteelColumnSNotSame.h"
#include "sections_steel/KelStbSecSteelColumnSRCAbstract.h"
#include "sections_steel/KelStbSecSteelColumnSSame.h"
#include "sections_steel/KelStbSecSteelColumnSThreeTypes.h"
#include "sections_steel/KelStbSecSteelFigureBeamS.h"
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"
#include "sections_steel/KelStbSecSteelFigureBraceS.h"
#include "sections_steel/KelStbSecSteelFigureColumnCFT.h"
#include "sections_steel/KelStbSecSteelFigureColumnS.h"
#include "sections_steel/KelStbSecSteelFigureColumnSRC.h"

namespace {

using Make = std::function<std::unique_ptr<CKelStbElement>(CKelStbManager*)>;

// Binds an element class to the factory signature the tables use. The manager is passed in on each
// call because every case has its own, and the log lines reach the test through it.
template <class E>
Make Of() {
  return [](CKelStbManager* manager) { return std::make_unique<E>(manager); };
}

// The same for the base classes, whose constructors also take the kind of owner. The kind is
// captured by value, so the factory can be called after OfOwned has returned.
template <class E>
Make OfOwned(SecBaseOwnerKind owner) {
  return [owner](CKelStbManager* manager) { return std::make_unique<E>(manager, owner); };
}

// One element to load and the complete log expected from it, in order. The table is checked by
// comparing whole lists, so an additional line fails a case just as a missing one does.
struct LoadCase {
  const char* what;
  Make make;
  std::string xml;  // an unknown attribute zz and the text "t" as content
  std::vector<std::wstring> lines;
};

// The value is the text "t" that the test cases place among the children. In the table below the
// sections, the column base and the SRC column part use the plain form, and the figures use the
// spaced one.
const std::wstring kPlain = L"type=3 value=t\n";
const std::wstring kSpaced = L"type =3 value =t\n";

// Builds the line for the attribute zz. The class name is given by the case because it may be that
// of an abstract base and not of the element being loaded.
std::wstring Unknown(const wchar_t* className) { return std::wstring(className) + L"::Load 未対応の属性[zz]\n"; }

// Puts one attribute the class knows before the unknown zz. The attribute also matters for
// elements such as the column and brace sections, which refuse a tag with no attributes before
// reading any content.
std::string Leaf(const std::string& tag, const std::string& attributes) {
  return "<" + tag + " " + attributes + " zz=\"1\">t</" + tag + ">";
}

// Neither an unknown attribute nor stray text makes Load fail; both only leave a line in the log.
// Attributes are read before content, so the line for zz comes first.
TEST(SteelLogText, UnknownAttributeAndTextAmongTheChildren) {
  // The library case is written by hand without zz and so expects the text line alone. For the S
  // column figure the list is the zz line under CKelStbSecSteelFigureColumnS, then the spaced text
  // line. The S column Same part expects one line, under CKelStbSecSteelColumnSAbstract.
  const LoadCase cases[] = {
      {"library", Of<CKelStbSecSteel>(), "<StbSecSteel>t</StbSecSteel>", {kPlain}},
      {"column section", Of<CKelStbSecColumnS>(), Leaf("StbSecColumn_S", "id=\"1\""),
       {Unknown(L"CKelStbSecColumnS"), kPlain}},
      {"beam section", Of<CKelStbSecBeamS>(), Leaf("StbSecBeam_S", "id=\"1\""),
       {Unknown(L"CKelStbSecBeamS"), kPlain}},
      {"brace section", Of<CKelStbSecBraceS>(), Leaf("StbSecBrace_S", "id=\"1\""),
       {Unknown(L"CKelStbSecBraceS"), kPlain}},
      {"column base", OfOwned<CKelStbSecBaseConventional_S>(SecBaseOwnerKind::Other),
       Leaf("StbSecBaseConventional_S", "height_mortar=\"50\""), {Unknown(L"CKelStbSecBaseConventional_S"), kPlain}},
      {"SRC column part", Of<CKelStbSecSteelColumnSRCAbstract>(), Leaf("StbSecSteelColumn_SRC_Same", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelColumnSRCAbstract"), kPlain}},
      {"S column figure", Of<CKelStbSecSteelFigureColumnS>(), Leaf("StbSecSteelFigureColumn_S", "base_type=\"X\""),
       {Unknown(L"CKelStbSecSteelFigureColumnS"), kSpaced}},
      {"S brace figure", Of<CKelStbSecSteelFigureBraceS>(), Leaf("StbSecSteelFigureBrace_S", "joint_id_end=\"2\""),
       {Unknown(L"CKelStbSecSteelFigureBraceS"), kSpaced}},
      {"S beam figure", Of<CKelStbSecSteelFigureBeamS>(), Leaf("StbSecSteelFigureBeam_S", "joint_id_end=\"2\""),
       {Unknown(L"CKelStbSecSteelFigureBeamS"), kSpaced}},
      {"SRC beam figure", Of<CKelStbSecSteelFigureBeamSRC>(), Leaf("StbSecSteelFigureBeam_SRC", "level=\"2\""),
       {Unknown(L"CKelStbSecSteelFigureBeamSRC"), kSpaced}},
      {"CFT column figure", Of<CKelStbSecSteelFigureColumnCFT>(),
       Leaf("StbSecSteelFigureColumn_CFT", "base_type=\"X\""), {Unknown(L"CKelStbSecSteelFigureColumnCFT"), kSpaced}},
      {"SRC column figure", Of<CKelStbSecSteelFigureColumnSRC>(),
       Leaf("StbSecSteelFigureColumn_SRC", "base_type=\"X\""), {Unknown(L"CKelStbSecSteelFigureColumnSRC"), kSpaced}},
      // Leaves skip their content without a line of their own.
      {"column entry", Of<CKelStbSecSteelColumn>(), Leaf("StbSecSteelColumn", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelColumn")}},
      {"CFT entry", Of<CKelStbSecSteelColumnCFT>(), Leaf("StbSecSteelColumn_CFT", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelColumnCFT")}},
      {"S column Same part", Of<CKelStbSecSteelColumnSSame>(), Leaf("StbSecSteelColumn_S_Same", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelColumnSAbstract")}},
      {"S column NotSame part", Of<CKelStbSecSteelColumnSNotSame>(), Leaf("StbSecSteelColumn_S_NotSame", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelColumnSAbstract")}},
      {"S column ThreeTypes part", Of<CKelStbSecSteelColumnSThreeTypes>(),
       Leaf("StbSecSteelColumn_S_ThreeTypes", "pos=\"A\""), {Unknown(L"CKelStbSecSteelColumnSAbstract")}},
      {"S brace Same part", Of<CKelStbSecSteelBraceSSame>(), Leaf("StbSecSteelBrace_S_Same", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelBraceSAbstract")}},
      {"S brace NotSame part", Of<CKelStbSecSteelBraceSNotSame>(), Leaf("StbSecSteelBrace_S_NotSame", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelBraceSAbstract")}},
      {"S brace ThreeTypes part", Of<CKelStbSecSteelBraceSThreeTypes>(),
       Leaf("StbSecSteelBrace_S_ThreeTypes", "pos=\"A\""), {Unknown(L"CKelStbSecSteelBraceSAbstract")}},
      {"S beam Haunch part", Of<CKelStbSecSteelBeamSHaunch>(), Leaf("StbSecSteelBeam_S_Haunch", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelBeamSAbstract")}},
      {"SRC beam Straight part", Of<CKelStbSecSteelBeamSRCStraight>(),
       Leaf("StbSecSteelBeam_SRC_Straight", "pos=\"A\""), {Unknown(L"CKelStbSecSteelBeamSAbstract")}},
      {"CFT NotSame part", Of<CKelStbSecSteelColumnCFTNotSame>(), Leaf("StbSecSteelColumn_CFT_NotSame", "pos=\"A\""),
       {Unknown(L"CKelStbSecSteelColumnCFTAbstract")}},
      {"base product", OfOwned<CKelStbSecBaseProduct>(SecBaseOwnerKind::ColumnS),
       Leaf("StbSecBaseProduct", "product_code=\"P\""), {Unknown(L"CKelStbSecBaseProduct")}},
      {"base plate", OfOwned<CKelStbSecBaseConventional_S_Plate>(SecBaseOwnerKind::ColumnS),
       Leaf("StbSecBaseConventional_S_Plate", "t=\"1\""), {Unknown(L"CKelStbSecBaseConventional_S_Plate")}},
      {"anchor bolts", OfOwned<CKelStbSecBaseConventional_S_AnchorBolt>(SecBaseOwnerKind::ColumnS),
       Leaf("StbSecBaseConventional_S_AnchorBolt", "N_X=\"1\""), {Unknown(L"CKelStbSecBaseConventional_S_AnchorBolt")}},
      {"lipped channel", Of<CKelStbSecRollLipC>(), Leaf("StbSecRoll-LipC", "name=\"L\""),
       {Unknown(L"CKelStbSecRollLipC")}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Log, manager and element are declared in this order so that they are destroyed in reverse:
    // the element goes before its manager, and the manager before the log it was given. A new log
    // for each case also keeps the lines apart.
    RecordingLog log;
    auto manager = MakeVersionManager(STB_VERSION_20, &log);
    std::unique_ptr<CKelStbElement> element = c.make(manager.get());
    EXPECT_TRUE(LoadElementText(*element, c.xml));
    // Comparing the full list also proves silence: a leaf that logged the text "t" would add a
    // second line and fail.
    EXPECT_EQ(log.lines, c.lines);
  }
}

// One element prepared so that a single attribute cannot be written, with the one line expected in
// the log.
struct SaveCase {
  const char* what;
  // Makes the element with a text that the writer refuses in the attribute named in the line.
  std::function<std::unique_ptr<CKelStbElement>(CKelStbManager*)> make;
  std::wstring line;
  // A case sets this only when the element is written in another version. The column section's
  // entries need 1.4, because in 2.0 the section would leave them out and nothing would fail.
  int version = STB_VERSION_20;
};

// Builds the line for a failed attribute. The name is the one used in the XML, which can differ
// from the field of the record: the bolt record's strength is reported as strength_bolt.
std::wstring Failed(const wchar_t* className, const wchar_t* attribute) {
  return std::wstring(className) + L"::Save 属性[" + attribute + L"]の書き込みに失敗\n";
}

// The caller names the part class and the record type is deduced from the argument. The record is
// captured by value and so outlives the temporary in the table. Set runs when the factory is
// called, once the manager exists.
template <class P, class R>
Make Filled(R record) {
  return [record](CKelStbManager* manager) {
    auto part = std::make_unique<P>(manager);
    part->Set(record);
    return part;
  };
}

// The control character U+0001 is not allowed in XML 1.0, even as a character reference, so the
// writer rejects the attribute. Set and the constructors take it like other text, and the failure
// comes only on saving.
const wchar_t* const kBad = L"\x01";

// A failed attribute makes the save fail and is logged where it happened. The failure is passed up
// without the outer elements adding lines of their own.
TEST(SteelLogText, FailedWriteIsLoggedOnceUnderTheWritingClass) {
  // Each case puts kBad in one field and keeps the others harmless, so the expected attribute is
  // the only one that can fail. The same CFT record with a bad third field fails as strength_main
  // in the 1.x entry but as strength in the 2.0 part.
  const SaveCase cases[] = {
      {"column entry", Filled<CKelStbSecSteelColumn>(stStbSecSteelColumn{kBad, L"s", L"m", L""}),
       Failed(L"CKelStbSecSteelColumn", L"pos")},
      {"CFT entry", Filled<CKelStbSecSteelColumnCFT>(stStbSecSteelColumnCFT{L"", L"s", kBad}),
       Failed(L"CKelStbSecSteelColumnCFT", L"strength_main")},
      {"S column NotSame part", Filled<CKelStbSecSteelColumnSNotSame>(stStbSecSteelColumn{kBad, L"s", L"m", L""}),
       Failed(L"CKelStbSecSteelColumnSAbstract", L"pos")},
      {"S brace ThreeTypes part", Filled<CKelStbSecSteelBraceSThreeTypes>(stStbSecSteelBrace{L"", L"s", L"m", kBad}),
       Failed(L"CKelStbSecSteelBraceSAbstract", L"strength_web")},
      {"S beam Joint part", Filled<CKelStbSecSteelBeamSJoint>(stStbSecSteelBeam{L"", kBad, L"m", L""}),
       Failed(L"CKelStbSecSteelBeamSAbstract", L"shape")},
      {"SRC beam FiveTypes part", Filled<CKelStbSecSteelBeamSRCFiveTypes>(stStbSecSteelBeam{L"", L"s", kBad, L""}),
       Failed(L"CKelStbSecSteelBeamSAbstract", L"strength_main")},
      {"CFT ThreeTypes part", Filled<CKelStbSecSteelColumnCFTThreeTypes>(stStbSecSteelColumnCFT{L"", L"s", kBad}),
       Failed(L"CKelStbSecSteelColumnCFTAbstract", L"strength")},
      {"S column figure",
       [](CKelStbManager* manager) {
         auto figure = std::make_unique<CKelStbSecSteelFigureColumnS>(manager);
         // The span is empty and both joint ids are unset, which leaves base_type as the figure's
         // only content. The failure is thus the figure's own and not that of a part.
         figure->Set(std::span<const stStbSecSteelColumn>(), INT_MIN, INT_MIN, kBad);
         return figure;
       },
       Failed(L"CKelStbSecSteelFigureColumnS", L"base_type")},
      {"column section, a failed entry logs alone",
       [](CKelStbManager* manager) {
         auto section = std::make_unique<CKelStbSecColumnS>(manager);
         // The entry is added directly, without Set, and its main strength is the bad field. The
         // section's own attributes are not involved, so the single line must name the entry class
         // and not the section.
         section->AddSecSteelColumn({L"", L"s", kBad, L""});
         return section;
       },
       Failed(L"CKelStbSecSteelColumn", L"strength_main"), STB_VERSION_14},
      {"brace section",
       [](CKelStbManager* manager) {
         auto section = std::make_unique<CKelStbSecBraceS>(manager);
         // The fourth argument is the floor. Records, kind and plate are null and the joint ids
         // unset, so the section has no child that could fail first and the line names the section
         // itself.
         section->Set(1, L"B", nullptr, kBad, nullptr, INT_MIN, INT_MIN, nullptr);
         return section;
       },
       Failed(L"CKelStbSecBraceS", L"floor")},
      {"base product",
       [](CKelStbManager* manager) {
         auto product = std::make_unique<CKelStbSecBaseProduct>(manager, SecBaseOwnerKind::ColumnS);
         const stStbSecBaseProduct record{L"M", kBad};
         // The company M is acceptable and only the code is refused, so the line must name
         // product_code. The height of 50.0 is passed separately, since it is not part of the
         // record.
         product->Set(&record, 50.0);
         return product;
       },
       Failed(L"CKelStbSecBaseProduct", L"product_code")},
      {"anchor bolts",
       [](CKelStbManager* manager) {
         auto bolts = std::make_unique<CKelStbSecBaseConventional_S_AnchorBolt>(manager, SecBaseOwnerKind::Other);
         stStbSecBaseConventionalBolt record;
         // The other fields keep their defaults, which the writer accepts. Only the strength can
         // fail, and it is logged under its XML name strength_bolt.
         record.strength = kBad;
         bolts->Set(record);
         return bolts;
       },
       Failed(L"CKelStbSecBaseConventional_S_AnchorBolt", L"strength_bolt")},
      {"rib plates",
       [](CKelStbManager* manager) {
         auto ribs = std::make_unique<CKelStbSecBaseConventional_S_RibPlate>(manager, SecBaseOwnerKind::Other);
         stStbSecBaseConventionalRib record;
         // Here the attribute has the same name as the field, unlike the strength of the anchor
         // bolts.
         record.strength = kBad;
         ribs->Set(record);
         return ribs;
       },
       Failed(L"CKelStbSecBaseConventional_S_RibPlate", L"strength")},
      {"light channel",
       [](CKelStbManager* manager) {
         auto shape = std::make_unique<CKelStbSecRollLightC>(manager);
         // The second text is the type of the shape. The name L before it is valid and the
         // remaining arguments are numbers, so only the type can be refused.
         shape->Set(L"L", kBad, 1, 2, 3, 4, 5, 0);
         return shape;
       },
       Failed(L"CKelStbSecRollLightC", L"type")},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingLog log;
    auto manager = MakeVersionManager(c.version, &log);
    std::unique_ptr<CKelStbElement> element = c.make(manager.get());
    // SaveElementText returns this marker in place of XML when the save fails. The check shows
    // that the refused attribute is not merely skipped.
    EXPECT_EQ(SaveElementText(*element), "<failed>");
    // The list must hold exactly one line. If an enclosing element or a base class logged the same
    // failure again, the sizes would differ.
    EXPECT_EQ(log.lines, std::vector<std::wstring>{c.line});
  }
}

}  // namespace
