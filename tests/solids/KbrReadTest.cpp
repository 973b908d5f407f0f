// Reading KBR files: result codes, strings of every form, records, and data that ends early.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>

#include "solids/KbrBytes.h"
#include "solids/KelBrepFace.h"
#include "solids/KelBrepKeyPlan.h"
#include "solids/KelBrepLoop.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

// "柱" and "梁" in code page 932.
const std::string kHashira = "\x92\x8C";
const std::string kHari = "\x97\xC0";

// All values differ from one another, so a reader that swaps two fields fails a comparison. The
// two counts are promises: SampleFile has to add exactly four vertices and, after the outer shell,
// one inner shell.
KbrBytes::SolidFields SampleFields()
{
  KbrBytes::SolidFields s;
  s.inner = 1;
  s.vertices = 4;
  s.id = 7;
  s.buino = 11;
  s.buhinno = 12;
  s.kai = 3;
  s.syuzai = 5;
  s.weight = 12.5;
  s.texts[0] = "LIST";
  s.texts[1] = "H-400x200";
  // Three bytes that read back as two characters, so a mix-up of byte and character lengths shows.
  s.texts[2] = kHashira + "1";
  s.texts[3] = "K";
  s.texts[4] = kHari;
  s.texts[5] = "SN490B";
  s.texts[6] = "M1";
  s.texts[7] = "GRP";
  s.spCode = 21;
  s.seihinGrp = 22;
  return s;
}

// One solid: four vertices (the third stored with index 57), an outer shell of one face with an outer loop and
// a hole loop (bInner 2), an inner shell without faces; then a level and an X grid key plan (index 57 kept).
KbrBytes SampleFile()
{
  KbrBytes b;
  b.Header(1, 2).Solid(SampleFields());
  b.Vertex(0, 0, 0, 0).Vertex(1000, 0, 0, 1).Vertex(1000, 500, 0, 57).Vertex(0, 500, 0, 3);
  // Loop entries name vertices by their position in the solid's list, not by the stored index:
  // entry 3 is the vertex (0, 500, 0).
  b.ShellHeader(1).FaceHeader(2).Loop(0, {0, 1, 2, 3}).Loop(2, {3, 2, 1});
  b.ShellHeader(0);
  b.KeyPlanHeader(1, 0, "1FL").Vertex(0, 0, 3000, 57);
  b.KeyPlanHeader(1, 2, "X1").Vertex(6000, 0, 0, 0);
  return b;
}

// One manager serves all reads of a test, so state carries over from read to read. Where that
// would blur the counts, a test makes a manager for each file.
class KbrRead : public ::testing::Test {
protected:
  // The path returned by Write is a temporary that lives until the whole expression ends, long
  // enough for KbrRead to use its pointer.
  int Read(const KbrBytes& bytes) { return m_manager.KbrRead(m_folder.Write("t.kbr", bytes.Text()).c_str()); }

  TempFolder m_folder;
  CKelBrepManager m_manager;
};

