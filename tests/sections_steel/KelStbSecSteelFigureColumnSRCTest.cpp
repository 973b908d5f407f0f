// Tests of the SRC column steel figure: variants with and without pos, shape children by arrangement, the
// box's single grade, replaced children and the dump of the shape child.
#include "sections_steel/KelStbSecSteelFigureColumnSRC.h"

#include <gtest/gtest.h>

#include "sections_steel/SteelTestSupport.h"

namespace {

// Wraps part elements in the SRC column figure's tag, for use both as input and as expected
// output. The tests below follow three levels: the figure, its parts by variant, and the one shape
// child a part may hold, whose tag joins the variant with the shape. The variant decides whether
// pos counts and which shape tags are known. Parts stay in one list in document order, and the
// part's shape data is written under the tag of the shape loaded last.
std::string Figure(const std::string& parts) {
  return "<StbSecSteelFigureColumn_SRC>" + parts + "</StbSecSteelFigureColumn_SRC>";
}

TEST(SecSteelFigureColumnSRC, VariantAttributesAndPos) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureColumnSRC figure(manager.get());
  // A NotSame part without attributes fails the figure and is not kept, while an empty Same part,
  // loaded below, is accepted.
  EXPECT_FALSE(LoadElementText(figure, Figure("<StbSecSteelColumn_SRC_NotSame/>")));
  EXPECT_TRUE(figure.GetParts().empty());

  // A second manager carries the log, so the lines compared below come from the second figure
  // alone.
  RecordingLog log;
  auto logged = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureColumnSRC again(logged.get());
  // A Same part drops its pos without a word; a NotSame part keeps it, also without a shape child.
  ASSERT_TRUE(LoadElementText(again, Figure("<StbSecSteelColumn_SRC_Same/>"
                                            "<StbSecSteelColumn_SRC_Same pos=\"ALL\" note=\"n\"/>"
                                            "<StbSecSteelColumn_SRC_NotSame pos=\"TOP\"/>")));
  // Three parts give three empty-element lines, and note is reported before the second of them.
  // The pos="ALL" on the Same part leaves no line, so its loss shows only in the saved text.
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{
                           L"CKelStbSecSteelColumnSRCAbstract::Load 空要素のため終了\n",
                           L"CKelStbSecSteelColumnSRCAbstract::Load 未対応の属性[note]\n",
                           L"CKelStbSecSteelColumnSRCAbstract::Load 空要素のため終了\n",
                           L"CKelStbSecSteelColumnSRCAbstract::Load 空要素のため終了\n"}));
  EXPECT_EQ(SavedFlat(again), Figure("<StbSecSteelColumn_SRC_Same /><StbSecSteelColumn_SRC_Same />"
                                     "<StbSecSteelColumn_SRC_NotSame pos=\"TOP\" />"));
}

TEST(SecSteelFigureColumnSRC, ShapeChildrenSaveUnderTheirOwnNames) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureColumnSRC figure(manager.get());
  // The parts come as NotSame, ThreeTypes, Same and are saved in that order; they are not grouped
  // by variant as the CFT figure's parts are.
  ASSERT_TRUE(LoadElementText(
      figure,
      "<StbSecSteelFigureColumn_SRC base_type=\"EMBEDDED\" joint_id_top=\"3\" length_embedded=\"900\">"
      "<StbSecSteelColumn_SRC_NotSame pos=\"BOTTOM\">"
      "<StbSecColumn_SRC_NotSameShapeH direction_type=\"X\" shape=\"H-400x200\" strength_main=\"SN490B\" "
      "strength_web=\"SN400B\" offset_X=\"1\" offset_Y=\"2\"/></StbSecSteelColumn_SRC_NotSame>"
      "<StbSecSteelColumn_SRC_ThreeTypes pos=\"TOP\">"
      "<StbSecColumn_SRC_ThreeTypesShapeCross shape_X=\"HX\" shape_Y=\"HY\" offset_XX=\"12.5\"/>"
      "</StbSecSteelColumn_SRC_ThreeTypes>"
      "<StbSecSteelColumn_SRC_Same>"
      "<StbSecColumn_SRC_SameShapeBox shape=\"B1\" strength=\"BCR295\" direction_type=\"X\"/>"
      "</StbSecSteelColumn_SRC_Same>"
      "</StbSecSteelFigureColumn_SRC>"));
  // Once a part has a shape child, grades and offsets that the input lacks are written out, as
  // empty text and 0.000000. The cross gives only offset_XX, yet all four offsets are saved. The
  // figure's own unset attributes, here joint_id_bottom, are left out instead.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureColumn_SRC base_type=\"EMBEDDED\" joint_id_top=\"3\" length_embedded=\"900.000000\">"
            "<StbSecSteelColumn_SRC_NotSame pos=\"BOTTOM\">"
            "<StbSecColumn_SRC_NotSameShapeH direction_type=\"X\" shape=\"H-400x200\" strength_main=\"SN490B\" "
            "strength_web=\"SN400B\" offset_X=\"1.000000\" offset_Y=\"2.000000\" /></StbSecSteelColumn_SRC_NotSame>"
            "<StbSecSteelColumn_SRC_ThreeTypes pos=\"TOP\">"
            "<StbSecColumn_SRC_ThreeTypesShapeCross shape_X=\"HX\" shape_Y=\"HY\" strength_main_X=\"\" "
            "strength_web_X=\"\" strength_main_Y=\"\" strength_web_Y=\"\" offset_XX=\"12.500000\" "
            "offset_XY=\"0.000000\" offset_YX=\"0.000000\" offset_YY=\"0.000000\" />"
            "</StbSecSteelColumn_SRC_ThreeTypes>"
            "<StbSecSteelColumn_SRC_Same>"
            "<StbSecColumn_SRC_SameShapeBox shape=\"B1\" encase_type=\"\" strength=\"BCR295\" offset_X=\"0.000000\" "
            "offset_Y=\"0.000000\" /></StbSecSteelColumn_SRC_Same>"
            "</StbSecSteelFigureColumn_SRC>");
  // The box's one grade is both grades of its shape; an H attribute on a box is not its own.
  const CKelStbSecSteelColumnSRCAbstract& box = *figure.GetParts()[2];
  // The box has a single strength attribute, but the web grade getter answers BCR295 too, so code
  // that reads both grades needs no special case for boxes.
  EXPECT_EQ(box.GetStrengthWebA(), L"BCR295");
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelColumnSRCAbstract::LoadChild 未対応の属性[direction_type]\n"));
}

