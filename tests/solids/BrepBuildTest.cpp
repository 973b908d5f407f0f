// Building solids in memory: loops from points, edges, planarity, centres, key plans and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "geometry/KelGePoint3dArray.h"
#include "solids/KelBrepFace.h"
#include "solids/KelBrepKeyPlan.h"
#include "solids/KelBrepLoop.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

CKelGePoint3dArray Points(const std::vector<CKelGePoint3d>& corners)
{
  CKelGePoint3dArray points;
  for (const CKelGePoint3d& p : corners)
    points.Add(p, 0.0001, true);
  return points;
}

// A solid with an empty outer shell, owned by a manager.
class BrepBuild : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_solid = new CKelBrepSolid(&m_manager, 1);
    m_manager.AddSolid(m_solid);
    m_shell = new CKelBrepShell(m_solid);
    m_solid->SetOuter(m_shell);
  }
  CKelBrepFace* AddFace(const std::vector<CKelGePoint3d>& corners, bool inner = false)
  {
    auto* face = new CKelBrepFace(m_shell);
    m_shell->AddFace(face);
    EXPECT_TRUE(face->AddLoop(Points(corners), inner));
    return face;
  }
  // The six faces of an axis-aligned box from (0, 0, 0) to (a, b, c).
  void AddBox(double a, double b, double c)
  {
    AddFace({{0, 0, 0}, {0, b, 0}, {a, b, 0}, {a, 0, 0}});
    AddFace({{0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}});
    AddFace({{0, 0, 0}, {a, 0, 0}, {a, 0, c}, {0, 0, c}});
    AddFace({{0, b, 0}, {0, b, c}, {a, b, c}, {a, b, 0}});
    AddFace({{0, 0, 0}, {0, 0, c}, {0, b, c}, {0, b, 0}});
    AddFace({{a, 0, 0}, {a, b, 0}, {a, b, c}, {a, 0, c}});
  }

  CKelBrepManager m_manager;
  CKelBrepSolid* m_solid = nullptr;
  CKelBrepShell* m_shell = nullptr;
};

