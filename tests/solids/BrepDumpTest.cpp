// The text dump of a solid model through the diagnostic log.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "solids/KbrBytes.h"
#include "solids/KelBrepFace.h"
#include "solids/KelBrepKeyPlan.h"
#include "solids/KelBrepLoop.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

class BrepDump : public ::testing::Test {
protected:
  // The lines from the manager's first line to its last, decoded from the log file.
  std::vector<std::wstring> Dump(const CKelBrepManager& manager, bool bOuter, bool bInside, bool bVert)
  {
    const std::wstring path = m_folder.WidePath("dump.log");
    manager.LogOut(path.c_str(), bOuter, bInside, bVert);
    std::wstring text;
    EXPECT_TRUE(kel::DecodeCp932(m_folder.Read("dump.log"), text));
    std::vector<std::wstring> lines;
    std::wistringstream in(text);
    bool inside = false;
    m_linesBefore = 0;
    m_linesAfter = 0;
    for (std::wstring line; std::getline(in, line);) {
      if (!line.empty() && line.back() == L'\r')
        line.pop_back();
      if (line == L">>>> CKelBrepManager")
        inside = true;
      if (inside)
        lines.push_back(line);
      else if (lines.empty())
        ++m_linesBefore;
      else
        ++m_linesAfter;
      if (line == L"<<<< CKelBrepManager")
        inside = false;
    }
    return lines;
  }

  // A level key plan, and a solid with an outer shell (one face, one loop over three vertices and a null
  // reference), an inner shell without faces and the three vertices.
  void Fill(CKelBrepManager& manager)
  {
    auto* keyPlan = new CKelBrepKeyPlan(&manager);
    keyPlan->Set(CKelBrepKeyPlan::TYPE_LEVEL, L"1階", 3000.0);
    manager.AddKeyPlan(keyPlan);
    auto* solid = new CKelBrepSolid(&manager, 7);
    manager.AddSolid(solid);
    T_SolidProductInfo& info = solid->GetProductInfo();
    info.m_dWeight = 12.5;
    info.m_sListName = L"L";
    info.m_sSizeStr = L"S";
    info.m_sAiban = L"柱";
    info.m_sKoku = L"K";
    info.m_sSeihin = L"P";
    info.m_sKikaku = L"SN490B";
    info.m_sMark = L"M";
    info.m_sSeihinGrp = L"G";
    info.m_nSpCode = 8;
    info.m_nSeihinGrp = 9;
    solid->AddVertex(new CKelBrepVertex(CKelGePoint3d(12.04, 0, -2.26)));
    solid->AddVertex(new CKelBrepVertex(CKelGePoint3d(100, 0, 0)));
    solid->AddVertex(new CKelBrepVertex(CKelGePoint3d(0, 100, 0)));
    auto* outer = new CKelBrepShell(solid);
    solid->SetOuter(outer);
    auto* face = new CKelBrepFace(outer);
    outer->AddFace(face);
    auto* loop = new CKelBrepLoop(face);
    face->AddLoop(loop);
    loop->m_bInner = true;
    for (int i = 0; i < 3; ++i)
      loop->AddVertex(solid->GetVertex(i));
    loop->AddVertex(nullptr);
    solid->AddInner(new CKelBrepShell(solid));
  }

  TempFolder m_folder;
  int m_linesBefore = 0;
  int m_linesAfter = 0;
};

TEST_F(BrepDump, EmptyOrNullPathWritesNothing)
{
  CKelBrepManager manager;
  manager.LogOut(L"", true, true, true);
  manager.LogOut(nullptr, true, true, true);
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path("")));
}

TEST_F(BrepDump, EmptyManagerReplacesAnExistingFile)
{
  m_folder.Write("dump.log", ">>>> CKelBrepManager\nold line\n");
  CKelBrepManager manager;
  const std::vector<std::wstring> expected = {
      L">>>> CKelBrepManager",
      L"m_dPointAllowance = 0.000100",
      L"ソリッド詳細ログ有無 外殻[出力] 内側[未出力] 保持頂点[出力]",
      L"<<<< CKelBrepManager",
  };
  EXPECT_EQ(expected, Dump(manager, true, false, true));
  EXPECT_GE(m_linesBefore, 1) << "the log's opening record";
  EXPECT_GE(m_linesAfter, 1) << "the log's closing record";
}

