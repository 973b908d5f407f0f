// Solid model classes: defaults, index getters, plan extent and searches.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <vector>

#include "solids/KelBrepFace.h"
#include "solids/KelBrepKeyPlan.h"
#include "solids/KelBrepLoop.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

TEST(BrepModel, NewObjectsReportTheirDefaults)
{
  CKelBrepManager manager;
  EXPECT_EQ(0.0001, manager.GetPointAllowance());
  EXPECT_EQ(0, manager.GetSolidCount());
  EXPECT_EQ(0, manager.GetKeyPlanCount());

  CKelBrepSolid solid(&manager);
  EXPECT_EQ(-1, solid.GetId());
  EXPECT_EQ(-1, solid.GetKaiNo());
  EXPECT_EQ(-1, solid.GetProductInfo().m_nSyuzai);
  EXPECT_EQ(0, solid.GetBuino());
  EXPECT_EQ(0, solid.GetBuhinno());
  EXPECT_EQ(0, solid.GetSpCode());
  EXPECT_EQ(0, solid.GetSeihinGrp());
  EXPECT_EQ(0.0, solid.GetWeight());
  EXPECT_EQ(L"", solid.GetListName());
  EXPECT_EQ(L"", solid.GetSeihinGrpStr());
  EXPECT_EQ(nullptr, solid.GetOuter());
  EXPECT_EQ(&manager, solid.GetManager());
  EXPECT_EQ(42, CKelBrepSolid(&manager, 42).GetId());

  CKelBrepKeyPlan keyPlan(&manager);
  EXPECT_EQ(-1, keyPlan.GetType());
  EXPECT_EQ(L"", keyPlan.GetName());
  EXPECT_EQ(-1, CKelBrepVertex().GetIndex());
  CKelBrepFace face(nullptr);
  EXPECT_EQ(-1, face.GetId());
  EXPECT_FALSE(CKelBrepLoop(&face).GetInner());
}

// Every index getter answers null just outside its list.
TEST(BrepModel, IndexGettersAnswerNullOutsideTheirLists)
{
  CKelBrepManager manager;
  auto* solid = new CKelBrepSolid(&manager);
  manager.AddSolid(solid);
  auto* keyPlan = new CKelBrepKeyPlan(&manager);
  manager.AddKeyPlan(keyPlan);
  keyPlan->Set(CKelBrepKeyPlan::TYPE_LEVEL, L"1FL", 3000.0);
  auto* shell = new CKelBrepShell(solid);
  solid->SetOuter(shell);
  solid->AddInner(new CKelBrepShell(solid));
  auto* face = new CKelBrepFace(shell);
  shell->AddFace(face);
  auto* loop = new CKelBrepLoop(face);
  face->AddLoop(loop);
  solid->AddVertex(new CKelBrepVertex(CKelGePoint3d(1, 2, 3)));
  loop->AddVertex(solid->GetVertex(0));
  loop->m_bInner = true;

  struct Getter {
    const char* what;
    std::function<const void*(int)> get;
    int count;
  } getters[] = {
      {"GetSolid", [&](int i) { return static_cast<const void*>(manager.GetSolid(i)); }, 1},
      {"GetKeyPlan", [&](int i) { return static_cast<const void*>(manager.GetKeyPlan(i)); }, 1},
      {"GetInner", [&](int i) { return static_cast<const void*>(solid->GetInner(i)); }, 1},
      {"GetVertex of a solid", [&](int i) { return static_cast<const void*>(solid->GetVertex(i)); }, 1},
      {"GetFace", [&](int i) { return static_cast<const void*>(shell->GetFace(i)); }, 1},
      {"GetLoop", [&](int i) { return static_cast<const void*>(face->GetLoop(i)); }, 1},
      {"GetVertex of a loop", [&](int i) { return static_cast<const void*>(loop->GetVertex(i)); }, 1},
      {"GetVetex", [&](int i) { return static_cast<const void*>(keyPlan->GetVetex(i)); }, 1},
  };
  for (const Getter& g : getters) {
    EXPECT_EQ(nullptr, g.get(-1)) << g.what;
    EXPECT_NE(nullptr, g.get(g.count - 1)) << g.what;
    EXPECT_EQ(nullptr, g.get(g.count)) << g.what;
  }
  EXPECT_EQ(-1, manager.AddSolid(nullptr));
  EXPECT_EQ(-1, manager.AddKeyPlan(nullptr));
  EXPECT_EQ(2, manager.AddSolid(new CKelBrepSolid(&manager)));
  EXPECT_EQ(0, solid->GetVertexIndex(solid->GetVertex(0)));
  CKelBrepVertex stranger(CKelGePoint3d(1, 2, 3));
  EXPECT_EQ(-1, solid->GetVertexIndex(&stranger));
  stranger.SetIndex(0);
  EXPECT_EQ(-1, solid->GetVertexIndex(&stranger)) << "the position is found by identity, not by the index";
  solid->GetVertex(0)->SetIndex(5);
  EXPECT_EQ(0, solid->GetVertexIndex(solid->GetVertex(0)));
  EXPECT_EQ(-1, solid->GetVertexIndex(nullptr));
}

