// CKelStbSecAbstract: the abstract steel shape of the shape library, and the shape kinds SEC_STEEL_ENUM.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/KelStbElement.h"

class CKelStbSecSteel;

// The kind of a steel shape: the index of its list in the library.
enum SEC_STEEL_ENUM : int {
  NONE_SEC = -1,
  SEC_ROLL_H = 0,
  SEC_BUILD_H = 1,
  SEC_ROLL_BOX = 2,
  SEC_BUILD_BOX = 3,
  SEC_PIPE = 4,
  SEC_ROLL_T = 5,
  SEC_ROLL_C = 6,
  SEC_ROLL_L = 7,
  SEC_ROLL_LIP_C = 8,
  SEC_ROLL_FB = 9,
  SEC_ROLL_BAR = 10,
  SEC_ROLL_LIGHT_C = 11,
  MAX_SEC_STEEL = 12,
};

// Two dimensions match when they lie within this distance of each other, both bounds included.
constexpr double STB_SHAPE_DIM_TOLERANCE = 0.01;

// The number of dimensions of the kind (0 for a kind outside 0 to 11), whether it has a type text, whether
// it has a side flag.
int SecSteelDimCount(int kind);
bool SecSteelHasType(int kind);
bool SecSteelHasSide(int kind);

// One steel shape: its name and, in each kind, a type text, dimensions and a side flag. A shape held by a
// library stays in step with the library's lookups whenever Load, Set or SetByDims changes it.
class CKelStbSecAbstract : public CKelStbElement {
public:
  explicit CKelStbSecAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // Replaces the name by the one built from the kind's pattern, stores the type (kinds with one), the
  // kind's dimensions from the array in the kind's order and the side unless INT_MIN (kinds with one).
  // False, logged and nothing changed when the array holds fewer values than the kind has dimensions.
  virtual bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) = 0;
  // The type (kinds without one but the flat bar empty it; the flat bar leaves it as it is), the kind's
  // dimensions into the first elements of the array and the side (kinds with one; else left as it is).
  // Returns the name. An array shorter than the kind's dimensions is left untouched (logged).
  virtual const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const = 0;
  // Type equal ignoring case (kinds with one), every dimension within STB_SHAPE_DIM_TOLERANCE of the stored
  // one (NaN never matches), side equal unless INT_MIN (kinds with one). False (logged) for an array
  // shorter than the kind's dimensions. The name is not compared.
  virtual bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const = 0;
  virtual SEC_STEEL_ENUM GetShapeKind() const = 0;

  // The array forms read or write exactly as many values as the kind has dimensions; a null array is
  // taken as one without values.
  bool SetByDims(const wchar_t* szType, const double* pDims, int nSide);
  const std::wstring& GetDims(std::wstring& sType, double* pDims, int& nSide) const;
  bool IsSame(const wchar_t* szType, const double* pDims, int nSide) const;

  const std::wstring& GetName() const { return m_sName; }

protected:
  // Takes the shape out of its library's lookups for as long as it lives and puts it back, under what the
  // shape then holds, when it ends. Every operation that changes a shape's name, type or dimensions
  // holds one.
  class IndexedEdit {
  public:
    explicit IndexedEdit(CKelStbSecAbstract& shape);
    ~IndexedEdit();
    IndexedEdit(const IndexedEdit&) = delete;
    IndexedEdit& operator=(const IndexedEdit&) = delete;

  private:
    CKelStbSecAbstract& m_shape;
  };

  std::wstring m_sName;

private:
  friend class CKelStbSecSteel;

  // The library that holds the shape (not owned; it owns the shape), and the shape's place in its list.
  CKelStbSecSteel* m_pLibrary = nullptr;
  std::uint32_t m_nListPos = 0;
};