TEST_F(BrepDump, EveryBlockWithAllFlags)
{
  CKelBrepManager manager;
  Fill(manager);
  const std::vector<std::wstring> vertex0 = {L">>>> CKelBrepVertex", L"m_dPnt = (12.0, 0.0, -2.3)",
                                             L"<<<< CKelBrepVertex"};
  const std::vector<std::wstring> vertex1 = {L">>>> CKelBrepVertex", L"m_dPnt = (100.0, 0.0, 0.0)",
                                             L"<<<< CKelBrepVertex"};
  const std::vector<std::wstring> vertex2 = {L">>>> CKelBrepVertex", L"m_dPnt = (0.0, 100.0, 0.0)",
                                             L"<<<< CKelBrepVertex"};
  std::vector<std::wstring> expected = {
      L">>>> CKelBrepManager",
      L"m_dPointAllowance = 0.000100",
      L"ソリッド詳細ログ有無 外殻[出力] 内側[出力] 保持頂点[出力]",
      L"---- m_vpKeyPlan[0] ----",
      L">>>> CKelBrepKeyPlan",
      L"m_nType = 0, m_sName = 1階",
      L"---- m_vpVertex[0] ----",
      L">>>> CKelBrepVertex",
      L"m_dPnt = (0.0, 0.0, 3000.0)",
      L"<<<< CKelBrepVertex",
      L"<<<< CKelBrepKeyPlan",
      L"---- m_vpSolid[0] ----",
      L">>>> CKelBrepSolid",
      L"m_Id = 7, m_nBuino = 0, m_nBuhinno = 0",
      L"m_nKai = -1, m_nSyuzai = -1, m_dWeight = 12.500000",
      L"m_sListName = L, m_sSizeStr = S, m_sAiban = 柱, m_sKoku = K, m_sSeihin = P",
      L"m_sKikaku = SN490B, m_sMark = M m_sSeihinGrp = G m_nSpCode = 8 m_nSeihinGrp = 9",
      L">>>> CKelBrepShell",
      L"---- m_vpFace[0] ----",
      L">>>> CKelBrepFace",
      L"m_Id = -1",
      L"---- m_pOuterLoop ----",
      L"---- m_vpLoop[0] ----",
      L">>>> CKelBrepLoop",
      L"m_bInner = 1",
      L"---- m_vpVertex[0] ----",
  };
  auto append = [&expected](const std::vector<std::wstring>& lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  append(vertex0);
  expected.push_back(L"---- m_vpVertex[1] ----");
  append(vertex1);
  expected.push_back(L"---- m_vpVertex[2] ----");
  append(vertex2);
  append({L"---- m_vpVertex[3] ----", L"<<<< CKelBrepLoop", L"<<<< CKelBrepFace", L"<<<< CKelBrepShell",
          L"---- m_vpInner[0] ----", L">>>> CKelBrepShell", L"<<<< CKelBrepShell", L"---- m_vpVertex[0] ----"});
  append(vertex0);
  expected.push_back(L"---- m_vpVertex[1] ----");
  append(vertex1);
  expected.push_back(L"---- m_vpVertex[2] ----");
  append(vertex2);
  append({L"<<<< CKelBrepSolid", L"<<<< CKelBrepManager"});
  EXPECT_EQ(expected, Dump(manager, true, true, true));
}

TEST_F(BrepDump, WithoutFlagsASolidHasItsSixLines)
{
  CKelBrepManager manager;
  Fill(manager);
  const std::vector<std::wstring> lines = Dump(manager, false, false, false);
  ASSERT_EQ(3u + 8u + 1u + 6u + 1u, lines.size());
  EXPECT_EQ(L"ソリッド詳細ログ有無 外殻[未出力] 内側[未出力] 保持頂点[未出力]", lines[2]);
  EXPECT_EQ(L">>>> CKelBrepSolid", lines[12]);
  EXPECT_EQ(L"<<<< CKelBrepSolid", lines[17]);
}

}  // namespace