TEST(BrepModel, SettingTheHeldOuterShellAgainKeepsIt)
{
  CKelBrepManager manager;
  CKelBrepSolid solid(&manager);
  auto* shell = new CKelBrepShell(&solid);
  shell->AddFace(new CKelBrepFace(shell));
  EXPECT_TRUE(solid.SetOuter(shell));
  EXPECT_TRUE(solid.SetOuter(solid.GetOuter()));
  ASSERT_EQ(shell, solid.GetOuter());
  EXPECT_EQ(1, solid.GetOuter()->GetFaceCount());
  EXPECT_EQ(&solid, solid.GetOuter()->GetSolid());
}

struct GridPlan {
  int type;
  std::vector<CKelGePoint3d> points;
};

struct ExtentCase {
  const char* what;
  std::vector<GridPlan> plans;
  double hanare;
  double minX, minY, maxX, maxY;
};

class BrepExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(BrepExtent, GridExtentWidenedByTheDistance)
{
  const ExtentCase& c = GetParam();
  CKelBrepManager manager;
  for (const GridPlan& plan : c.plans) {
    auto* keyPlan = new CKelBrepKeyPlan(&manager);
    keyPlan->m_nType = plan.type;
    for (const CKelGePoint3d& point : plan.points)
      keyPlan->AddVertex(new CKelBrepVertex(point));
    manager.AddKeyPlan(keyPlan);
  }
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  manager.GetTouriMinMax(minX, minY, maxX, maxY, c.hanare);
  EXPECT_EQ(c.minX, minX);
  EXPECT_EQ(c.minY, minY);
  EXPECT_EQ(c.maxX, maxX);
  EXPECT_EQ(c.maxY, maxY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrepExtent,
    ::testing::Values(
        ExtentCase{"no key plans", {}, 500, -500, -500, 500, 500},
        ExtentCase{"grid lines",
                   {{2, {{0, 0, 0}}}, {2, {{6000, 0, 0}}}, {1, {{0, 0, 0}}}, {1, {{0, 8000, 0}}}},
                   1000, -1000, -1000, 7000, 9000},
        ExtentCase{"a value within tolerance beyond the maximum",
                   {{2, {{0, 0, 0}}}, {2, {{6000, 0, 0}}}, {2, {{6000.00005, 0, 0}}}, {1, {{0, 0, 0}}}},
                   1000, -1000, -1000, 7000, 1000},
        ExtentCase{"levels only", {{0, {{0, 0, 3000}}}}, 1000, DBL_MAX - 1000, DBL_MAX - 1000,
                   -DBL_MAX + 1000, -DBL_MAX + 1000},
        ExtentCase{"a Y grid with two vertices does not count",
                   {{1, {{0, 100, 0}, {0, 200, 0}}}, {2, {{5, 0, 0}}}}, 0, 5, DBL_MAX, 5, -DBL_MAX}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(BrepModel, FindVertexUsesTheInclusiveTolerance)
{
  CKelBrepManager manager;
  CKelBrepSolid solid(&manager);
  solid.AddVertex(new CKelBrepVertex(CKelGePoint3d(5, 5, 5)));
  solid.AddVertex(new CKelBrepVertex(CKelGePoint3d(0, 0, 0)));
  EXPECT_EQ(solid.GetVertex(1), solid.FindVertex(CKelGePoint3d(0.0001, -0.0001, 0.0001)));
  EXPECT_EQ(nullptr, solid.FindVertex(CKelGePoint3d(0.00011, 0, 0)));
  manager.SetPointAllowance(0.001);
  EXPECT_EQ(solid.GetVertex(1), solid.FindVertex(CKelGePoint3d(0.00011, 0, 0)));
}

TEST(BrepModel, FindKeyPlanMatchesTypeAndExactName)
{
  CKelBrepManager manager;
  for (auto [type, name] : {std::pair{2, L"X1"}, std::pair{1, L"Y1"}, std::pair{2, L"X2"}, std::pair{1, L"X2"}}) {
    auto* keyPlan = new CKelBrepKeyPlan(&manager);
    keyPlan->Set(type, name, 0.0);
    manager.AddKeyPlan(keyPlan);
  }
  EXPECT_EQ(2, manager.FindKeyPlan(2, L"X2"));
  EXPECT_EQ(3, manager.FindKeyPlan(1, L"X2"));
  EXPECT_EQ(-1, manager.FindKeyPlan(2, L"x2"));
  EXPECT_EQ(-1, manager.FindKeyPlan(0, L"X1"));
  EXPECT_EQ(-1, manager.FindKeyPlan(2, nullptr));
}

}  // namespace