TEST_F(KbrRead, ReadsEveryFieldAndTheStructure)
{
  ASSERT_EQ(0, Read(SampleFile()));
  ASSERT_EQ(1, m_manager.GetSolidCount());
  const CKelBrepSolid* solid = m_manager.GetSolid(0);
  EXPECT_EQ(7, solid->GetId());
  EXPECT_EQ(11, solid->GetBuino());
  EXPECT_EQ(12, solid->GetBuhinno());
  EXPECT_EQ(3, solid->GetKaiNo());
  EXPECT_EQ(5, solid->GetProductInfo().m_nSyuzai);
  EXPECT_EQ(12.5, solid->GetWeight());
  EXPECT_EQ(L"LIST", solid->GetListName());
  EXPECT_EQ(L"H-400x200", solid->GetSizeStr());
  EXPECT_EQ(L"柱1", solid->GetAiban());
  EXPECT_EQ(L"K", solid->GetKoku());
  EXPECT_EQ(L"梁", solid->GetSeihin());
  EXPECT_EQ(L"SN490B", solid->GetKikaku());
  EXPECT_EQ(L"M1", solid->GetMark());
  EXPECT_EQ(L"GRP", solid->GetSeihinGrpStr());
  EXPECT_EQ(21, solid->GetSpCode());
  EXPECT_EQ(22, solid->GetSeihinGrp());
  // These two fields hold the counts stated in the record, while the getters below count the
  // objects built. In a complete file the two agree.
  EXPECT_EQ(1, solid->nInnerCount);
  EXPECT_EQ(4, solid->nVertexCount);

  ASSERT_EQ(4, solid->GetVertexCount());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(i, solid->GetVertex(i)->GetIndex()) << "stored indexes are replaced by positions";
  EXPECT_EQ(500.0, solid->GetVertex(2)->GetPointY());

  const CKelBrepShell* outer = solid->GetOuter();
  ASSERT_NE(nullptr, outer);
  ASSERT_EQ(1, outer->GetFaceCount());
  const CKelBrepFace* face = outer->GetFace(0);
  ASSERT_EQ(2, face->GetLoopCount());
  EXPECT_FALSE(face->GetLoop(0)->GetInner());
  EXPECT_TRUE(face->GetLoop(1)->m_bInner) << "any non-zero bInner is a hole";
  ASSERT_EQ(3, face->GetLoop(1)->GetVertexCount());
  // Pointers are compared, not coordinates: a loop refers to the solid's own vertex objects. The
  // stored order 3, 2, 1 is kept, so entry 0 is vertex 3 and entry 2 is vertex 1.
  EXPECT_EQ(solid->GetVertex(3), face->GetLoop(1)->GetVertex(0));
  EXPECT_EQ(solid->GetVertex(1), face->GetLoop(1)->GetVertex(2));
  ASSERT_EQ(1, solid->GetInnerCount());
  EXPECT_EQ(0, solid->GetInner(0)->GetFaceCount());

  ASSERT_EQ(2, m_manager.GetKeyPlanCount());
  const CKelBrepKeyPlan* level = m_manager.GetKeyPlan(0);
  EXPECT_EQ(CKelBrepKeyPlan::TYPE_LEVEL, level->GetType());
  EXPECT_EQ(L"1FL", level->GetName());
  ASSERT_EQ(1, level->GetVertexCount());
  EXPECT_EQ(57, level->GetVetex(0)->GetIndex()) << "a key plan keeps the stored index";
  EXPECT_EQ(3000.0, level->GetVetex(0)->GetPointZ());
  EXPECT_EQ(L"X1", m_manager.GetKeyPlan(1)->m_sName);
}

// Code 1 means that there is no file to open, 2 that the path names something other than a plain
// file, 3 that the first 16 bytes are incomplete or carry the wrong magic.
TEST_F(KbrRead, ResultCodesOfBadFiles)
{
  KbrBytes foreign = SampleFile();
  KbrBytes thirdByte;
  // Four magic bytes and three integers make a full 16-byte header, so the 3 expected here comes
  // from the magic and not from a short file. The explicit length 4 keeps the null byte, at which
  // a plain literal would end.
  thirdByte.Raw(std::string("KBX\0", 4)).I32(100).I32(0).I32(0);
  std::filesystem::create_directory(m_folder.Path("folder"));
  // Opening a pipe for reading normally waits for a writer. The reader has to turn the pipe down
  // without waiting, or this test would hang.
  ASSERT_EQ(0, ::mkfifo(m_folder.Path("pipe").c_str(), 0600));
  struct Case {
    const char* what;
    std::wstring path;
    int expected;
  } cases[] = {
      {"missing", m_folder.WidePath("missing.kbr"), 1},
      {"empty path", L"", 1},
      {"directory", m_folder.WidePath("folder"), 2},
      {"pipe without a writer", m_folder.WidePath("pipe"), 2},
      {"15 bytes", m_folder.Write("short.kbr", SampleFile().Prefix(15).Text()), 3},
      {"empty file", m_folder.Write("empty.kbr", ""), 3},
      {"foreign magic", m_folder.Write("magic.kbr", thirdByte.Text()), 3},
  };
  for (const Case& c : cases) {
    // A good read before each bad one gives the manager a solid to lose. It also adds two key
    // plans per round, 2 in the first and 14 by the seventh, so the count is taken afresh each
    // time.
    ASSERT_EQ(0, Read(SampleFile()));
    ASSERT_EQ(1, m_manager.GetSolidCount());
    const int keyPlans = m_manager.GetKeyPlanCount();
    EXPECT_EQ(c.expected, m_manager.KbrRead(c.path.c_str())) << c.what;
    // A failed read empties the solids even when the path cannot be opened, so a caller cannot
    // count on the earlier model after an error.
    EXPECT_EQ(0, m_manager.GetSolidCount()) << c.what;
    EXPECT_EQ(keyPlans, m_manager.GetKeyPlanCount()) << c.what << ": key plans are not touched";
  }
  EXPECT_EQ(1, m_manager.KbrRead(nullptr));
}

