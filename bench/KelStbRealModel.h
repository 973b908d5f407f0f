// Builder of a real-shaped model for the benchmarks and the fuzz seeds: a steel frame of stories and bays with
// every member kind, foundations, connection details and the section catalogue the members refer to, added
// part by part through the manager.
#pragma once

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/KelStbAxes.h"
#include "core/KelStbManager.h"
#include "joints/KelStbJointShapeH.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "sections_concrete/KelStbSections.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecBaseConventional_S_AnchorBolt.h"
#include "sections_steel/KelStbSecBaseConventional_S_Plate.h"
#include "sections_steel/KelStbSecBaseConventional_S_RibPlate.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBrace.h"
#include "sections_steel/KelStbSecSteelColumn.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"

namespace kel::bench {

// The frame: bays in X and Y of 6 m and 8 m, stories of 4 m; node ids by position.
struct RealModelGrid {
  int baysX = 10;
  int baysY = 6;
  int stories = 8;
  std::vector<int> nodes;  // (story * (baysY + 1) + y) * (baysX + 1) + x -> node id; story 0 is the ground
  std::map<long, int> sections;  // section key (see SectionId) -> section id, filled as the members ask
  int Node(int story, int y, int x) const { return nodes[(story * (baysY + 1) + y) * (baysX + 1) + x]; }
};

// One part of the model, added after the nodes. A new kind of element is a new function and a new row of
// RealModelParts.
using RealModelPart = void (*)(CKelStbManager& manager, RealModelGrid& grid);

inline void AddNodes(CKelStbManager& manager, RealModelGrid& grid) {
  grid.nodes.clear();
  for (int s = 0; s <= grid.stories; ++s)
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x)
        grid.nodes.push_back(manager.AddNode(x * 6000.0, y * 8000.0, s * 4000.0, false,
                                             s == 0 ? L"ON_COLUMN" : L"ON_GIRDER", INT_MIN));
}

