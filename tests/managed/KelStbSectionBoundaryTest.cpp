// The exports of the section views driven as the assembly drives them: shape handles from the lists and the
// lookup, the shape protocol with short or missing arrays, and figures without an outline.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "KelStbGenerated.h"
#include "managed/KelStbExport.h"
#include "managed/KelStbSectionExport.h"
#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecFigureRect.h"
#include "sections_steel/KelStbSecSteel.h"

namespace {

// Ends the life of the exported text, so each getter result is passed here directly and not kept.
std::u16string Take(char16_t* text) {
  std::u16string copy = text ? std::u16string(text) : std::u16string();
  KelStb_FreeText(text);
  return copy;
}

// Checks on the way that counting and filling agree, so the tests below need to look only at the
// size and the items.
template <class Export>
std::vector<void*> Items(Export list, void* self) {
  const int32_t count = list(self, nullptr, 0);
  std::vector<void*> items(static_cast<size_t>(count));
  EXPECT_EQ(count, list(self, items.data(), count));
  return items;
}

// Each test starts with one channel, C-1, and one pipe, P-1. Later expectations count on exactly
// these two shapes and their sizes.
class SectionBoundary : public ::testing::Test {
protected:
  void SetUp() override {
    m_manager = CKelStbManagerCLI_New();
    ASSERT_NE(nullptr, m_manager);
    void* model = CKelStbRootCLI_GetModel(CKelStbManagerCLI_GetRoot(m_manager));
    m_sections = CKelStbModelCLI_GetSections(model);
    ASSERT_NE(nullptr, m_sections);
    m_steel = CKelStbSectionsCLI_GetSecSteel(m_sections);
    ASSERT_NE(nullptr, m_steel);
    // The cast from void is valid only because the handle is the CKelStbSecSteel object itself and
    // not a wrapper around it.
    auto* steel = static_cast<CKelStbSecSteel*>(m_steel);
    ASSERT_TRUE(steel->AddSecRollC(L"C-1", L"C", 150, 75, 6.5, 10, 10, 5, 1));
    ASSERT_TRUE(steel->AddSecPipe(L"P-1", 318.5, 6.9));
  }
  void TearDown() override { CKelStbManagerCLI_Delete(m_manager); }

