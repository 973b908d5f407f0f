// Writing KBR files: exact bytes, round trips and the result codes of refused writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "geometry/KelGePoint3dArray.h"
#include "platform/ByteSink.h"
#include "solids/KbrBytes.h"
#include "solids/KelBrepFace.h"
#include "solids/KelBrepFileError.h"
#include "solids/KelBrepKeyPlan.h"
#include "solids/KelBrepLoop.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

// Corners are listed once around the loop; no list in these tests repeats its first corner at the
// end.
CKelGePoint3dArray Points(const std::vector<CKelGePoint3d>& corners)
{
  CKelGePoint3dArray points;
  for (const CKelGePoint3d& p : corners)
    points.Add(p, 0.0001, true);
  return points;
}

// A solid with every attribute set, a box as its outer shell, one inner shell with a hole loop, and three key
// plans (a level, an X grid with an 11-byte name, a line grid whose 12-byte name is too long for the file).
void FillManager(CKelBrepManager& manager)
{
  // Nothing here deletes what it creates: each object is handed to its parent, which has to own it
  // from then on. The constructors also take the parent, which links a face through its shell to
  // the solid.
  auto* solid = new CKelBrepSolid(&manager, 9);
  manager.AddSolid(solid);
  T_SolidProductInfo& info = solid->GetProductInfo();
  info.m_nBuino = 1;
  info.m_nBuhinno = 2;
  info.m_nSpCode = 3;
  info.m_nSeihinGrp = 4;
  info.m_nKai = 5;
  info.m_nSyuzai = 6;
  info.m_dWeight = 123.25;
  info.m_sSeihinGrp = L"グループ";
  info.m_sListName = L"リスト";
  info.m_sSizeStr = L"H-400x200x8x13";
  // The circled one exists in code page 932 but not in plain Shift JIS, so a conversion through
  // the latter would break the round trip.
  info.m_sAiban = L"柱①";
  info.m_sKoku = L"K";
  info.m_sSeihin = L"梁";
  info.m_sKikaku = L"SN490B";
  info.m_sMark = L"C1";

  auto* outer = new CKelBrepShell(solid);
  solid->SetOuter(outer);
  // Three different edge lengths, so swapped axes cannot go unnoticed.
  const double a = 100, b = 200, c = 300;
  // The corners of each face run counter-clockwise seen from outside, so the normals point
  // outward. The bottom goes along y first and then along x, and y cross x is -z.
  const std::vector<std::vector<CKelGePoint3d>> box = {
      {{0, 0, 0}, {0, b, 0}, {a, b, 0}, {a, 0, 0}}, {{0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}},
      {{0, 0, 0}, {a, 0, 0}, {a, 0, c}, {0, 0, c}}, {{0, b, 0}, {0, b, c}, {a, b, c}, {a, b, 0}},
      {{0, 0, 0}, {0, 0, c}, {0, b, c}, {0, b, 0}}, {{a, 0, 0}, {a, b, 0}, {a, b, c}, {a, 0, c}}};
  for (const auto& corners : box) {
    auto* face = new CKelBrepFace(outer);
    outer->AddFace(face);
    // AddLoop also enters the corners in the solid's vertex list, which is why no vertices are
    // added by hand.
    face->AddLoop(Points(corners), false);
  }
  auto* inner = new CKelBrepShell(solid);
  solid->AddInner(inner);
  auto* face = new CKelBrepFace(inner);
  inner->AddFace(face);
  // The face's only loop is a hole, so the flag has to be written as it stands and not worked out
  // from the loop's place in the face.
  face->AddLoop(Points({{10, 10, 0}, {20, 10, 0}, {20, 20, 0}}), true);

  auto* level = new CKelBrepKeyPlan(&manager);
  level->Set(CKelBrepKeyPlan::TYPE_LEVEL, L"1FL", 3000.0);
  manager.AddKeyPlan(level);
  auto* xGrid = new CKelBrepKeyPlan(&manager);
  xGrid->Set(CKelBrepKeyPlan::TYPE_X_GRID, L"ABCDEFGHIJK", 6000.0);
  manager.AddKeyPlan(xGrid);
  auto* line = new CKelBrepKeyPlan(&manager);
  // Six characters of two bytes each in code page 932 make the 12 bytes. The limit counts bytes,
  // not characters.
  line->Set(CKelBrepKeyPlan::TYPE_LINE_GRID, L"通り芯の線分", CKelGePoint3d(0, 0, 0), CKelGePoint3d(10, 10, 0));
  manager.AddKeyPlan(line);
}