inline void AddGridAndStories(CKelStbManager& manager, RealModelGrid& grid) {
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

// The section catalogue. Each section is made on the first member that asks for it, so a small frame holds
// only the sections its members use; a full frame holds a few hundred against tens of thousands of members.
// Sections change with the story (columns every two stories above the ground one), the place in the plan
// and the span, as in a real building.

// The id of the section of that key, made by `make` when the key is new.
inline int SectionId(RealModelGrid& grid, long key, const std::function<int()>& make) {
  const auto found = grid.sections.find(key);
  if (found != grid.sections.end()) return found->second;
  const int id = make();
  if (id < 0) std::abort();  // a section the builder cannot make is a fault of the builder
  grid.sections.emplace(key, id);
  return id;
}

inline long SectionKey(int kind, int a, int b = 0, int c = 0, int d = 0) {
  return (((static_cast<long>(kind) * 100 + a) * 100 + b) * 100 + c) * 100 + d;
}

// 0 corner, 1 edge, 2 inner.
inline int PlanPlace(const RealModelGrid& grid, int y, int x) {
  const int edges = (x == 0 || x == grid.baysX) + (y == 0 || y == grid.baysY);
  return edges == 2 ? 0 : edges == 1 ? 1 : 2;
}

inline int StoryGroup(int story) { return story == 0 ? 0 : (story + 1) / 2; }

inline std::wstring Floor(int story) { return std::to_wstring(story + 1) + L"FL"; }

// Names as design tools write them: the floor, the kind in words, the mark, and for members the grid lines
// they stand on ("3FL_大梁G1_X4-Y2"); section names carry the floor range and the kind ("2FL～3FL 鉄骨柱 C12").
inline std::wstring MemberName(int story, const wchar_t* kindAndMark, int y, int x) {
  return Floor(story) + L"_" + kindAndMark + L"_X" + std::to_wstring(x + 1) + L"-Y" + std::to_wstring(y + 1);
}

inline std::wstring SectionName(int story, const wchar_t* kind, const std::wstring& mark) {
  return Floor(story) + L"～" + Floor(story + 1) + L" " + kind + L" " + mark;
}

// The name of the library's shape of that kind and sizes, added when it is new.
inline std::wstring Shape(CKelStbManager& manager, int kind, const wchar_t* type, std::initializer_list<double> sizes,
                          int side = 0) {
  const std::vector<double> values(sizes);
  return manager.FindSecSteelName(kind, type, values.data(), side);
}

// Standard shapes a library holds beside the ones the members use: a few of every kind.
inline void AddSteelShapes(CKelStbManager& manager, RealModelGrid& /*grid*/) {
  for (int i = 0; i < 4; ++i) {
    const double a = 100.0 + 25.0 * i;
    const std::wstring n = std::to_wstring(i + 1);
    manager.AddSecRollT((L"CT-" + n).c_str(), L"CT", a, 2.0 * a, 6.0 + i, 9.0 + i, 10.0);
    manager.AddSecRollC((L"[-" + n).c_str(), L"[", 2.0 * a, 0.75 * a, 6.0 + i, 9.0 + i, 10.0, 5.0, i % 2);
    manager.AddSecRollL((L"L-" + n).c_str(), L"L", a, a, 7.0 + i, 7.0 + i, 10.0, 5.0, i % 2);
    manager.AddSecRollLipC((L"C-" + n).c_str(), L"C", 2.0 * a, 0.75 * a, 20.0, 2.3 + 0.4 * i, i % 2);
    manager.AddSecRollFB((L"FB-" + n).c_str(), a, 9.0 + 3.0 * i);
    manager.AddSecRollBar((L"RB-" + n).c_str(), 9.0 + 3.0 * i);
    manager.AddSecRollLightC((L"LC-" + n).c_str(), L"LC", 2.0 * a, 0.5 * a, 0.5 * a, 3.2, 4.8, i % 2);
    manager.AddSecRollH((L"SH-" + n).c_str(), L"H", 2.0 * a, a, 5.0 + i, 7.0 + i, 8.0);
    manager.AddSecRollBox((L"P-" + n).c_str(), L"BCR", 2.0 * a, 2.0 * a, 9.0, 22.5);
    manager.AddSecPipe((L"O-" + n).c_str(), 114.3 + 25.0 * i, 4.5);
  }
}

inline const stStbSecBaseProduct& BaseProduct() {
  static const stStbSecBaseProduct product{L"KelBase", L"KB-650"};
  return product;
}

// A steel column: a built box in group 0 to 2 of the ground and low stories, cold-formed above; one steel for
// the height, or a thicker lower one in every other group. Ground columns stand on a base.
inline int ColumnSection(CKelStbManager& manager, RealModelGrid& grid, int story, int y, int x) {
  const int group = StoryGroup(story);
  const int place = PlanPlace(grid, y, x);
  const int variant = x % 2;
  return SectionId(grid, SectionKey(1, group, place, variant), [&] {
    const double size = 500.0 + 50.0 * place + 50.0 * variant;
    const double t = std::max(16.0, 40.0 - 3.0 * group);
    auto box = [&](double thick) {
      return group < 3 ? Shape(manager, SEC_BUILD_BOX, L"", {size, size, thick, thick})
                       : Shape(manager, SEC_ROLL_BOX, L"BCR", {size, size, thick, 2.5 * thick});
    };
    std::vector<stStbSecSteelColumn> records;
    if (group % 2 == 0) {
      records.push_back({L"ALL", box(t), L"SN490C", L"SN490C"});
    } else {
      records.push_back({L"BOTTOM", box(t + 3.0), L"SN490C", L"SN490C"});
      records.push_back({L"TOP", box(t), L"SN490C", L"SN490C"});
    }
    const std::wstring name = SectionName(story, L"鉄骨柱", L"C" + std::to_wstring(group * 10 + place * 2 + variant + 1));
    const std::wstring floor = Floor(story);
    if (group != 0)
      return manager.AddSecColumnS(name.c_str(), &records, floor.c_str(), L"COLUMN", 1, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN);
    if (place == 2)
      return manager.AddSecColumnS(name.c_str(), &records, floor.c_str(), L"COLUMN", 1, L"EXPOSE", &BaseProduct(),
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN);
    stStbSecBaseConventionalPlate plate;
    plate.thickness = 50.0;
    plate.lengthX = size + 300.0;
    plate.lengthY = size + 300.0;
    plate.boltHoleDiameter = 33.0;
    for (double& corner : plate.corners) corner = 50.0;
    plate.strength = L"SN490B";
    stStbSecBaseConventionalBolt bolt;
    bolt.kind = 0;
    bolt.arrangement = 0;
    bolt.length = 900.0;
    bolt.diameter = 30.0;
    bolt.strength = L"ABR490";
    bolt.d1X = 75.0;
    bolt.d2X = 150.0;
    bolt.d1Y = 75.0;
    bolt.d2Y = 150.0;
    bolt.nX = 3;
    bolt.nY = 3;
    stStbSecBaseConventionalRib rib;
    rib.a1 = 150.0;
    rib.a2 = 100.0;
    rib.b1 = 200.0;
    rib.b2 = 100.0;
    rib.t = 16.0;
    rib.strength = L"SN490B";
    rib.nX = 2;
    rib.nY = 2;
    rib.lengthEX = 50.0;
    rib.lengthEY = 50.0;
    return manager.AddSecColumnS(name.c_str(), &records, floor.c_str(), L"COLUMN", 1, L"EXPOSE", nullptr, &plate,
                                 &bolt, &rib, nullptr, nullptr, nullptr, INT_MIN, INT_MIN);
  });
}

// Concrete-filled steel tube columns on the middle line of the plan (the first line of a one-bay plan).
inline int ColumnCFTSection(CKelStbManager& manager, RealModelGrid& grid, int story) {
  const int group = StoryGroup(story);
  return SectionId(grid, SectionKey(2, group), [&] {
    const double t = std::max(12.0, 28.0 - 2.0 * group);
    const std::vector<stStbSecSteelColumnCFT> records = {
        {L"ALL", Shape(manager, SEC_PIPE, L"", {660.4, t}), L"STKN490B"}};
    const std::wstring name = SectionName(story, L"充填鋼管柱", L"CFT" + std::to_wstring(group + 1));
    return manager.GetRoot()->GetModel()->GetSections()->AddSecColumnCFT(
        name.c_str(), &records, Floor(story).c_str(), L"COLUMN", L"Fc48", 1, group == 0 ? L"EXPOSE" : nullptr,
        INT_MIN, group == 0 ? &BaseProduct() : nullptr);
  });
}

inline int PostSection(CKelStbManager& manager, RealModelGrid& grid, int story) {
  const int group = StoryGroup(story);
  return SectionId(grid, SectionKey(3, group), [&] {
    const std::vector<stStbSecSteelColumn> records = {
        {L"ALL", Shape(manager, SEC_ROLL_H, L"H", {200.0, 200.0, 8.0, 12.0, 13.0}), L"SN400B", L"SN400B"}};
    return manager.AddSecColumnS(SectionName(story, L"間柱", L"P" + std::to_wstring(group + 1)).c_str(), &records,
                                 Floor(story).c_str(),
                                 L"POST", 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 INT_MIN, INT_MIN);
  });
}

// Steel girders by story, direction, end or inner span and outer or inner frame; end spans are haunched, with
// a wider flange at the ends.
inline int GirderSection(CKelStbManager& manager, RealModelGrid& grid, int story, int direction, bool endSpan,
                         bool outerFrame) {
  return SectionId(grid, SectionKey(4, story, direction, endSpan, outerFrame), [&] {
    const double a = 600.0 + 100.0 * direction + (outerFrame ? 0.0 : 50.0) - 50.0 * (story / 7);
    const double t2 = 19.0 + 3.0 * (story % 3);
    const std::wstring middle = Shape(manager, SEC_ROLL_H, L"H", {a, 250.0, 12.0, t2, 13.0});
    std::vector<stStbSecSteelBeam> records;
    if (endSpan) {
      const std::wstring end = Shape(manager, SEC_BUILD_H, L"", {a, 300.0, 14.0, t2 + 6.0});
      records = {{L"START", end, L"SN490B", L"SN490B"},
                 {L"CENTER", middle, L"SN490B", L"SN490B"},
                 {L"END", end, L"SN490B", L"SN490B"}};
    } else {
      records = {{L"ALL", middle, L"SN490B", L"SN490B"}};
    }
    const std::wstring name =
        SectionName(story, L"鉄骨大梁", L"G" + std::to_wstring(story * 10 + direction * 4 + endSpan * 2 + outerFrame + 1));
    return manager.AddSecBeamS(name.c_str(), &records, Floor(story).c_str(), L"GIRDER", 0, endSpan ? 3 : 0,
                               INT_MIN, INT_MIN);
  });
}

inline int BeamSection(CKelStbManager& manager, RealModelGrid& grid, int story, int x) {
  const int variant = x % 3;
  return SectionId(grid, SectionKey(5, story, variant), [&] {
    const std::vector<stStbSecSteelBeam> records = {
        {L"ALL", Shape(manager, SEC_ROLL_H, L"H", {350.0 + 50.0 * variant, 175.0, 7.0, 11.0, 13.0}), L"SN400B",
         L"SN400B"}};
    const std::wstring name = SectionName(story, L"鉄骨小梁", L"B" + std::to_wstring(story * 10 + variant + 1));
    return manager.AddSecBeamS(name.c_str(), &records, Floor(story).c_str(), L"BEAM", 0, 0, INT_MIN, INT_MIN);
  });
}

// Braces: tubes on one face, built H shapes with a gusset plate on the other.
inline int BraceSection(CKelStbManager& manager, RealModelGrid& grid, int story, int side) {
  const int group = StoryGroup(story);
  return SectionId(grid, SectionKey(6, group, side), [&] {
    const std::vector<stStbSecSteelBrace> records = {
        {L"ALL",
         side == 0 ? Shape(manager, SEC_PIPE, L"", {267.4, std::max(6.0, 12.7 - group)})
                   : Shape(manager, SEC_BUILD_H, L"", {250.0, 250.0, 9.0, std::max(12.0, 19.0 - group)}),
         L"SN400B", L"SN400B"}};
    const std::wstring name = SectionName(story, L"鉛直ブレース", L"V" + std::to_wstring(group * 2 + side + 1));
    if (side == 0)
      return manager.AddSecBraceS(name.c_str(), &records, Floor(story).c_str(), L"VERTICAL", INT_MIN, INT_MIN,
                                  nullptr);
    stStbSecBaseConventionalPlate plate;
    plate.thickness = 16.0;
    plate.lengthX = 400.0;
    plate.lengthY = 300.0;
    plate.boltHoleDiameter = 22.0;
    plate.strength = L"SN400B";
    return manager.AddSecBraceS(name.c_str(), &records, Floor(story).c_str(), L"VERTICAL", INT_MIN, INT_MIN,
                                &plate);
  });
}

// RC foundation girders: more top and bottom bars at the ends of an end span (three bar sets), one set else.
inline int FoundationGirderSection(CKelStbManager& manager, RealModelGrid& grid, int direction, bool endSpan) {
  return SectionId(grid, SectionKey(7, direction, endSpan), [&] {
    const double size[2] = {500.0 + 100.0 * direction, 1500.0};
    const int end = endSpan ? 6 : 4;
    const int counts[18] = {end, 2, 0, 0, 2, end, 4, 0, 0, 0, 0, 4, end, 2, 0, 0, 2, end};
    const int stirrups = 4;
    const double pitch = 200.0;
    const int web = 2;
    const std::wstring name = SectionName(0, L"基礎梁", L"FG" + std::to_wstring(direction * 2 + endSpan + 1));
    return manager.AddSecBeamRC(name.c_str(), size, L"D29", counts, L"D13", &stirrups, &pitch, L"1FL",
                                L"GIRDER", 1, 0, INT_MIN, L"D13", &web, nullptr, nullptr, nullptr, L"Fc30",
                                L"SD390", nullptr, L"SD295", L"SD295", nullptr, 60.0, 60.0, 60.0, 70.0, DBL_MIN,
                                DBL_MIN, DBL_MIN, nullptr, nullptr);
  });
}

// RC foundation columns: the part in the footing (kind 0) and the part standing on it (kind 1).
inline int FoundationColumnSection(CKelStbManager& manager, RealModelGrid& grid, int place, int part) {
  return SectionId(grid, SectionKey(8, place, part), [&] {
    const double width = (part == 0 ? 1200.0 : 1000.0) + 100.0 * place;
    const double size[2] = {width, width};
    const int mains[2] = {5 + place, 5 + place};
    const int hoops[2] = {4, 4};
    const double pitch = 100.0;
    const std::wstring name = SectionName(0, L"基礎柱", (part == 0 ? L"FD" : L"WR") + std::to_wstring(place + 1));
    return manager.AddSecColumnRC(name.c_str(), size, L"D29", mains, 4 * (4 + place), L"D13", &pitch, hoops,
                                  L"1FL", L"COLUMN", nullptr, nullptr, nullptr, L"Fc30", L"SD390", nullptr,
                                  nullptr, L"SD295", nullptr, 60.0, 60.0, 60.0, 60.0, nullptr, DBL_MIN, DBL_MIN,
                                  DBL_MIN, DBL_MIN, DBL_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                                  INT_MIN, DBL_MIN, INT_MIN, INT_MIN);
  });
}

// Footings: corner ones cut at the corners (an octagon), inner ones with top bars too.
inline int FootingSection(CKelStbManager& manager, RealModelGrid& grid, int place) {
  return SectionId(grid, SectionKey(9, place), [&] {
    const double width = 2400.0 + 300.0 * place;
    const double size[3] = {width, width, 1200.0};
    const double chamfers[8] = {300.0, 300.0, 300.0, 300.0, 300.0, 300.0, 300.0, 300.0};
    const double bottom = 22.0;
    const int bottomCount = 10 + 2 * place;
    const double top = 16.0;
    const int topCount = place == 2 ? 10 : 0;
    const std::wstring name = SectionName(0, L"独立基礎", L"F" + std::to_wstring(place + 1));
    return manager.AddSecFoundationRC(name.c_str(), size, place == 0 ? chamfers : nullptr, &bottom, &bottomCount,
                                      &bottom, &bottomCount, &top, &topCount, &top, &topCount, nullptr, nullptr,
                                      L"Fc24", 70.0, 100.0, 70.0);
  });
}

inline int StripFootingSection(CKelStbManager& manager, RealModelGrid& grid, bool outer) {
  return SectionId(grid, SectionKey(10, outer), [&] {
    const double size[2] = {outer ? 1500.0 : 1200.0, 500.0};
    const double main = 16.0;
    const double pitch = 200.0;
    const double transverse = 13.0;
    const int count = 6;
    return manager.AddSecFoundationRC(SectionName(0, L"布基礎", outer ? L"SF1" : L"SF2").c_str(), size, &main, &pitch, &transverse, &count, &main,
                                      &pitch, &transverse, &count, L"Fc24", 70.0, 100.0, 70.0);
  });
}

// Piles: cast-in-place RC by place in the plan, steel tubes (steel) under the last line, on softer ground.
inline int PileSection(CKelStbManager& manager, RealModelGrid& grid, int place, bool steel) {
  return SectionId(grid, SectionKey(11, place, steel), [&] {
    const std::wstring name = SectionName(0, steel ? L"鋼管杭" : L"場所打ち杭", (steel ? L"PS" : L"P") + std::to_wstring(place + 1));
    if (steel) return manager.AddSecPileS(name.c_str(), 24000.0, 500.0 + 100.0 * place, 12.0, L"SKK490");
    return manager.AddSecPileRC(name.c_str(), 1000.0 + 200.0 * place, L"Fc36", 100.0, 150.0);
  });
}

inline void AddColumnsAndPosts(CKelStbManager& manager, RealModelGrid& grid) {
  for (int s = 0; s < grid.stories; ++s)
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x) {
        const bool post = (x * 3 + y) % 7 == 3;
        const bool cft = !post && y == grid.baysY / 2;
        const int section = post  ? PostSection(manager, grid, s)
                            : cft ? ColumnCFTSection(manager, grid, s)
                                  : ColumnSection(manager, grid, s, y, x);
        auto add = post ? &CKelStbManager::AddPost : &CKelStbManager::AddColumn;
        (manager.*add)(MemberName(s, post ? L"間柱P1" : cft ? L"充填鋼管柱CFT1" : L"柱C1", y, x).c_str(), grid.Node(s, y, x), grid.Node(s + 1, y, x), 0.0, section,
                       cft ? L"CFT" : L"S", DBL_MIN, DBL_MIN, 0.0, 0.0, 0.0, 0.0, 0.0, -350.0, DBL_MIN, DBL_MIN,
                       DBL_MIN, DBL_MIN, L"FIX", L"FIX", 1200.0, DBL_MIN, L"SPLICE", nullptr, -1);
      }
}

