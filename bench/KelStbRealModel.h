// Builder of a real-shaped model for the benchmarks and the fuzz seeds: a steel frame of stories and bays with
// every member kind, foundations and connection details, added part by part through the manager.
#pragma once

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "core/KelStbAxes.h"
#include "core/KelStbManager.h"
#include "joints/KelStbJointShapeH.h"

namespace kel::bench {

// The frame: bays in X and Y of 6 m and 8 m, stories of 4 m; node ids by position.
struct RealModelGrid {
  int baysX = 10;
  int baysY = 6;
  int stories = 8;
  std::vector<int> nodes;  // (story * (baysY + 1) + y) * (baysX + 1) + x -> node id; story 0 is the ground
  int Node(int story, int y, int x) const { return nodes[(story * (baysY + 1) + y) * (baysX + 1) + x]; }
};

// One part of the model, added after the nodes. A new kind of element (sections, say) is a new function and a
// new row of RealModelParts.
using RealModelPart = void (*)(CKelStbManager& manager, const RealModelGrid& grid);

inline void AddNodes(CKelStbManager& manager, RealModelGrid& grid) {
  grid.nodes.clear();
  for (int s = 0; s <= grid.stories; ++s)
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x)
        grid.nodes.push_back(manager.AddNode(x * 6000.0, y * 8000.0, s * 4000.0, false,
                                             s == 0 ? L"ON_COLUMN" : L"ON_GIRDER", INT_MIN));
}

inline void AddGridAndStories(CKelStbManager& manager, const RealModelGrid& grid) {
  const bool is20 = manager.GetVersion() == STB_VERSION_20;
  std::vector<stStbParallelAxis> axesX;
  for (int x = 0; x <= grid.baysX; ++x) {
    std::vector<int> ids;
    for (int s = 0; s <= grid.stories; ++s)
      for (int y = 0; y <= grid.baysY; ++y) ids.push_back(grid.Node(s, y, x));
    const std::wstring name = L"X" + std::to_wstring(x + 1);
    if (is20) {
      stStbParallelAxis axis;
      axis.name = name;
      axis.distance = x * 6000.0;
      axis.nodeIds = ids;
      axesX.push_back(axis);
    } else {
      manager.AddXAxis(x * 6000.0, ids, name.c_str());
    }
  }
  if (is20) manager.AddParallelAxes(L"X", 0.0, 0.0, 90.0, axesX);
  for (int y = 0; y <= grid.baysY && !is20; ++y) {
    std::vector<int> ids;
    for (int s = 0; s <= grid.stories; ++s)
      for (int x = 0; x <= grid.baysX; ++x) ids.push_back(grid.Node(s, y, x));
    manager.AddYAxis(y * 8000.0, ids, (L"Y" + std::to_wstring(y + 1)).c_str());
  }
  for (int s = 0; s <= grid.stories; ++s) {
    std::vector<int> ids;
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x) ids.push_back(grid.Node(s, y, x));
    manager.AddStory(s * 4000.0, L"GENERAL", ids, (std::to_wstring(s + 1) + L"FL").c_str(), L"Fc24");
  }
}

inline void AddColumnsAndPosts(CKelStbManager& manager, const RealModelGrid& grid) {
  for (int s = 0; s < grid.stories; ++s)
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x) {
        const bool post = (x * 3 + y) % 7 == 3;
        auto add = post ? &CKelStbManager::AddPost : &CKelStbManager::AddColumn;
        (manager.*add)(post ? L"間柱P1" : L"柱C1", grid.Node(s, y, x), grid.Node(s + 1, y, x), 0.0, 100 + s % 3,
                       L"S", DBL_MIN, DBL_MIN, 0.0, 0.0, 0.0, 0.0, 0.0, -350.0, DBL_MIN, DBL_MIN, DBL_MIN,
                       DBL_MIN, L"FIX", L"FIX", 1200.0, DBL_MIN, L"SPLICE", nullptr, -1);
      }
}

inline void AddGirdersAndBeams(CKelStbManager& manager, const RealModelGrid& grid) {
  for (int s = 1; s <= grid.stories; ++s)
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x) {
        const int here = grid.Node(s, y, x);
        if (x < grid.baysX)
          manager.AddGirder(L"大梁G1", here, grid.Node(s, y, x + 1), 0.0, 200 + s % 4, L"S", false, DBL_MIN, 0.0,
                            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"FIX", L"FIX",
                            DBL_MIN, DBL_MIN, 900.0, 900.0, nullptr, nullptr, nullptr, nullptr, L"BOLT", L"BOLT",
                            nullptr, nullptr, INT_MIN, INT_MIN, -1);
        if (y < grid.baysY)
          manager.AddGirder(L"大梁G2", here, grid.Node(s, y + 1, x), 0.0, 210 + s % 4, L"S", false, DBL_MIN, 0.0,
                            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"FIX", L"FIX",
                            DBL_MIN, DBL_MIN, 900.0, 900.0, nullptr, nullptr, nullptr, nullptr, L"BOLT", L"BOLT",
                            nullptr, nullptr, INT_MIN, INT_MIN, -1);
        if (x < grid.baysX && y < grid.baysY) {
          // A small beam across the middle of the bay, on nodes of its own.
          const int a = manager.AddNode(x * 6000.0 + 3000.0, y * 8000.0, s * 4000.0, false, L"ON_BEAM", INT_MIN);
          const int b = manager.AddNode(x * 6000.0 + 3000.0, y * 8000.0 + 8000.0, s * 4000.0, false, L"ON_BEAM",
                                        INT_MIN);
          manager.AddBeam(L"小梁B1", a, b, 0.0, 300, L"S", false, DBL_MIN, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                          DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"PIN", L"PIN", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, INT_MIN,
                          INT_MIN, -1);
        }
      }
}