// Vertex objects of two managers never share addresses, so each loop vertex is turned into its
// position in its own solid and the positions are compared. Coordinates are left to the caller,
// which has to compare the vertex lists as well. A failed ASSERT leaves only this function, and
// the calling test goes on.
void ExpectSameShell(const CKelBrepShell* expected, const CKelBrepShell* actual)
{
  ASSERT_NE(nullptr, actual);
  ASSERT_EQ(expected->GetFaceCount(), actual->GetFaceCount());
  const CKelBrepSolid* expectedSolid = expected->GetSolid();
  const CKelBrepSolid* actualSolid = actual->GetSolid();
  for (int f = 0; f < expected->GetFaceCount(); ++f) {
    const CKelBrepFace* e = expected->GetFace(f);
    const CKelBrepFace* a = actual->GetFace(f);
    ASSERT_EQ(e->GetLoopCount(), a->GetLoopCount());
    for (int l = 0; l < e->GetLoopCount(); ++l) {
      ASSERT_EQ(e->GetLoop(l)->GetVertexCount(), a->GetLoop(l)->GetVertexCount());
      EXPECT_EQ(e->GetLoop(l)->GetInner(), a->GetLoop(l)->GetInner());
      for (int v = 0; v < e->GetLoop(l)->GetVertexCount(); ++v)
        EXPECT_EQ(expectedSolid->GetVertexIndex(e->GetLoop(l)->GetVertex(v)),
                  actualSolid->GetVertexIndex(a->GetLoop(l)->GetVertex(v)));
    }
  }
}

class KbrWrite : public ::testing::Test {
protected:
  TempFolder m_folder;
};

TEST_F(KbrWrite, WrittenFileReadsBackIntoEqualObjects)
{
  CKelBrepManager written;
  FillManager(written);
  const std::wstring path = m_folder.WidePath("round.kbr");
  ASSERT_EQ(0, written.KbrWrite(0, path.c_str()));

  // A second manager reads the file, so nothing still held by the writing one can make the
  // comparison succeed.
  CKelBrepManager read;
  ASSERT_EQ(0, read.KbrRead(path.c_str()));
  ASSERT_EQ(1, read.GetSolidCount());
  const CKelBrepSolid* e = written.GetSolid(0);
  const CKelBrepSolid* a = read.GetSolid(0);
  const T_SolidProductInfo& ei = e->GetProductInfo();
  const T_SolidProductInfo& ai = a->GetProductInfo();
  EXPECT_EQ(ei.m_Id, ai.m_Id);
  EXPECT_EQ(ei.m_nBuino, ai.m_nBuino);
  EXPECT_EQ(ei.m_nBuhinno, ai.m_nBuhinno);
  EXPECT_EQ(ei.m_nSpCode, ai.m_nSpCode);
  EXPECT_EQ(ei.m_nSeihinGrp, ai.m_nSeihinGrp);
  EXPECT_EQ(ei.m_nKai, ai.m_nKai);
  EXPECT_EQ(ei.m_nSyuzai, ai.m_nSyuzai);
  EXPECT_EQ(ei.m_dWeight, ai.m_dWeight);
  EXPECT_EQ(ei.m_sSeihinGrp, ai.m_sSeihinGrp);
  EXPECT_EQ(ei.m_sListName, ai.m_sListName);
  EXPECT_EQ(ei.m_sSizeStr, ai.m_sSizeStr);
  EXPECT_EQ(ei.m_sAiban, ai.m_sAiban);
  EXPECT_EQ(ei.m_sKoku, ai.m_sKoku);
  EXPECT_EQ(ei.m_sSeihin, ai.m_sSeihin);
  EXPECT_EQ(ei.m_sKikaku, ai.m_sKikaku);
  EXPECT_EQ(ei.m_sMark, ai.m_sMark);
  EXPECT_EQ(1, a->nInnerCount);
  EXPECT_EQ(e->GetVertexCount(), a->nVertexCount);
  ASSERT_EQ(e->GetVertexCount(), a->GetVertexCount());
  // Tolerance 0.0 asks for identical coordinates, which can be expected because the file stores
  // full doubles.
  for (int v = 0; v < e->GetVertexCount(); ++v)
    EXPECT_TRUE(e->GetVertex(v)->IsEqual(*a->GetVertex(v), 0.0)) << v;
  ExpectSameShell(e->GetOuter(), a->GetOuter());
  ASSERT_EQ(1, a->GetInnerCount());
  ExpectSameShell(e->GetInner(0), a->GetInner(0));

  ASSERT_EQ(3, read.GetKeyPlanCount());
  for (int k = 0; k < 3; ++k) {
    const CKelBrepKeyPlan* ek = written.GetKeyPlan(k);
    const CKelBrepKeyPlan* ak = read.GetKeyPlan(k);
    EXPECT_EQ(ek->GetType(), ak->GetType());
    ASSERT_EQ(ek->GetVertexCount(), ak->GetVertexCount());
    for (int v = 0; v < ek->GetVertexCount(); ++v)
      EXPECT_TRUE(ek->GetVetex(v)->IsEqual(*ak->GetVetex(v), 0.0));
  }
  // Names are checked one by one rather than against the written objects, because the third does
  // not survive the trip.
  EXPECT_EQ(L"1FL", read.GetKeyPlan(0)->GetName());
  EXPECT_EQ(L"ABCDEFGHIJK", read.GetKeyPlan(1)->GetName()) << "11 bytes fit";
  EXPECT_EQ(L"", read.GetKeyPlan(2)->GetName()) << "12 bytes are written as an empty name";
}