// A bare 16-byte header with zero counts is a valid file, unlike an empty file, which gives 3.
TEST_F(KbrRead, EmptyHeaderAndRepeatedReads)
{
  KbrBytes empty;
  empty.Header(0, 0);
  EXPECT_EQ(0, Read(empty));
  EXPECT_EQ(0, m_manager.GetSolidCount());
  EXPECT_EQ(0, m_manager.GetKeyPlanCount());

  ASSERT_EQ(0, Read(SampleFile()));
  ASSERT_EQ(0, Read(SampleFile()));
  EXPECT_EQ(1, m_manager.GetSolidCount()) << "solids are replaced";
  EXPECT_EQ(4, m_manager.GetKeyPlanCount()) << "key plans are appended";
}

struct StringCase {
  const char* what;
  size_t length;
};

class KbrReadString : public KbrRead, public ::testing::WithParamInterface<StringCase> {};

// A solid whose list name is the given string, the other texts empty, no vertices, an empty outer shell.
KbrBytes SolidWithListName(const std::function<void(KbrBytes&)>& writeName)
{
  KbrBytes b;
  // The numbers are written one by one rather than through Solid, so that writeName can place the
  // first text in any byte form.
  b.Header(1, 0).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).F64(0.0);
  writeName(b);
  for (int i = 0; i < 7; ++i)
    b.Str("");
  // Two closing integers, then the outer shell at once, since no vertices are claimed. Without
  // that shell header the solid would be dropped.
  b.I32(0).I32(0).ShellHeader(0);
  return b;
}

TEST_P(KbrReadString, NarrowAndWideFormsReadIntact)
{
  const size_t length = GetParam().length;
  std::string narrow(length, 'a');
  std::wstring expected(length, L'a');
  // Every 97th character becomes a capital that depends on its position, such as T at 97 and M at
  // 194, so a lost, repeated or shifted block shows up. At length 0 both strings stay empty.
  for (size_t i = 0; i < length; i += 97) {
    narrow[i] = static_cast<char>('A' + i % 26);
    expected[i] = static_cast<wchar_t>(L'A' + i % 26);
  }
  ASSERT_EQ(0, Read(SolidWithListName([&](KbrBytes& b) { b.Str(narrow); })));
  ASSERT_EQ(1, m_manager.GetSolidCount());
  EXPECT_EQ(expected, m_manager.GetSolid(0)->GetListName());
  // The mark comes after the list name in the file, so an empty mark shows that the reader
  // consumed the name to its exact end.
  EXPECT_EQ(L"", m_manager.GetSolid(0)->GetMark());

  const std::u16string wide(expected.begin(), expected.end());
  ASSERT_EQ(0, Read(SolidWithListName([&](KbrBytes& b) { b.WideStr(wide); })));
  ASSERT_EQ(1, m_manager.GetSolidCount());
  EXPECT_EQ(expected, m_manager.GetSolid(0)->GetListName());
}

