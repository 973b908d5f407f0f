// Tests of the steel beam section: the version's steel written and the other kept, Set by version, the flags
// written only when set, the dump.
#include "sections_steel/KelStbSecBeamS.h"

#include <gtest/gtest.h>

#include "SteelTestSupport.h"

namespace {

// The 1.x entries stand on both sides of the 2.0 figure, so the loader has to take the children in
// mixed order. The odd spelling "TrUe" checks that flags are read without regard to case.
const char* const kBothSteels =
    "<StbSecBeam_S id=\"5\" guid=\"g-5\" name=\"G1\" floor=\"2F\" kind_beam=\"GIRDER\" isCanti=\"false\" isOutIn=\"TrUe\">"
    "<StbSecSteelBeam pos=\"CENTER\" shape=\"H-1\" strength_main=\"SN490B\"/>"
    "<StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape=\"H-2\" strength_main=\"SN400B\"/></StbSecSteelFigureBeam_S>"
    "<StbSecSteelBeam pos=\"END\" shape=\"H-3\" strength_main=\"SN490B\"/>"
    "</StbSecBeam_S>";

TEST(SecBeamS, ReadsBothSteelsInEitherVersionAndWritesTheVersionsOwn) {
  auto manager20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBeamS section20(manager20.get());
  ASSERT_TRUE(LoadElementText(section20, kBothSteels));
  // "center" finds the entry stored as CENTER. The address comparison shows that the lookup
  // returns the section's own object.
  EXPECT_EQ(section20.FindSecSteelBeam(L"center"), section20.GetSecSteelBeams()[0].get());
  EXPECT_EQ(section20.FindSecSteelBeam(L"START"), nullptr);
  EXPECT_EQ(section20.FindSecSteelBeam(nullptr), nullptr);
  // The two entries found above are in memory but missing from this text: a 2.0 section saves the
  // figure in their place, together with the guid and flags in small letters.
  EXPECT_EQ(SavedFlat(section20),
            "<StbSecBeam_S id=\"5\" guid=\"g-5\" name=\"G1\" floor=\"2F\" kind_beam=\"GIRDER\" isCanti=\"false\" "
            "isOutIn=\"true\"><StbSecSteelFigureBeam_S>"
            "<StbSecSteelBeam_S_Straight shape=\"H-2\" strength_main=\"SN400B\" /></StbSecSteelFigureBeam_S>"
            "</StbSecBeam_S>");

  auto manager14 = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBeamS section14(manager14.get());
  ASSERT_TRUE(LoadElementText(section14, kBothSteels));
  // The figure stays in the section although the 1.4 text below omits it, so what is saved can be
  // less than what was loaded.
  ASSERT_NE(section14.GetSecSteelFigure(false), nullptr);
  EXPECT_EQ(SavedFlat(section14),
            "<StbSecBeam_S id=\"5\" name=\"G1\" floor=\"2F\" kind_beam=\"GIRDER\" isCanti=\"FALSE\" isOutIn=\"TRUE\">"
            "<StbSecSteelBeam pos=\"CENTER\" shape=\"H-1\" strength_main=\"SN490B\" />"
            "<StbSecSteelBeam pos=\"END\" shape=\"H-3\" strength_main=\"SN490B\" /></StbSecBeam_S>");
}

TEST(SecBeamS, SetFillsEntriesIn1xAndTheFigureIn20) {
  const std::vector<stStbSecSteelBeam> records{
      {L"START", L"H-1", L"SN490B", L""}, {L"CENTER", L"H-2", L"SN490B", L""}, {L"END", L"H-3", L"SN490B", L""}};
  auto manager14 = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBeamS section14(manager14.get());
  // The three INT_MIN pairs and nulls mean "not given". In 1.x each record becomes an entry of its
  // own and no figure is made.
  ASSERT_TRUE(section14.Set(1, L"G1", &records, nullptr, nullptr, INT_MIN, INT_MIN, 0, INT_MIN, INT_MIN));
  EXPECT_EQ(section14.GetSecSteelBeams().size(), 3u);
  EXPECT_EQ(section14.GetSecSteelFigure(false), nullptr);

  auto manager20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBeamS straight(manager20.get());
  // In 2.0 the number before the joint ids picks the form. With 0 the three records give one
  // Straight; with 1, as for the taper section below, each record gives a Taper, three in all.
  ASSERT_TRUE(straight.Set(1, L"G1", &records, nullptr, nullptr, INT_MIN, INT_MIN, 0, 3, 4));
  EXPECT_TRUE(straight.GetSecSteelBeams().empty());
  ASSERT_NE(straight.GetSecSteelFigure(false), nullptr);
  EXPECT_EQ(straight.GetSecSteelFigure(false)->GetStraights().size(), 1u);
  EXPECT_EQ(straight.GetSecSteelFigure(false)->GetJointIdStart(), 3);
  CKelStbSecBeamS taper(manager20.get());
  ASSERT_TRUE(taper.Set(1, L"G1", &records, nullptr, nullptr, INT_MIN, INT_MIN, 1, INT_MIN, INT_MIN));
  EXPECT_EQ(taper.GetSecSteelFigure(false)->GetTapers().size(), 3u);
  // A null name empties the name; Set adds to the figure already there.
  ASSERT_TRUE(taper.Set(2, nullptr, &records, nullptr, nullptr, INT_MIN, INT_MIN, 0, INT_MIN, INT_MIN));
  EXPECT_EQ(taper.GetName(), L"");
  EXPECT_EQ(taper.GetId(), 2);
  // The second call used form 0. It added one Straight and left the three Tapers, so a figure can
  // hold both forms after repeated calls.
  EXPECT_EQ(taper.GetSecSteelFigure(false)->GetTapers().size(), 3u);
  EXPECT_EQ(taper.GetSecSteelFigure(false)->GetStraights().size(), 1u);
}

TEST(SecBeamS, FlagsAreStoredAndWrittenOnlyWhenGiven) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBeamS canti(manager.get());
  canti.Set(1, L"G1", nullptr, L"2F", L"GIRDER", 1, INT_MIN, 0, INT_MIN, INT_MIN);
  EXPECT_EQ(canti.GetIsCanti(), 1);
  EXPECT_EQ(canti.GetIsOutIn(), 0);
  EXPECT_EQ(SavedFlat(canti), "<StbSecBeam_S id=\"1\" name=\"G1\" floor=\"2F\" kind_beam=\"GIRDER\" isCanti=\"TRUE\" />");
  CKelStbSecBeamS outIn(manager.get());
  outIn.Set(INT_MIN, nullptr, nullptr, nullptr, nullptr, INT_MIN, 1, 0, INT_MIN, INT_MIN);
  // The getter returns 0 for a flag that was not given, the same as for a given false. The saved
  // text does tell them apart, since it leaves the flag out.
  EXPECT_EQ(outIn.GetIsCanti(), 0);
  // The id has no such rule: INT_MIN is written as the plain number -2147483648.
  EXPECT_EQ(SavedFlat(outIn), "<StbSecBeam_S id=\"-2147483648\" name=\"\" isOutIn=\"TRUE\" />");
  // A later Set with unset values keeps what is there.
  outIn.Set(INT_MIN, nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, 0, INT_MIN, INT_MIN);
  EXPECT_EQ(outIn.GetIsOutIn(), 1);
}