// The writer's bytes for a small solid, against the same record laid out by the test's own builder, for list
// names whose length needs each prefix form.
TEST_F(KbrWrite, BytesFollowTheFileLayout)
{
  for (size_t length : {0u, 254u, 255u, 65533u, 65534u, 70000u}) {
    CKelBrepManager manager;
    auto* solid = new CKelBrepSolid(&manager, 5);
    manager.AddSolid(solid);
    // The letter x takes one byte, so the character count is also the byte count that selects the
    // prefix form.
    solid->GetProductInfo().m_sListName = std::wstring(length, L'x');
    solid->GetProductInfo().m_sMark = L"柱";
    solid->GetProductInfo().m_dWeight = 2.5;
    auto* shell = new CKelBrepShell(solid);
    solid->SetOuter(shell);
    auto* face = new CKelBrepFace(shell);
    shell->AddFace(face);
    face->AddLoop(Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), true);
    // A reference that is not in the solid's list is written as -1.
    CKelBrepVertex stranger;
    // The vertex lives on the stack and is destroyed before the manager, so a loop may only refer
    // to its vertices: it must not delete them or touch them while being destroyed.
    face->GetLoop(0)->AddVertex(&stranger);
    auto* keyPlan = new CKelBrepKeyPlan(&manager);
    keyPlan->Set(CKelBrepKeyPlan::TYPE_Y_GRID, L"Y1", 8000.0);
    manager.AddKeyPlan(keyPlan);
    const std::wstring path = m_folder.WidePath("layout.kbr");
    ASSERT_EQ(0, manager.KbrWrite(0, path.c_str()));

    KbrBytes::SolidFields fields;
    fields.vertices = 3;
    fields.id = 5;
    // These two were never set above: a new solid starts with -1 in both, and the writer stores
    // that unchanged.
    fields.kai = -1;
    fields.syuzai = -1;
    fields.weight = 2.5;
    fields.texts[0] = std::string(length, 'x');
    fields.texts[6] = "\x92\x8C";
    KbrBytes expected;
    expected.Header(1, 1).Solid(fields).Vertex(0, 0, 0, 0).Vertex(1, 0, 0, 1).Vertex(0, 1, 0, 2);
    expected.ShellHeader(1).FaceHeader(1).Loop(1, {0, 1, 2, -1});
    // A Y grid at 8000 becomes the single vertex (0, 8000, 0). Its stored index is -1, whereas the
    // solid's vertices carry their positions 0, 1 and 2.
    expected.KeyPlanHeader(1, 1, "Y1").Vertex(0, 8000, 0, -1);
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both files, up to
    // 70000 bytes and more of binary data.
    EXPECT_TRUE(expected.Text() == m_folder.Read("layout.kbr")) << "list name of " << length << " bytes";
  }
}

// The reader drops a solid with no shell bytes after its fields, so the writer has to put out an
// empty outer shell. A missing shell therefore comes back as one without faces, not as null.
TEST_F(KbrWrite, SolidWithoutOuterShellWritesAnEmptyOne)
{
  CKelBrepManager manager;
  manager.AddSolid(new CKelBrepSolid(&manager));
  const std::wstring path = m_folder.WidePath("bare.kbr");
  ASSERT_EQ(0, manager.KbrWrite(0, path.c_str()));
  KbrBytes expected;
  KbrBytes::SolidFields fields;
  fields.id = -1;
  fields.kai = -1;
  fields.syuzai = -1;
  expected.Header(1, 0).Solid(fields).ShellHeader(0);
  EXPECT_TRUE(expected.Text() == m_folder.Read("bare.kbr"));
  CKelBrepManager read;
  ASSERT_EQ(0, read.KbrRead(path.c_str()));
  ASSERT_NE(nullptr, read.GetSolid(0)->GetOuter());
  EXPECT_EQ(0, read.GetSolid(0)->GetOuter()->GetFaceCount());
}