// A first byte of 0xFF announces a 16-bit length, so 254 is the last length that fits one byte. In
// the 16-bit place 0xFFFE marks wide text and 0xFFFF a 32-bit length, so 65533 (0xFFFD) is the
// last there and 65534 needs the longer form. The test names come from the lengths, which
// therefore have to be unique.
INSTANTIATE_TEST_SUITE_P(Lengths, KbrReadString,
                         ::testing::Values(StringCase{"empty", 0}, StringCase{"one byte prefix", 254},
                                           StringCase{"first 16-bit", 255}, StringCase{"last 16-bit", 65533},
                                           StringCase{"first 32-bit", 65534}, StringCase{"32-bit", 70000}),
                         [](const auto& info) { return std::to_string(info.param.length); });

TEST_F(KbrRead, StringFormsOfOneJapaneseTextReadEqual)
{
  // Two bytes, a hyphen and two more bytes make the 5 in the long prefixes. A short text may carry
  // a longer prefix than it needs, so the reader cannot infer the size from the form.
  struct Form {
    const char* what;
    std::function<void(KbrBytes&)> write;
  } forms[] = {
      {"narrow", [](KbrBytes& b) { b.Str(kHashira + "-" + kHari); }},
      {"narrow, long prefix", [](KbrBytes& b) { b.Byte(0xFF).U16(0xFFFF).U32(5).Raw(kHashira + "-" + kHari); }},
      {"narrow, 64-bit prefix",
       [](KbrBytes& b) { b.Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFFFu).U64(5).Raw(kHashira + "-" + kHari); }},
      {"wide", [](KbrBytes& b) { b.WideStr(u"柱-梁"); }},
  };
  for (const Form& form : forms) {
    ASSERT_EQ(0, Read(SolidWithListName(form.write))) << form.what;
    ASSERT_EQ(1, m_manager.GetSolidCount()) << form.what;
    EXPECT_EQ(L"柱-梁", m_manager.GetSolid(0)->GetListName()) << form.what;
  }
}

TEST_F(KbrRead, DamagedNarrowTextStillReads)
{
  // A lone lead byte at the end of the text: the rest of the text stays.
  ASSERT_EQ(0, Read(SolidWithListName([](KbrBytes& b) { b.Str(kHashira + "A\x81"); })));
  ASSERT_EQ(1, m_manager.GetSolidCount());
  // Four bytes give three characters: two bytes for the first, one for A, and a question mark for
  // 0x81, which lacks its second byte.
  EXPECT_EQ(L"柱A?", m_manager.GetSolid(0)->GetListName());
}

TEST_F(KbrRead, LoopIndexesOutsideTheVertexListBecomeNullReferences)
{
  KbrBytes::SolidFields fields;
  fields.vertices = 3;
  KbrBytes b;
  b.Header(1, 0).Solid(fields).Vertex(0, 0, 0, 0).Vertex(1, 0, 0, 0).Vertex(0, 1, 0, 0);
  // With three vertices the valid positions are 0 to 2, and -1 and 3 lie just outside. Bad entries
  // stay in the loop as nulls, so its count remains 4 and code that walks a loop has to expect
  // null.
  b.ShellHeader(1).FaceHeader(1).Loop(0, {0, -1, 2, 3});
  ASSERT_EQ(0, Read(b));
  const CKelBrepLoop* loop = m_manager.GetSolid(0)->GetOuter()->GetFace(0)->GetLoop(0);
  ASSERT_EQ(4, loop->GetVertexCount());
  EXPECT_NE(nullptr, loop->GetVertex(0));
  EXPECT_EQ(nullptr, loop->GetVertex(1));
  EXPECT_NE(nullptr, loop->GetVertex(2));
  EXPECT_EQ(nullptr, loop->GetVertex(3));
}