TEST(SecBeamS, LoadRefusesNoAttributesAndSkipsUnknownChildren) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBeamS bare(manager.get());
  // The child entry is valid, yet none is kept: a section without attributes is refused before its
  // children are read.
  EXPECT_FALSE(LoadElementText(bare, "<StbSecBeam_S><StbSecSteelBeam pos=\"A\"/></StbSecBeam_S>"));
  EXPECT_TRUE(bare.GetSecSteelBeams().empty());

  CKelStbSecBeamS empty(manager.get());
  // An id that is not a number becomes 0 and does not fail the load.
  ASSERT_TRUE(LoadElementText(empty, "<StbSecBeam_S id=\"x\" color=\"red\"/>"));
  EXPECT_EQ(empty.GetId(), 0);

  CKelStbSecBeamS section(manager.get());
  ASSERT_TRUE(LoadElementText(section,
                              "<StbSecBeam_S id=\"2\"><Other><StbSecBeam_S/></Other>text"
                              "<StbSecSteelBeam pos=\"END\" shape=\"H-3\" strength_main=\"SN490B\"/></StbSecBeam_S>"));
  EXPECT_EQ(section.GetSecSteelBeams().size(), 1u);
  // The log is shared by the three loads above, so this list also shows that the refused one
  // logged nothing. The nested StbSecBeam_S is skipped together with its unknown parent and gets
  // no line.
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"CKelStbSecBeamS::Load 未対応の属性[color]\n",
                                                  L"CKelStbSecBeamS::Load 空要素のため終了\n",
                                                  L"CKelStbSecBeamS::Load 未対応の子要素[Other]\n",
                                                  L"type=3 value=text\n"}));

  // An entry without attributes fails the section and is not kept.
  CKelStbSecBeamS failing(manager.get());
  EXPECT_FALSE(LoadElementText(failing, "<StbSecBeam_S id=\"3\"><StbSecSteelBeam/></StbSecBeam_S>"));
  EXPECT_TRUE(failing.GetSecSteelBeams().empty());
}

TEST(SecBeamS, DumpShowsUnsetFlagsAsTrueThenTheSteel) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBeamS section(manager.get());
  const std::vector<stStbSecSteelBeam> records{{L"ALL", L"H-1", L"SN490B", L""}};
  section.Set(4, L"B1", &records, nullptr, L"BEAM", 0, INT_MIN, 0, INT_MIN, INT_MIN);
  // isCanti was given as 0 and prints FALSE. isOutIn was not given and prints TRUE, although its
  // getter would return 0. The entry's rows come before those of the figure that holds it, and the
  // empty strength_web of the record prints as (省略).
  EXPECT_EQ(DumpRows([&section](std::FILE* file) { section.Dump(file); }),
            L"StbSecBeam_S,id,guid,name,floor,kind_beam,isCanti,isOutIn\n"
            L",4,(省略),B1,(省略),BEAM,FALSE,TRUE\n"
            L"StbSecSteelBeam_S_Straight,pos,pos_name,shape,strength_main,strength_web\n"
            L",ALL,(省略),H-1,SN490B,(省略)\n"
            L"StbSecSteelFigureBeam_S,joint_id_start,joint_id_end\n"
            L",(省略),(省略)\n");
}

}  // namespace