  void* m_manager = nullptr;
  void* m_sections = nullptr;
  void* m_steel = nullptr;
};

TEST_F(SectionBoundary, ShapeHandlesFromListsAndLookupAgree) {
  EXPECT_EQ(1, CKelStbSectionsCLI_GetSecSteels(m_sections, nullptr, 0));
  const std::vector<void*> channels = Items(CKelStbSecSteelCLI_GetSecRollC, m_steel);
  ASSERT_EQ(1u, channels.size());
  EXPECT_EQ(75.0, CKelStbSecRollCCLI_GetB(channels[0]));
  EXPECT_EQ(1, CKelStbSecRollCCLI_GetSide(channels[0]));

  // Starts at a value that is no expected result, so a lookup that fails to write the kind is
  // noticed.
  int32_t kind = 99;
  // The name is found regardless of case, and the handle equals the one from the list, so handles
  // of one shape can be compared as pointers.
  EXPECT_EQ(channels[0], CKelStbSecSteelCLI_FindSecSteel(m_steel, u"c-1", &kind));
  EXPECT_EQ(SEC_ROLL_C, kind);
  EXPECT_EQ(SEC_ROLL_C, CKelStbSecAbstractCLI_GetShapeKind(channels[0]));
  EXPECT_EQ(u"C-1", Take(CKelStbSecAbstractCLI_GetName(channels[0])));
  // A failed lookup overwrites the kind with -1, so the SEC_ROLL_C from the call above does not
  // linger.
  EXPECT_EQ(nullptr, CKelStbSecSteelCLI_FindSecSteel(m_steel, u"none", &kind));
  EXPECT_EQ(-1, kind);
  // Both a null name and a null place for the kind are accepted.
  EXPECT_EQ(nullptr, CKelStbSecSteelCLI_FindSecSteel(m_steel, nullptr, nullptr));
}

TEST_F(SectionBoundary, ShapeProtocolNeverReadsOrWritesPastTheArray) {
  void* channel = CKelStbSecSteelCLI_FindSecSteel(m_steel, u"C-1", nullptr);
  // The channel has six dimensions; the seventh element, -1, is a guard that must survive the full
  // read below.
  double dims[7] = {1, 2, 3, 4, 5, 6, -1};

  // Too few values or none: nothing is read, written or changed.
  EXPECT_EQ(0, CKelStbSecAbstractCLI_SetByDims(channel, u"C", dims, 5, 0));
  EXPECT_EQ(0, CKelStbSecAbstractCLI_SetByDims(channel, u"C", nullptr, 6, 0));
  EXPECT_EQ(0, CKelStbSecAbstractCLI_IsSame(channel, u"C", dims, 2, 0));
  // The name comes back even when the array is too short for the sizes, so a returned name does
  // not prove that dims was filled.
  EXPECT_EQ(u"C-1", Take(CKelStbSecAbstractCLI_GetDims(channel, dims, 5, nullptr)));
  EXPECT_EQ(1.0, dims[0]);

  int32_t side = 7;
  EXPECT_EQ(u"C-1", Take(CKelStbSecAbstractCLI_GetDims(channel, dims, 7, &side)));
  EXPECT_EQ((std::vector<double>{150, 75, 6.5, 10, 10, 5, -1}), std::vector<double>(dims, dims + 7));
  EXPECT_EQ(1, side);
  // The type is compared without regard to case, and INT_MIN leaves the side out of the
  // comparison, although the channel's side is 1.
  EXPECT_EQ(1, CKelStbSecAbstractCLI_IsSame(channel, u"c", dims, 6, INT_MIN));

  // A shape without a side leaves the caller's side alone; Set renames by the kind's pattern.
  void* pipe = CKelStbSecSteelCLI_FindSecSteel(m_steel, u"P-1", nullptr);
  const double pipeDims[2] = {406.4, 9.5};
  // A pipe has two sizes and no type, so null is accepted for the type. The new name is built from
  // the sizes, 406.4 and 9.5, and replaces P-1.
  EXPECT_EQ(1, CKelStbSecAbstractCLI_SetByDims(pipe, nullptr, pipeDims, 2, INT_MIN));
  EXPECT_EQ(u"PIPE-406.4x9.5", Take(CKelStbSecAbstractCLI_GetDims(pipe, dims, 2, &side)));
  // Still the 1 written for the channel above, as the pipe has no side to report.
  EXPECT_EQ(1, side);
  // The renamed pipe is the same object: the lookup under the new name returns the old handle.
  EXPECT_EQ(pipe, CKelStbSecSteelCLI_FindSecSteel(m_steel, u"pipe-406.4x9.5", nullptr));
  EXPECT_EQ(406.4, CKelStbSecPipeCLI_GetD(pipe));
}

TEST_F(SectionBoundary, FigureSizesWithAndWithoutOutline) {
  // A figure on the stack, not part of the document, so the section list at the end of this test
  // is still empty. It is destroyed when the test body ends, before TearDown deletes the manager
  // it was given.
  CKelStbSecFigure figure(static_cast<CKelStbManager*>(m_manager), L"StbSecColumn_RC",
                          CKelStbSecFigure::SFT_COLUMN_RC);
  // Filled with 9 to show that a figure without an outline returns 0 and also clears the sizes.
  double sizes[4] = {9, 9, 9, 9};
  EXPECT_EQ(NONE_SF, CKelStbSecFigureCLI_GetKind(&figure));
  EXPECT_EQ(0, CKelStbSecFigureCLI_GetSize(&figure, sizes));
  EXPECT_EQ(0.0, sizes[0]);
  EXPECT_EQ(0, CKelStbSecFigureCLI_GetSize(&figure, nullptr));

  const double widthX = 600, widthY = 700;
  ASSERT_TRUE(figure.SetRect(&widthX, &widthY, nullptr, CKelStbSecFigureRect::SFRT_COLUMN_RC_RECT));
  EXPECT_EQ(SF_RECT, CKelStbSecFigureCLI_GetKind(&figure));
  // The result is the number of sizes the outline has, two for a rectangle, and it stays 2 when no
  // array is passed.
  EXPECT_EQ(2, CKelStbSecFigureCLI_GetSize(&figure, sizes));
  EXPECT_EQ(600.0, sizes[0]);
  EXPECT_EQ(700.0, sizes[1]);
  EXPECT_EQ(2, CKelStbSecFigureCLI_GetSize(&figure, nullptr));

  EXPECT_EQ(0, CKelStbSectionsCLI_GetSecColumnRC_2(m_sections, nullptr, 0));
  EXPECT_EQ(nullptr, CKelStbSectionsCLI_GetSecColumnRC(m_sections, 1));
}

TEST_F(SectionBoundary, FindSecSteelNameReadsOnlyWhatItIsGiven) {
  const double sizes[6] = {150, 75, 6.5, 10, 10, 5};
  // The channel needs six sizes, so five, or none, give an empty name. The next two calls use
  // kinds just below and at the upper limit of the range.
  EXPECT_EQ(u"", Take(CKelStbManagerCLI_FindSecSteelName(m_manager, SEC_ROLL_C, u"C", sizes, 5, 1)));
  EXPECT_EQ(u"", Take(CKelStbManagerCLI_FindSecSteelName(m_manager, SEC_ROLL_C, u"C", nullptr, 6, 1)));
  EXPECT_EQ(u"", Take(CKelStbManagerCLI_FindSecSteelName(m_manager, -1, u"C", sizes, 6, 1)));
  EXPECT_EQ(u"", Take(CKelStbManagerCLI_FindSecSteelName(m_manager, MAX_SEC_STEEL, nullptr, sizes, 6, 1)));
  // None of the refused calls above may have added a shape.
  EXPECT_EQ(1, CKelStbSecSteelCLI_GetSecRollC(m_steel, nullptr, 0));
  EXPECT_EQ(u"C-1", Take(CKelStbManagerCLI_FindSecSteelName(m_manager, SEC_ROLL_C, u"c", sizes, 6, 1)));
  const double pipe[2] = {400, 9};
  // This search is not read-only: no pipe of 400 by 9 exists, so one is added and named after its
  // sizes. The count below rises from 1 to 2, while the channel search before it reused C-1.
  EXPECT_EQ(u"PIPE-400x9", Take(CKelStbManagerCLI_FindSecSteelName(m_manager, SEC_PIPE, nullptr, pipe, 2, 0)));
  EXPECT_EQ(2, CKelStbSecSteelCLI_GetSecPipe(m_steel, nullptr, 0));
}

TEST_F(SectionBoundary, SectionAddsTakePartsAndRecordsByArrays) {
  // Position and shape are parallel arrays; a null shape in the second entry still makes a part,
  // with an empty shape text.
  const char16_t* pos[] = {u"ALL", u"TOP"};
  const char16_t* shape[] = {u"C-1", nullptr};
  // Three values describe one base plate, with the thickness first and the y length last, as the
  // 650.0 below shows.
  const double plate[3] = {40, 600, 650};
  const int32_t column = CKelStbManagerCLI_AddSecColumnS(m_manager, u"SC1", pos, shape, nullptr, nullptr, 2, u"1F",
                                                         u"COLUMN", 1, nullptr, 1, nullptr, u"P", 1, plate, 1,
                                                         nullptr);
  ASSERT_GT(column, 0);
  void* section = CKelStbSectionsCLI_GetSecColumnS(m_sections, column);
  const std::vector<void*> parts = Items(CKelStbSecColumnSCLI_GetSecSteelColumns, section);
  ASSERT_EQ(2u, parts.size());
  EXPECT_EQ(u"", Take(CKelStbSecSteelColumnCLI_GetShape(parts[1])));
  EXPECT_EQ(u"", Take(CKelStbSecSteelColumnCLI_GetStrengthMain(parts[0])));
  void* product = CKelStbSecColumnSCLI_GetSecBaseProduct(section);
  EXPECT_EQ(u"", Take(CKelStbSecBaseProductCLI_GetProductCompany(product)));
  EXPECT_EQ(u"P", Take(CKelStbSecBaseProductCLI_GetProductCode(product)));
  void* bottom = CKelStbSecBaseConventional_SCLI_GetSecBasePlate(CKelStbSecColumnSCLI_GetSecBaseConventional(section, 0));
  EXPECT_EQ(650.0, CKelStbSecBaseConventional_S_PlateCLI_GetLengthY(bottom));
  // No top plate was given, yet its record exists and reads as thickness 0. Index 0 is the bottom,
  // 1 the top.
  void* top = CKelStbSecBaseConventional_SCLI_GetSecBasePlate(CKelStbSecColumnSCLI_GetSecBaseConventional(section, 1));
  EXPECT_EQ(0.0, CKelStbSecBaseConventional_S_PlateCLI_GetThick(top));
  // The nulls and INT_MIN do not prevent a match, although the column was added with 1F and
  // COLUMN. The second search passes 0 and no product code and does not find this column, which
  // has product P.
  EXPECT_EQ(column, CKelStbManagerCLI_FindSecColumnS(m_manager, u"SC1", nullptr, nullptr, INT_MIN, nullptr, 1,
                                                     nullptr, u"P", 1, 1));
  EXPECT_EQ(-1, CKelStbManagerCLI_FindSecColumnS(m_manager, u"SC1", nullptr, nullptr, INT_MIN, nullptr, 0, nullptr,
                                                 nullptr, 1, 1));

  // A beam without parts is valid: all arrays are null and the count is 0.
  const int32_t beam = CKelStbManagerCLI_AddSecBeamS(m_manager, u"G1", nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                                                     nullptr, 1);
  EXPECT_EQ(1, CKelStbSecBeamSCLI_GetIsCanti(CKelStbSectionsCLI_GetSecBeamS(m_sections, beam)));
  EXPECT_EQ(beam, CKelStbManagerCLI_FindSecBeamS(m_manager, u"G1", nullptr, nullptr, 1));
  // The position and shape arrays are reused as strength texts, so the web strength reads ALL. The
  // count of 1 keeps the null second shape from being used.
  const int32_t brace = CKelStbManagerCLI_AddSecBraceS(m_manager, u"V1", pos, shape, shape, pos, 1, nullptr,
                                                       u"VERTICAL");
  void* braceView = CKelStbSectionsCLI_GetSecBraceS(m_sections, brace);
  EXPECT_EQ(u"ALL", Take(CKelStbSecSteelBraceCLI_GetStrengthWeb(CKelStbSecBraceSCLI_FindSecSteelBrace(braceView, u"all"))));
  EXPECT_EQ(nullptr, CKelStbSecBraceSCLI_GetSecBaseConventional(braceView));

  const int32_t rc = CKelStbManagerCLI_AddSecColumnRC(m_manager, u"RC1", nullptr, u"POST", 40, 600, 700);
  ASSERT_GT(rc, 0);
  // The width and depth are turned into a rectangular figure by the add itself; no separate
  // outline call is needed.
  void* figure = CKelStbSecColumnRCCLI_GetSecFigure(CKelStbSectionsCLI_GetSecColumnRC(m_sections, rc));
  EXPECT_EQ(SF_RECT, CKelStbSecFigureCLI_GetKind(figure));
  // The kind matches regardless of case, but the number must agree: 41 does not find the column
  // added with 40.
  EXPECT_EQ(rc, CKelStbManagerCLI_FindSecColumnRC(m_manager, u"RC1", nullptr, u"post", 40));
  EXPECT_EQ(-1, CKelStbManagerCLI_FindSecColumnRC(m_manager, u"RC1", nullptr, u"POST", 41));
}

}  // namespace