TEST_F(BrepBuild, SetPointsReusesVerticesWithinTheTolerance)
{
  CKelBrepFace* face = AddFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0.00005, 0, 0}}, true);
  const CKelBrepLoop* loop = face->GetLoop(0);
  EXPECT_TRUE(loop->GetInner());
  ASSERT_EQ(5, loop->GetVertexCount());
  EXPECT_EQ(4, m_solid->GetVertexCount());
  EXPECT_EQ(loop->GetVertex(0), loop->GetVertex(4));
  for (int i = 0; i < m_solid->GetVertexCount(); ++i)
    EXPECT_EQ(i, m_solid->GetVertex(i)->GetIndex());
  EXPECT_EQ(2, m_solid->GetVertex(0)->GetReferenceCount()) << "one entry per loop side through the vertex";

  // Consecutive equal points give the same vertex twice.
  CKelBrepFace* second = AddFace({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(second->GetLoop(0)->GetVertex(0), second->GetLoop(0)->GetVertex(1));
  EXPECT_EQ(4, m_solid->GetVertexCount());
}

TEST_F(BrepBuild, AddLoopRefusesFewerThanThreePoints)
{
  auto* face = new CKelBrepFace(m_shell);
  m_shell->AddFace(face);
  EXPECT_FALSE(face->AddLoop(Points({{0, 0, 0}, {5, 0, 0}}), false));
  EXPECT_EQ(0, face->GetLoopCount());
  EXPECT_EQ(2, m_solid->GetVertexCount()) << "the vertices it added stay";
  EXPECT_EQ(0, m_solid->GetVertex(0)->GetReferenceCount()) << "and do not list the discarded loop";
}

TEST_F(BrepBuild, TwoAdjacentSquaresGiveSevenEdges)
{
  AddFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  AddFace({{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}});
  stBrepEdgeList edges(3);  // the shell empties the list first
  EXPECT_EQ(7, m_shell->AddEdges(edges));
  ASSERT_EQ(7u, edges.size());
  int shared = 0;
  for (const stBrepEdge& edge : edges) {
    if (edge.nUseCount == 2) {
      ++shared;
      const CKelGePoint3d a = edge.segment.GetStart();
      const CKelGePoint3d b = edge.segment.GetEnd();
      EXPECT_TRUE(a.IsEqual(10, 0, 0, 1e-9) || a.IsEqual(10, 10, 0, 1e-9));
      EXPECT_TRUE(b.IsEqual(10, 0, 0, 1e-9) || b.IsEqual(10, 10, 0, 1e-9));
    } else {
      EXPECT_EQ(1, edge.nUseCount);
    }
  }
  EXPECT_EQ(1, shared);
}

TEST_F(BrepBuild, ClosedBoxGivesTwelveEdgesEachUsedTwice)
{
  AddBox(100, 200, 300);
  EXPECT_EQ(8, m_solid->GetVertexCount());
  stBrepEdgeList edges;
  EXPECT_EQ(12, m_shell->AddEdges(edges));
  for (const stBrepEdge& edge : edges)
    EXPECT_EQ(2, edge.nUseCount) << edge.nFirst << "-" << edge.nSecond;
  EXPECT_EQ(12, m_solid->AddEdges(edges));

  // The face operation adds to a list, and counts only new edges.
  stBrepEdgeList faceEdges;
  EXPECT_EQ(4, m_shell->GetFace(0)->AddEdges(faceEdges));
  EXPECT_EQ(0, m_shell->GetFace(0)->AddEdges(faceEdges));
  EXPECT_EQ(2, faceEdges[0].nUseCount);
}

TEST_F(BrepBuild, EdgesSkipNullReferencesAndOneVertexLoopsCloseOnThemselves)
{
  auto* face = new CKelBrepFace(m_shell);
  m_shell->AddFace(face);
  m_solid->AddVertex(new CKelBrepVertex(CKelGePoint3d(0, 0, 0)));
  m_solid->AddVertex(new CKelBrepVertex(CKelGePoint3d(1, 0, 0)));
  auto* withNull = new CKelBrepLoop(face);
  withNull->AddVertex(m_solid->GetVertex(0));
  withNull->AddVertex(nullptr);
  withNull->AddVertex(m_solid->GetVertex(1));
  face->AddLoop(withNull);
  stBrepEdgeList edges;
  EXPECT_EQ(1, withNull->AddEdges(edges)) << "only the closing side 1-0 has two vertices";
  EXPECT_EQ(1, edges[0].nFirst);
  EXPECT_EQ(0, edges[0].nSecond);

  auto* single = new CKelBrepLoop(face);
  single->AddVertex(m_solid->GetVertex(1));
  face->AddLoop(single);
  stBrepEdgeList selfEdge;
  EXPECT_EQ(1, single->AddEdges(selfEdge));
  EXPECT_EQ(1, selfEdge[0].nFirst);
  EXPECT_EQ(1, selfEdge[0].nSecond);
}

TEST_F(BrepBuild, PlanarityOfLoops)
{
  struct Case {
    const char* what;
    std::vector<CKelGePoint3d> corners;
    double tol;
    bool planar;
  } cases[] = {
      {"L shape", {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}}, 1e-6, true},
      {"lifted corner", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 1}}, 1e-6, false},
      {"lifted corner, loose tolerance", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 1}}, 1.0, true},
      {"tilted plane", {{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}}, 1e-6, true},
      {"collinear points only", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1e-6, true},
  };
  for (const Case& c : cases) {
    CKelBrepFace* face = AddFace(c.corners);
    EXPECT_EQ(c.planar, face->GetLoop(0)->IsPlanar(c.tol)) << c.what;
  }
}

TEST_F(BrepBuild, CentresOfLoopFaceAndShell)
{
  double out[3] = {7, 7, 7};
  m_shell->GetCenter(out);
  EXPECT_EQ(7.0, out[0]) << "a shell without faces leaves out unchanged";
  auto* empty = new CKelBrepFace(m_shell);
  m_shell->AddFace(empty);
  m_shell->GetCenter(out);
  EXPECT_EQ(0.0, out[0]) << "a face without loops gives the origin";
  CKelBrepLoop loop(empty);
  EXPECT_FALSE(loop.GetCenter(out));

  CKelBrepFace* face = AddFace({{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 4}});
  face->GetCenter(out);
  EXPECT_DOUBLE_EQ(5.0, out[0]);
  EXPECT_DOUBLE_EQ(10.0, out[1]);
  EXPECT_DOUBLE_EQ(1.0, out[2]);
}

TEST_F(BrepBuild, TransformForwardThenInverseRestoresCoordinates)
{
  AddBox(100, 200, 300);
  const double angle = 0.7;
  const double axes[9] = {std::cos(angle), -std::sin(angle), 0, std::sin(angle), std::cos(angle), 0, 0, 0, 1};
  const double origin[3] = {1000, -50, 25};
  m_solid->Transform(origin, axes, false);
  const CKelBrepVertex* v = m_solid->GetVertex(3);  // (100, 0, 0)
  EXPECT_NEAR(1000 + 100 * std::cos(angle), v->GetPointX(), 1e-9);
  EXPECT_NEAR(-50 + 100 * std::sin(angle), v->GetPointY(), 1e-9);
  m_solid->Transform(origin, axes, true);
  EXPECT_NEAR(100.0, v->GetPointX(), 1e-9);
  EXPECT_NEAR(0.0, v->GetPointY(), 1e-9);
  EXPECT_NEAR(0.0, v->GetPointZ(), 1e-9);

  auto* keyPlan = new CKelBrepKeyPlan(&m_manager);
  keyPlan->Set(CKelBrepKeyPlan::TYPE_LEVEL, L"1FL", 3000.0);
  m_manager.AddKeyPlan(keyPlan);
  const double shift[3] = {1, 2, 3};
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  m_manager.Transform(shift, identity);
  EXPECT_EQ(3003.0, keyPlan->GetVetex(0)->GetPointZ());
  EXPECT_NEAR(101.0, v->GetPointX(), 1e-9);
}