TEST_F(KbrRead, KeyPlanNameFillingItsWholeField)
{
  KbrBytes b;
  // The 16 characters leave no room for a closing zero, so the reader has to stop at the field's
  // end. A key plan without vertices is kept.
  b.Header(0, 1).KeyPlanHeader(0, 1, "ABCDEFGHIJKLMNOP");
  ASSERT_EQ(0, Read(b));
  ASSERT_EQ(1, m_manager.GetKeyPlanCount());
  EXPECT_EQ(L"ABCDEFGHIJKLMNOP", m_manager.GetKeyPlan(0)->GetName());
}

// Files that end before their counts are met keep what was complete and read as 0.
TEST_F(KbrRead, DataEndingEarlyKeepsCompleteRecords)
{
  // Seven integers and the weight of the second solid take 36 of the key plan's 52 bytes. The 16
  // left are all zero and give eight empty one-byte texts and two integers: 36 + 8 + 8 = 52.
  // Nothing remains for a shell, so that solid is dropped.
  KbrBytes twoSolids;
  twoSolids.Header(2, 1).Solid(KbrBytes::SolidFields{}).ShellHeader(0);
  twoSolids.KeyPlanHeader(1, 2, "X1").Vertex(6000, 0, 0, 0);

  KbrBytes threeKeyPlans;
  threeKeyPlans.Header(1, 3).Solid(KbrBytes::SolidFields{}).ShellHeader(0);
  threeKeyPlans.KeyPlanHeader(1, 2, "X1").Vertex(6000, 0, 0, 0);

  KbrBytes sample = SampleFile();
  // A key plan here is a 24-byte header, 16 of them the name, and one 28-byte vertex of three
  // doubles and an integer. The other cuts count from the front: 16 + 90 = 106 ends 8 bytes into
  // the first vertex, as header and solid fields take 98.
  const size_t solidEnd = sample.Size() - 2 * (24 + 28);

  struct Case {
    const char* what;
    KbrBytes bytes;
    int solids;
    int keyPlans;
  } cases[] = {
      // The second solid's first field meets the key plan's bytes and reads on to the end: no key plans.
      {"more solids claimed than present", twoSolids, 1, 0},
      {"more key plans claimed than present", threeKeyPlans, 1, 1},
      {"cut inside the first solid's texts", sample.Prefix(16 + 40 + 3), 0, 0},
      {"cut inside a vertex", sample.Prefix(16 + 90), 0, 0},
      {"cut after the solid", sample.Prefix(solidEnd), 1, 0},
      {"cut inside the second key plan's vertex", sample.Prefix(sample.Size() - 1), 1, 1},
      {"cut inside the second key plan's header", sample.Prefix(sample.Size() - 28 - 10), 1, 1},
  };
  for (const Case& c : cases) {
    // A fresh manager per case, because key plans left from an earlier file would add to the
    // count.
    CKelBrepManager manager;
    EXPECT_EQ(0, manager.KbrRead(m_folder.Write("cut.kbr", c.bytes.Text()).c_str())) << c.what;
    EXPECT_EQ(c.solids, manager.GetSolidCount()) << c.what;
    EXPECT_EQ(c.keyPlans, manager.GetKeyPlanCount()) << c.what;
  }
}