// Girders on every story, RC foundation girders on the ground.
inline void AddGirdersAndBeams(CKelStbManager& manager, RealModelGrid& grid) {
  for (int s = 0; s <= grid.stories; ++s)
    for (int y = 0; y <= grid.baysY; ++y)
      for (int x = 0; x <= grid.baysX; ++x) {
        const int here = grid.Node(s, y, x);
        const bool outerX = y == 0 || y == grid.baysY;
        const bool outerY = x == 0 || x == grid.baysX;
        const bool endX = x == 0 || x == grid.baysX - 1;
        const bool endY = y == 0 || y == grid.baysY - 1;
        if (s == 0) {
          if (x < grid.baysX)
            manager.AddGirder(MemberName(s, L"基礎梁FG1", y, x).c_str(), here, grid.Node(s, y, x + 1), 0.0,
                              FoundationGirderSection(manager, grid, 0, endX), L"RC", true, DBL_MIN, 0.0, 0.0, 0.0,
                              0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"FIX", L"FIX", DBL_MIN,
                              DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, INT_MIN, INT_MIN, -1);
          if (y < grid.baysY)
            manager.AddGirder(MemberName(s, L"基礎梁FG2", y, x).c_str(), here, grid.Node(s, y + 1, x), 0.0,
                              FoundationGirderSection(manager, grid, 1, endY), L"RC", true, DBL_MIN, 0.0, 0.0, 0.0,
                              0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"FIX", L"FIX", DBL_MIN,
                              DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, INT_MIN, INT_MIN, -1);
          continue;
        }
        if (x < grid.baysX)
          manager.AddGirder(MemberName(s, L"大梁G1", y, x).c_str(), here, grid.Node(s, y, x + 1), 0.0,
                            GirderSection(manager, grid, s, 0, endX, outerX), L"S", false, DBL_MIN, 0.0,
                            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"FIX", L"FIX",
                            DBL_MIN, DBL_MIN, 900.0, 900.0, nullptr, nullptr, nullptr, nullptr, L"BOLT", L"BOLT",
                            nullptr, nullptr, INT_MIN, INT_MIN, -1);
        if (y < grid.baysY)
          manager.AddGirder(MemberName(s, L"大梁G2", y, x).c_str(), here, grid.Node(s, y + 1, x), 0.0,
                            GirderSection(manager, grid, s, 1, endY, outerY), L"S", false, DBL_MIN, 0.0,
                            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"FIX", L"FIX",
                            DBL_MIN, DBL_MIN, 900.0, 900.0, nullptr, nullptr, nullptr, nullptr, L"BOLT", L"BOLT",
                            nullptr, nullptr, INT_MIN, INT_MIN, -1);
        if (x < grid.baysX && y < grid.baysY) {
          // A small beam across the middle of the bay, on nodes of its own.
          const int a = manager.AddNode(x * 6000.0 + 3000.0, y * 8000.0, s * 4000.0, false, L"ON_BEAM", INT_MIN);
          const int b = manager.AddNode(x * 6000.0 + 3000.0, y * 8000.0 + 8000.0, s * 4000.0, false, L"ON_BEAM",
                                        INT_MIN);
          manager.AddBeam(MemberName(s, L"小梁B1", y, x).c_str(), a, b, 0.0, BeamSection(manager, grid, s, x), L"S", false, DBL_MIN, 0.0, 0.0,
                          0.0, 0.0, 0.0, 0.0, 0.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, L"PIN", L"PIN", DBL_MIN,
                          DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, INT_MIN, INT_MIN, -1);
        }
      }
}