// Code 9 means that there are no solids to write; key plans alone are not enough. That has to be
// found out before an existing file is cut to zero length, or its content would be lost. Mode 1
// requires the file to exist and gives 1 otherwise, while modes 0 and 2 create it.
TEST_F(KbrWrite, RefusedWritesKeepAnExistingFile)
{
  CKelBrepManager keyPlansOnly;
  auto* keyPlan = new CKelBrepKeyPlan(&keyPlansOnly);
  keyPlan->Set(0, L"1FL", 0.0);
  keyPlansOnly.AddKeyPlan(keyPlan);

  const std::wstring fresh = m_folder.WidePath("fresh.kbr");
  EXPECT_EQ(9, keyPlansOnly.KbrWrite(0, fresh.c_str()));
  ASSERT_TRUE(std::filesystem::exists(m_folder.Path("fresh.kbr"))) << "a missing file is created empty";
  EXPECT_EQ(0u, std::filesystem::file_size(m_folder.Path("fresh.kbr")));

  const std::wstring existing = m_folder.Write("old.kbr", "earlier content");
  EXPECT_EQ(9, keyPlansOnly.KbrWrite(0, existing.c_str()));
  EXPECT_EQ(9, keyPlansOnly.KbrWrite(1, existing.c_str()));
  EXPECT_EQ("earlier content", m_folder.Read("old.kbr"));

  CKelBrepManager full;
  FillManager(full);
  EXPECT_EQ(1, full.KbrWrite(1, m_folder.WidePath("missing.kbr").c_str()));
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path("missing.kbr")));
  EXPECT_EQ(0, full.KbrWrite(1, existing.c_str())) << "mode 1 writes over an existing file";
  EXPECT_NE("earlier content", m_folder.Read("old.kbr"));
  EXPECT_EQ(0, full.KbrWrite(2, m_folder.WidePath("created.kbr").c_str()));
  EXPECT_TRUE(std::filesystem::exists(m_folder.Path("created.kbr")));
}

TEST_F(KbrWrite, PathsThatCannotBeCreatedGiveTenPlusTheCause)
{
  CKelBrepManager manager;
  FillManager(manager);
  std::filesystem::create_directory(m_folder.Path("folder"));
  // 13 is 10 + 3, the cause for a bad path, and 15 below is 10 + 5, access denied. An empty path
  // gives 13 in mode 0 but 1 in mode 1, which looks for an existing file first.
  EXPECT_EQ(13, manager.KbrWrite(0, m_folder.WidePath("no/such/folder/x.kbr").c_str()));
  EXPECT_EQ(15, manager.KbrWrite(0, m_folder.WidePath("folder").c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path("folder")));
  EXPECT_EQ(13, manager.KbrWrite(0, L""));
  EXPECT_EQ(1, manager.KbrWrite(1, L""));
}

// A sink that accepts a number of bytes and then fails, as a full disk would.
class FailingSink : public kel::ByteSink {
public:
  explicit FailingSink(size_t room) : m_room(room) {}
  // A piece that does not fit is refused whole and uses up no room, so a smaller one may still
  // succeed later: with 3 bytes left, 4 fail and then 2 pass. The writer has to remember the first
  // failure rather than go by the last result.
  bool Write(const char*, std::size_t size) override
  {
    if (size > m_room)
      return false;
    m_room -= size;
    return true;
  }

private:
  size_t m_room;
};

TEST_F(KbrWrite, FailedWritesAreReported)
{
  CKelBrepManager manager;
  FillManager(manager);
  // A first write into memory measures the size, so the limits below follow the sample data. This
  // needs writing to leave the objects unchanged.
  kel::MemorySink memory;
  ASSERT_EQ(0, manager.KblWrite(0, memory));
  const size_t size = memory.GetBytes().size();
  // Room for nothing, for part of the data, and for one byte too few, which only a check up to the
  // last piece catches. The casts give the list one element type, without which the loop would not
  // compile.
  for (size_t room : {size_t{0}, size_t{100}, size - 1}) {
    FailingSink sink(room);
    EXPECT_EQ(3, manager.KblWrite(0, sink)) << room;
  }
  FailingSink exact(size);
  EXPECT_EQ(0, manager.KblWrite(0, exact));
}

// Known causes return their own number. Anything outside the table, such as 15 or -1, returns 1
// with a text of its own, so code 1 alone does not tell an unknown cause from cause 1.
TEST(KbrFileError, TextsOfTheCauses)
{
  struct Case {
    int cause;
    int code;
    const wchar_t* text;
  } cases[] = {
      {0, 0, L"エラーなし"},          {1, 1, L"未定義エラー"},    {2, 2, L"ファイル未定義"},
      {3, 3, L"不正パス"},            {5, 5, L"ファイル アクセス禁止"}, {13, 13, L"ディスク フル"},
      {14, 14, L"ファイルの終わりに到達"}, {15, 1, L"定義外ｺｰﾄﾞ"},   {-1, 1, L"定義外ｺｰﾄﾞ"},
  };
  for (const Case& c : cases) {
    std::wstring text;
    EXPECT_EQ(c.code, GetFileExceptionText(c.cause, text)) << c.cause;
    EXPECT_EQ(c.text, text) << c.cause;
  }
}

}  // namespace