// Counts and lengths near the largest values, with almost no data behind them: read quickly, without
// allocating what they claim.
TEST_F(KbrRead, HugeClaimsAllocateOnlyWhatIsPresent)
{
  KbrBytes::SolidFields manyInner;
  manyInner.inner = 0x7FFFFFFF;
  KbrBytes::SolidFields manyVertices;
  manyVertices.vertices = 0x7FFFFFFF;

  struct Case {
    const char* what;
    // The 64-bit length ~0 would wrap if added to a read position and land just before it, so a
    // length has to be compared with the bytes left instead.
    KbrBytes bytes;
    // A solid whose texts or vertices end early is dropped; one that ends later, among its faces
    // or inner shells, is kept with what was read.
    int solids;
  } cases[] = {
      {"solid count", KbrBytes().Header(0x7FFFFFFF, 0x7FFFFFFF), 0},
      {"64-bit string length", KbrBytes().Header(1, 0).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).F64(0)
                                   .Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFFFu).U64(~0ull).Raw("abc"), 0},
      {"32-bit wide length", KbrBytes().Header(1, 0).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).F64(0)
                                 .Byte(0xFF).U16(0xFFFE).Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFF0u).Raw("ab"), 0},
      {"vertex count", KbrBytes().Header(1, 0).Solid(manyVertices).Vertex(1, 2, 3, 0), 0},
      {"inner shell count", KbrBytes().Header(1, 0).Solid(manyInner).ShellHeader(0), 1},
      {"face and loop counts", KbrBytes().Header(1, 0).Solid(KbrBytes::SolidFields{}).ShellHeader(0x7FFFFFFF)
                                   .FaceHeader(0x7FFFFFFF).I32(0x7FFFFFFF).I32(0).I32(0), 1},
      {"key plan vertex count", KbrBytes().Header(0, 1).KeyPlanHeader(0x7FFFFFFF, 0, "L"), 0},
  };
  for (const Case& c : cases) {
    CKelBrepManager manager;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, manager.KbrRead(m_folder.Write("huge.kbr", c.bytes.Text()).c_str())) << c.what;
    EXPECT_EQ(c.solids, manager.GetSolidCount()) << c.what;
    // The limit catches a loop that runs for the claimed two billion rounds after the data has
    // ended.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
    if (manager.GetSolidCount() == 1 && manager.GetSolid(0)->GetInnerCount() > 0)
      ADD_FAILURE() << c.what << ": no empty inner shells beyond the data";
  }
}

TEST_F(KbrRead, SolidWithNothingLeftIsDiscarded)
{
  // The second solid's fields are complete but no vertex or shell bytes follow: it is discarded.
  KbrBytes b;
  // Even a solid that claims no vertices needs the header of its outer shell, which only the first
  // one has here.
  b.Header(2, 0).Solid(KbrBytes::SolidFields{}).ShellHeader(0).Solid(KbrBytes::SolidFields{});
  ASSERT_EQ(0, Read(b));
  EXPECT_EQ(1, m_manager.GetSolidCount());
}

// Every prefix of a file, and copies with one damaged byte, read without a crash, a huge allocation or a leak:
// a file shorter than its header gives 3, any longer one 0 with at most the records that were there.
TEST_F(KbrRead, EveryPrefixAndDamagedByteReads)
{
  const std::string whole = SampleFile().Text();
  for (size_t size = 0; size < whole.size(); ++size) {
    CKelBrepManager manager;
    const int result = manager.KbrRead(m_folder.Write("cut.kbr", whole.substr(0, size)).c_str());
    EXPECT_EQ(size < 16 ? 3 : 0, result) << "prefix " << size;
    EXPECT_LE(manager.GetSolidCount(), 1) << "prefix " << size;
    EXPECT_LE(manager.GetKeyPlanCount(), 2) << "prefix " << size;
  }
  // Steps of 3 reach every place within the four-byte header integers: offsets 0, 3, 6 and 9 are
  // bytes 0, 3, 2 and 1 of theirs. The masks flip the lowest bit, the highest bit and all bits.
  for (size_t at = 0; at < whole.size(); at += 3) {
    for (unsigned char flip : {0x01, 0x80, 0xFF}) {
      std::string damaged = whole;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      CKelBrepManager manager;
      const auto start = std::chrono::steady_clock::now();
      const int result = manager.KbrRead(m_folder.Write("flip.kbr", damaged).c_str());
      // The length is unchanged, so 3 can only come from damage to the header. Record counts are
      // not compared, since a damaged count may change them.
      EXPECT_TRUE(result == 0 || result == 3) << "flip at " << at << ": " << result;
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "flip at " << at;
    }
  }
}

}  // namespace