inline void AddBraces(CKelStbManager& manager, RealModelGrid& grid) {
  for (int s = 0; s < grid.stories; ++s)
    for (int x = 0; x < grid.baysX; x += 3) {
      for (int y : {0, grid.baysY}) {
        const int section = BraceSection(manager, grid, s, y == 0 ? 0 : 1);
        manager.AddBrace(MemberName(s, L"鉛直ブレースV1", y, x).c_str(), grid.Node(s, y, x), grid.Node(s + 1, y, x + 1), 0.0, section, L"S", L"PIN", L"PIN",
                         L"FALSE", 500.0, 500.0, L"GUSSET", L"GUSSET", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        manager.AddBrace(MemberName(s, L"鉛直ブレースV1", y, x).c_str(), grid.Node(s, y, x + 1), grid.Node(s + 1, y, x), 0.0, section, L"S", L"PIN", L"PIN",
                         L"FALSE", 500.0, 500.0, L"GUSSET", L"GUSSET", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
      }
    }
}

inline void AddFoundations(CKelStbManager& manager, RealModelGrid& grid) {
  for (int y = 0; y <= grid.baysY; ++y)
    for (int x = 0; x <= grid.baysX; ++x) {
      const int node = grid.Node(0, y, x);
      const int place = PlanPlace(grid, y, x);
      manager.AddFooting(MemberName(0, L"独立基礎F1", y, x).c_str(), node, 0.0, FootingSection(manager, grid, place), 0.0, 0.0, -1500.0, 1200.0, 1200.0,
                         1200.0, 1200.0, 0.0, 0.0);
      const bool steelPile = x == grid.baysX;
      manager.AddPile(MemberName(0, L"杭P1", y, x).c_str(), node, PileSection(manager, grid, place, steelPile), steelPile ? L"S" : L"PC", 0.0, 0.0,
                      -1500.0, 24000.0, 1000.0, 1000.0);
      manager.AddFoundationColumn(MemberName(0, L"基礎柱FC1", y, x).c_str(), node, L"RC", FoundationColumnSection(manager, grid, place, 0),
                                  FoundationColumnSection(manager, grid, place, 1), 0.0, -100.0, 1400.0, 0.0, 0.0,
                                  100.0, 100.0, 100.0, 100.0, 1200.0);
      if (x < grid.baysX)
        manager.AddStripFooting(MemberName(0, L"布基礎SF1", y, x).c_str(), node, grid.Node(0, y, x + 1),
                                StripFootingSection(manager, grid, y == 0 || y == grid.baysY), L"RC", -1500.0, 0.0,
                                300.0, 300.0);
    }
}

// Connection details: per column a base plate with its anchor bolts, per girder end a splice with its bolts,
// per brace end a gusset and a brace joint, per column top a panel zone with its diaphragm plates.
inline void AddConnectionDetails(CKelStbManager& manager, RealModelGrid& grid) {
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
inline void AddJointShapes(CKelStbManager& manager, RealModelGrid& grid) {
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

inline void AddExtensions(CKelStbManager& manager, RealModelGrid& grid) {
  for (int i = 0; i < grid.stories; ++i)
    manager.AddExtPropValue(L"KelStb", L"StbStory", i + 1, L"note", L"階の備考", nullptr);
}

// Every part, in the order the model is built.
inline const std::vector<RealModelPart>& RealModelParts() {
  static const std::vector<RealModelPart> parts = {AddGridAndStories,  AddSteelShapes, AddColumnsAndPosts,
                                                   AddGirdersAndBeams, AddBraces,      AddFoundations,
                                                   AddConnectionDetails, AddJointShapes, AddExtensions};
  return parts;
}

// The parts of connection details, which the fuzz seeds hold apart from the frame to keep each seed small.
inline bool IsDetailPart(RealModelPart part) { return part == AddConnectionDetails || part == AddJointShapes; }

// Builds the model into a manager whose document was loaded empty at the wanted version: the parts for which
// `wanted` holds (null: every part).
inline void BuildRealModel(CKelStbManager& manager, RealModelGrid& grid, bool (*wanted)(RealModelPart) = nullptr) {
  grid.sections.clear();
  manager.SetCommon(nullptr, L"（仮称）ケル本社ビル新築工事 構造設計", L"KelStb ベンチマーク", L"Fc24", L"JIS");
  AddNodes(manager, grid);
  for (RealModelPart part : RealModelParts())
    if (!wanted || wanted(part)) part(manager, grid);
}

}  // namespace kel::bench