TEST(SecSteelFigureColumnSRC, LaterShapeChildReplacesAndBadChildFails) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  // The part is loaded on its own here, without a figure, so its shape state can be read directly.
  CKelStbSecSteelColumnSRCAbstract part(manager.get());
  // The first child of a T variant name of another variant is unknown here; the pipe replaces the T.
  ASSERT_TRUE(LoadElementText(part, "<StbSecSteelColumn_SRC_Same>"
                                    "<StbSecColumn_SRC_NotSameShapeH shape=\"X\"/>"
                                    "<StbSecColumn_SRC_SameShapeT shape_H=\"H1\" shape_T=\"T1\" offset_T=\"4\"/>"
                                    "<StbSecColumn_SRC_SameShapePipe shape=\"P1\" strength=\"STK400\"/>"
                                    "</StbSecSteelColumn_SRC_Same>"));
  // The H child carries the NotSame name inside a Same part. It is logged and skipped, and the
  // load goes on.
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelColumnSRCAbstract::Load 未対応の子要素[StbSecColumn_SRC_NotSameShapeH]\n"));
  // The T is read first and the pipe after it, so the arrangement is the pipe's.
  EXPECT_EQ(part.GetArrangement(), 2);
  // Nothing of the T may survive the replacement: its second shape T1 and its offset 4 are gone,
  // otherwise they would be mixed into the pipe's data.
  EXPECT_EQ(part.GetShapeB(), L"");
  EXPECT_EQ(part.GetOffsetB2(), 0.0);
  EXPECT_EQ(SavedFlat(part), "<StbSecSteelColumn_SRC_Same><StbSecColumn_SRC_SameShapePipe shape=\"P1\" "
                             "encase_type=\"\" strength=\"STK400\" offset_X=\"0.000000\" offset_Y=\"0.000000\" />"
                             "</StbSecSteelColumn_SRC_Same>");
  // A Same part may be empty, but a shape child it does contain must have attributes, or the part
  // fails.
  EXPECT_FALSE(LoadElementText(part, "<StbSecSteelColumn_SRC_Same><StbSecColumn_SRC_SameShapeH/>"
                                     "</StbSecSteelColumn_SRC_Same>"));
}

TEST(SecSteelFigureColumnSRC, UnsetFigureSavesEmptyAndDumpsOwnRowsFirst) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureColumnSRC figure(manager.get());
  EXPECT_EQ(SavedFlat(figure), "<StbSecSteelFigureColumn_SRC />");
  ASSERT_TRUE(LoadElementText(figure, Figure("<StbSecSteelColumn_SRC_Same/>"
                                             "<StbSecSteelColumn_SRC_NotSame pos=\"TOP\">"
                                             "<StbSecColumn_SRC_NotSameShapeT shape_H=\"H1\"/>"
                                             "</StbSecSteelColumn_SRC_NotSame>")));
  // The figure's rows come first here, the reverse of the CFT figure. The Same part has no shape
  // and adds no row; the NotSame part shows only its shape's row, without its pos TOP. Offsets are
  // printed as 0.0 even when not given, while unset texts are shown as omitted.
  EXPECT_EQ(DumpRows([&](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelFigureColumn_SRC,base_type,joint_id_top,joint_id_bottom,length_embedded\n"
            L",(省略),(省略),(省略),(省略)\n"
            L"StbSecColumn_SRC_NotSameShapeT,direction_type,shape_H,shape_T,strength_main_H,strength_web_H,"
            L"strength_main_T,strength_web_T,offset_HX,offset_HY,offset_T\n"
            L",(省略),H1,(省略),(省略),(省略),(省略),(省略),0.0,0.0,0.0\n");
}

}  // namespace
