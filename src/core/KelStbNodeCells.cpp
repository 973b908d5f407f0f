// Spatial hash of the nodes of one list.
#include "core/KelStbNodeCells.h"

#include <algorithm>

void CKelStbNodeCells::Reset(double cellX, double cellY, double cellZ)
{
  m_cells.clear();
  m_cell[0] = cellX;
  m_cell[1] = cellY;
  m_cell[2] = cellZ;
}

void CKelStbNodeCells::Clear()
{
  m_cells.clear();
  m_cell[0] = m_cell[1] = m_cell[2] = 0.0;
}

void CKelStbNodeCells::Insert(const Entry& entry)
{
  if (!IsBuilt() || std::isnan(entry.x) || std::isnan(entry.y) || std::isnan(entry.z))
    return;
  m_cells[Key{CellIndex(entry.x, 0), CellIndex(entry.y, 1), CellIndex(entry.z, 2)}].push_back(entry);
}

bool CKelStbNodeCells::Remove(CKelStbNode* node, double x, double y, double z)
{
  if (!IsBuilt() || std::isnan(x) || std::isnan(y) || std::isnan(z))
    return false;
  const auto cell = m_cells.find(Key{CellIndex(x, 0), CellIndex(y, 1), CellIndex(z, 2)});
  if (cell == m_cells.end())
    return false;
  std::vector<Entry>& entries = cell->second;
  const auto it = std::find_if(entries.begin(), entries.end(), [node](const Entry& e) { return e.node == node; });
  if (it == entries.end())
    return false;
  entries.erase(it);
  if (entries.empty())
    m_cells.erase(cell);
  return true;
}

double CKelStbNodeCells::CountCells(const double lo[3], const double hi[3]) const
{
  double count = 1.0;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::isnan(lo[axis]) || std::isnan(hi[axis]) || lo[axis] > hi[axis])
      return 0.0;
    if (!IsBuilt())
      continue;
    // Differences of clamped indexes stay far below 2^63, and a double holds the product without overflow.
    count *= static_cast<double>(CellIndex(hi[axis], axis) - CellIndex(lo[axis], axis)) + 1.0;
  }
  return count;
}
