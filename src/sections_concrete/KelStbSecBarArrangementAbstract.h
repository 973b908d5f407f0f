// CKelStbSecBarArrangementAbstract: what every bar set of a bar arrangement answers; the bar set kinds.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbElement.h"

// The kind of a bar set (GetKind); 4 and 8 are not used.
enum SEC_BAR_ARRANGEMENT_ENUM : int {
  NONE_SBA = -1,
  SBA_RECT_COLUMN_SAME = 0,
  SBA_RECT_COLUMN_NOT_SAME = 1,
  SBA_CIRCLE_COLUMN_SAME = 2,
  SBA_CIRCLE_COLUMN_NOT_SAME = 3,
  SBA_BEAM_SAME_SECTION = 5,
  SBA_BEAM_START_CENTER_END_SECTION = 6,
  SBA_BEAM_START_END_SECTION = 7,
  SBA_RECT = 9,
  SBA_TRIANGLE = 10,
  SBA_THREE_WAY = 11,
  SBA_CONTINUOUS = 12,
};

// One bar set: one layout of the reinforcing bars of a section, owned by its bar arrangement container. It has
// no id. The text getters answer an empty text unless the set's class says otherwise.
class CKelStbSecBarArrangementAbstract : public CKelStbElement {
public:
  explicit CKelStbSecBarArrangementAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}
  ~CKelStbSecBarArrangementAbstract() override = default;

  // The values of one bar group: diameter and pitch DBL_MIN and count INT_MIN unless the group gives them.
  // 0, or -1 for a group the set does not have.
  virtual int GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const = 0;
  // The position text; empty for a set that applies to the whole member.
  virtual const std::wstring& GetPos() const = 0;
  virtual std::wstring GetDMain() const { return std::wstring(); }
  virtual std::wstring GetD2ndMain() const { return std::wstring(); }
  virtual std::wstring GetDStirrup() const { return std::wstring(); }
  virtual std::wstring GetDWeb() const { return std::wstring(); }
  virtual std::wstring GetDBarSpacing() const { return std::wstring(); }
  virtual std::wstring GetDBand() const { return std::wstring(); }
  virtual std::wstring GetStrengthMain() const { return std::wstring(); }
  virtual std::wstring GetStrength2ndMain() const { return std::wstring(); }
  virtual std::wstring GetStrengthStirrup() const { return std::wstring(); }
  virtual std::wstring GetStrengthWeb() const { return std::wstring(); }
  virtual std::wstring GetStrengthBarSpacing() const { return std::wstring(); }
  virtual SEC_BAR_ARRANGEMENT_ENUM GetKind() const = 0;
  // The set's header row and value row of the text dump.
  virtual void Dump(std::FILE* file) const = 0;
};