inline void AddBraces(CKelStbManager& manager, const RealModelGrid& grid) {
  for (int s = 0; s < grid.stories; ++s)
    for (int x = 0; x < grid.baysX; x += 3) {
      for (int y : {0, grid.baysY}) {
        manager.AddBrace(L"V1", grid.Node(s, y, x), grid.Node(s + 1, y, x + 1), 0.0, 400, L"S", L"PIN", L"PIN",
                         L"FALSE", 500.0, 500.0, L"GUSSET", L"GUSSET", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        manager.AddBrace(L"V1", grid.Node(s, y, x + 1), grid.Node(s + 1, y, x), 0.0, 400, L"S", L"PIN", L"PIN",
                         L"FALSE", 500.0, 500.0, L"GUSSET", L"GUSSET", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
      }
    }
}

inline void AddFoundations(CKelStbManager& manager, const RealModelGrid& grid) {
  for (int y = 0; y <= grid.baysY; ++y)
    for (int x = 0; x <= grid.baysX; ++x) {
      const int node = grid.Node(0, y, x);
      manager.AddFooting(L"F1", node, 0.0, 500, 0.0, 0.0, -1500.0, 1200.0, 1200.0, 1200.0, 1200.0, 0.0, 0.0);
      manager.AddPile(L"P1", node, 510, L"PC", 0.0, 0.0, -1500.0, 24000.0, 1000.0, 1000.0);
      manager.AddFoundationColumn(L"FC1", node, L"RC", 520, 521, 0.0, -100.0, 1400.0, 0.0, 0.0, 100.0, 100.0,
                                  100.0, 100.0, 1200.0);
      if (x < grid.baysX)
        manager.AddStripFooting(L"SF1", node, grid.Node(0, y, x + 1), 530, L"RC", -1500.0, 0.0, 300.0, 300.0);
    }
}

// Connection details: per column a base plate with its anchor bolts, per girder end a splice with its bolts,
// per brace end a gusset and a brace joint, per column top a panel zone with its diaphragm plates.
inline void AddConnectionDetails(CKelStbManager& manager, const RealModelGrid& grid) {
  const double size[2] = {600.0, 600.0};
  const double start[3] = {0.0, 0.0, 0.0};
  const double end[3] = {0.0, 0.0, -800.0};
  const double tip[3] = {0.0, 0.0, -900.0};
  const double pos[3] = {100.0, 200.0, 300.0};
  const double vec[3] = {1.0, 0.0, 0.0};
  const double vecY[3] = {0.0, 1.0, 0.0};
  const int columns = (grid.baysX + 1) * (grid.baysY + 1);
  for (int i = 0; i < columns; ++i) {
    const int bolts = manager.AddBolt(1, 2, 24.0, 900.0, 8, L"ABR490", start, end, tip, 3.5);
    manager.AddBase(40.0, size, nullptr, nullptr, L"SN490B", bolts, 1, 0);
  }
  const int girders = grid.stories * ((grid.baysX + 1) * grid.baysY + grid.baysX * (grid.baysY + 1));
  for (int i = 0; i < girders; ++i) {
    const int flange = manager.AddBolt(3, 0, 20.0, 75.0, 12, L"S10T", start, end, tip, 0.4);
    const int web = manager.AddBolt(3, 0, 20.0, 65.0, 6, L"S10T", start, end, tip, 0.3);
    manager.AddJointSplice(L"J1", L"FACE", L"OUTSIDE", 16.0, 9.0, 200.0, 80.0, 410.0, flange, 1, flange, 1, 9.0,
                           300.0, 230.0, web, 1, L"SS400", L"SS400", 10.0);
  }
  for (int i = 0; i < grid.stories * 8 * (grid.baysX / 3 + 1); ++i) {
    const int coord = manager.AddCoord(pos, 0, 0.0);
    const int bolts = manager.AddBolt(3, 0, 20.0, 60.0, 4, L"S10T", start, end, tip, 0.2);
    manager.AddJointGusset1(L"GP1", L"GUSSET1", L"FACE", 12.0, 300.0, 250.0, 50.0, 60.0, 70.0, 80.0, 45.0, 30.0,
                            L"A", bolts, 1, 40.0, L"SN400B", coord, 1);
    manager.AddJointBraceSecSteel(L"BJ1", L"FACE", 12.0, 45.0, 30.0, 15.0, 100.0, 200.0, 300.0, 50.0, L"SN400B",
                                  bolts, 1, 40.0, coord, 1, 2.5, -1, 0.0);
  }
  // The other joint kinds, a few per story.
  for (int i = 0; i < grid.stories; ++i) {
    const int coord = manager.AddCoord(pos, 0, 0.0);
    const int bolts = manager.AddBolt(3, 0, 16.0, 50.0, 2, L"S10T", start, end, tip, 0.1);
    const int plate = manager.AddPlate(9.0, 100.0, 200.0, L"SS400", 0, 0.0, 1, coord, 1);
    manager.AddJointGusset2(L"GP2", L"FACE", 12.0, 300.0, 250.0, 9.0, 100.0, 120.0, 10.0, 20.0, 45.0, bolts, 1,
                            L"SN400B", L"SS400", coord, 1, coord, 1, 2.0, 0.5);
    manager.AddJointGussetCT(L"CT1", L"CG_GUS_CT", L"FACE", 12.0, coord, 1, 2.0, L"SN400B", bolts, 1, 40.0, pos,
                             10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 1.5, 0.5, L"SS400", L"SS400", plate, 5.0);
    manager.AddJointGussetDouble(L"GD1", L"FACE", 12.0, coord, 1, 2.0, L"SN400B", 150.0, coord, 1, 2.0, bolts, 1,
                                 40.0);
    manager.AddJointBraceBar(L"BB1", L"FACE", 12.0, L"SN400B", bolts, 1, 40.0, coord, 1, 2.0, 9.0, 100.0, 50.0,
                             30.0, 20.0, L"SS400");
    manager.AddJointBraceKame(L"BK1", L"FACE", 12.0, coord, 1, 2.0, L"SN400B", bolts, 1, 40.0);
    manager.AddJointBraceCrossSection(L"BC1", L"FACE", L"G", 6.0, 100.0, 50.0, L"SS400", plate, plate, 1, plate,
                                      plate, 1, plate, -1, bolts, 1, bolts, 1, pos, 30.0, 40.0, 5.0);
    manager.AddJointBracePLT(L"BP1", L"FACE", 12.0, coord, 1, 2.0, L"SN400B", bolts, 1, 40.0, pos, 10.0, 11.0,
                             12.0, 13.0, 14.0, L"SS400", L"SS400", 1, plate, plate, 5.0);
  }
  for (int i = 0; i < grid.stories * columns; ++i) {
    const int coord = manager.AddCoord(pos, 1, 20.0);
    const int plate = manager.AddPlate(25.0, 400.0, 400.0, L"SN490C", 1, 20.0, 0, coord, 1);
    const int platePos = manager.AddPlatePos(plate, 0, pos, vec, vecY, 0.0, 0.0);
    manager.AddPanelz(platePos, 2, 1, 25.0, 19.0, 400.0, 400.0, 20.0, 800.0, L"SN490C", 0, 0.0, 0.0, 0.0, nullptr,
                      0.0, 0.0);
  }
}

// 2.0 documents hold their joint shapes in a list of their own.
inline void AddJointShapes(CKelStbManager& manager, const RealModelGrid& grid) {
  if (manager.GetVersion() != STB_VERSION_20) return;
  stStbJointShapeH record;
  record.jointName = L"JH";
  record.jointMark = L"J";
  record.strengthPlate = L"SN490B";
  record.strengthBolt = L"S10T";
  record.boltDiameter = 20;
  record.clearance = 10.0;
  record.hasFlange = true;
  record.nf = 2;
  record.mf = 3;
  record.flangeG1 = 40.0;
  record.flangePitch = 60.0;
  record.flangeE1 = 40.0;
  record.outsideThickness = 16.0;
  record.outsideWidth = 200.0;
  record.outsideLength = 410.0;
  record.nw = 2;
  record.mw = 4;
  record.pitchDepth = 60.0;
  record.webPitch = 60.0;
  record.webE1 = 40.0;
  record.plateThickness = 9.0;
  record.plateWidth = 230.0;
  record.plateLength = 300.0;
  for (int i = 0; i < grid.stories * 4; ++i) {
    manager.AddJointShapeH(record, false);
    manager.AddJointShapeH(record, true);
  }
}

inline void AddExtensions(CKelStbManager& manager, const RealModelGrid& grid) {
  for (int i = 0; i < grid.stories; ++i)
    manager.AddExtPropValue(L"KelStb", L"StbStory", i + 1, L"note", L"story", nullptr);
}

// Every part, in the order the model is built.
inline const std::vector<RealModelPart>& RealModelParts() {
  static const std::vector<RealModelPart> parts = {AddGridAndStories, AddColumnsAndPosts, AddGirdersAndBeams,
                                                   AddBraces,         AddFoundations,     AddConnectionDetails,
                                                   AddJointShapes,    AddExtensions};
  return parts;
}

// Builds the model into a manager whose document was loaded empty at the wanted version.
inline void BuildRealModel(CKelStbManager& manager, RealModelGrid& grid) {
  manager.SetCommon(nullptr, L"Real-shaped frame", L"bench", L"Fc24", L"JIS");
  AddNodes(manager, grid);
  for (RealModelPart part : RealModelParts()) part(manager, grid);
}

}  // namespace kel::bench