TEST_F(BrepBuild, ToLocalCoordinatesMovesTheFirstLoopCentreToTheOrigin)
{
  AddBox(100, 200, 300);
  m_solid->ToLocalCoordinates();
  EXPECT_DOUBLE_EQ(50.0, m_solid->GetOrigin()[0]);
  EXPECT_DOUBLE_EQ(100.0, m_solid->GetOrigin()[1]);
  EXPECT_DOUBLE_EQ(0.0, m_solid->GetOrigin()[2]);
  EXPECT_EQ(1.0, m_solid->GetAxes()[0]);
  EXPECT_DOUBLE_EQ(-50.0, m_solid->GetVertex(0)->GetPointX());
  EXPECT_DOUBLE_EQ(-100.0, m_solid->GetVertex(0)->GetPointY());
  EXPECT_DOUBLE_EQ(0.0, m_solid->GetVertex(0)->GetPointZ());

  CKelBrepSolid bare(&m_manager);
  bare.AddVertex(new CKelBrepVertex(CKelGePoint3d(1, 2, 3)));
  bare.ToLocalCoordinates();
  EXPECT_EQ(1.0, bare.GetVertex(0)->GetPointX()) << "without an outer shell the origin stays";
}

TEST(BrepKeyPlan, SetRules)
{
  CKelBrepManager manager;
  const CKelGePoint3d p(100, 200, 0);
  const CKelGePoint3d q(100.00005, 200, 0);
  const CKelGePoint3d r(500, 200, 0);
  struct Case {
    const char* what;
    std::function<int(CKelBrepKeyPlan&)> set;
    int result;
    int type;
    int vertices;
  } cases[] = {
      {"level", [](CKelBrepKeyPlan& k) { return k.Set(0, L"n", 3000.0); }, 0, 0, 1},
      {"Y grid", [](CKelBrepKeyPlan& k) { return k.Set(1, L"n", 3000.0); }, 0, 1, 1},
      {"X grid", [](CKelBrepKeyPlan& k) { return k.Set(2, L"n", 3000.0); }, 0, 2, 1},
      {"line grid by value", [](CKelBrepKeyPlan& k) { return k.Set(3, L"n", 3000.0); }, -1, -1, 0},
      {"type below -1", [](CKelBrepKeyPlan& k) { return k.Set(-2, L"n", 3000.0); }, -1, -1, 0},
      {"type none", [](CKelBrepKeyPlan& k) { return k.Set(-1, L"n", 3000.0); }, -1, -1, 0},
      {"type 4 stores the type", [](CKelBrepKeyPlan& k) { return k.Set(4, L"n", 3000.0); }, -1, 4, 0},
      {"line through equal points", [&](CKelBrepKeyPlan& k) { return k.Set(3, L"n", p, q); }, -2, -1, 0},
      {"line through two points", [&](CKelBrepKeyPlan& k) { return k.Set(3, L"n", p, r); }, 0, 3, 2},
      {"Y grid through equal points", [&](CKelBrepKeyPlan& k) { return k.Set(1, L"n", p, p); }, 0, 1, 1},
      {"level through points", [&](CKelBrepKeyPlan& k) { return k.Set(0, L"n", p, r); }, -1, -1, 0},
  };
  for (const Case& c : cases) {
    CKelBrepKeyPlan keyPlan(&manager);
    EXPECT_EQ(c.result, c.set(keyPlan)) << c.what;
    EXPECT_EQ(c.type, keyPlan.GetType()) << c.what;
    EXPECT_EQ(c.vertices, keyPlan.GetVertexCount()) << c.what;
  }
  CKelBrepKeyPlan level(&manager);
  level.Set(0, L"1FL", 3000.0);
  EXPECT_EQ(L"1FL", level.GetName());
  EXPECT_EQ(0.0, level.GetVetex(0)->GetPointX());
  EXPECT_EQ(0.0, level.GetVetex(0)->GetPointY());
  EXPECT_EQ(3000.0, level.GetVetex(0)->GetPointZ());
  CKelBrepKeyPlan xGrid(&manager);
  xGrid.Set(2, L"X1", 6000.0);
  EXPECT_EQ(6000.0, xGrid.GetVetex(0)->GetPointX());
}

}  // namespace
