// A 3-D transformation p -> s * (M * p) + t with a kind code that selects shortcuts.
#include "geometry/KelGeTransform3d.h"

#include "geometry/KelGeMath3d.h"

namespace {

// Maps points and directions through a scale, a matrix and a translation, and chains such mappings
// into one. The kind code decides which of the fields Apply reads, so fields and kind have to
// agree. Compose updates the fields and picks a new kind, testing special pairs first and ending
// in a general rule; its branches depend on their order, since later ones assume the earlier pairs
// have returned.
bool IsZero(const CKelGePoint3d& p)
{
  return p.GetPointX() == 0.0 && p.GetPointY() == 0.0 && p.GetPointZ() == 0.0;
}

CKelGePoint3d Sum(const CKelGePoint3d& a, const CKelGePoint3d& b)
{
  return CKelGePoint3d(a.GetPointX() + b.GetPointX(), a.GetPointY() + b.GetPointY(),
                       a.GetPointZ() + b.GetPointZ());
}

// Kinds whose matrix may differ from the identity, so a translation applied before them has to
// pass through it.
bool IsMatrixKind(int kind)
{
  return kind == CKelGeTransform3d::kRotation || kind == CKelGeTransform3d::kMatrix ||
         kind == CKelGeTransform3d::kScaledMatrix || kind == CKelGeTransform3d::kGeneral;
}

// Kinds that act through scale and translation alone; Apply does not read their matrix.
bool IsPointKind(int kind)
{
  return kind == CKelGeTransform3d::kPointReflection || kind == CKelGeTransform3d::kUniformScaling;
}

}  // namespace

CKelGeTransform3d::CKelGeTransform3d() : m_dScale(1.0), m_nKind(kIdentity), m_dMatrix{}, m_translation()
{
  MatrixDiagonal(m_dMatrix, 1.0);
}

CKelGeTransform3d::CKelGeTransform3d(const CKelGeVector3d& axis, double angle, const CKelGePoint3d& p0)
    : m_dScale(1.0), m_nKind(kRotation), m_dMatrix{}, m_translation()
{
  MatrixRotation(m_dMatrix, axis.GetVector(), angle);
  const CKelGePoint3d rotated = MultiplyPoint(p0.GetPoint(), m_dMatrix);
  // This choice of t keeps p0 fixed. For a quarter turn about z through (1, 0, 0), M * p0 = (0, 1,
  // 0) and t = (1, -1, 0), so p0 maps to (0, 1, 0) + (1, -1, 0) = (1, 0, 0).
  m_translation.SetPoint(p0.GetPointX() - rotated.GetPointX(), p0.GetPointY() - rotated.GetPointY(),
                         p0.GetPointZ() - rotated.GetPointZ());
}

CKelGeTransform3d::CKelGeTransform3d(int kind, double scale, const double matrix[9],
                                     const CKelGePoint3d& translation)
    : m_dScale(scale), m_nKind(kind), m_dMatrix{}, m_translation(translation)
{
  // The identity goes in first, so a null matrix needs no further handling. The kind is not
  // checked against the other fields.
  MatrixDiagonal(m_dMatrix, 1.0);
  if (matrix)
    for (int i = 0; i < 9; ++i)
      m_dMatrix[i] = matrix[i];
}

CKelGeTransform3d CKelGeTransform3d::Translation(const CKelGePoint3d& t)
{
  return CKelGeTransform3d(kTranslation, 1.0, nullptr, t);
}

CKelGeTransform3d CKelGeTransform3d::PointReflection(const CKelGePoint3d& t)
{
  return CKelGeTransform3d(kPointReflection, -1.0, nullptr, t);
}

CKelGeTransform3d CKelGeTransform3d::UniformScaling(double s, const CKelGePoint3d& t)
{
  return CKelGeTransform3d(kUniformScaling, s, nullptr, t);
}

void CKelGeTransform3d::Apply(CKelGePoint3d& p) const
{
  switch (m_nKind) {
  case kIdentity:
    return;
  case kTranslation:
    p = Sum(p, m_translation);
    return;
  case kUniformScaling:
    p.Scale(m_dScale);
    p = Sum(p, m_translation);
    return;
  case kPointReflection:
    p.Negate();
    p = Sum(p, m_translation);
    return;
  // The translation is added last and is therefore not scaled or turned.
  default:
    p.Multiply(m_dMatrix);
    if (m_dScale != 1.0)
      p.Scale(m_dScale);
    p = Sum(p, m_translation);
    return;
  }
}

void CKelGeTransform3d::Apply(CKelGeVector3d& v) const
{
  // A translation does not alter a direction, so m_translation is not read here.
  switch (m_nKind) {
  case kIdentity:
  case kTranslation:
    return;
  case kPointReflection:
    v.Negate();
    return;
  case kUniformScaling:
    // Only the sign of the scale matters to a direction; its size would merely change the length.
    if (m_dScale < 0.0)
      v.Negate();
    return;
  default:
    v.Multiply(m_dMatrix);
    // The matrix may stretch the vector, so its length is restored before the sign is applied.
    v.Normalize();
    if (m_dScale < 0.0)
      v.Negate();
    return;
  }
}

// The order matters: if this shifts by (1, 0, 0) and other scales by 2, the result is 2 * p + (1,
// 0, 0), not 2 * (p + (1, 0, 0)).
void CKelGeTransform3d::Compose(const CKelGeTransform3d& other)
{
  if (other.m_nKind == kIdentity)
    return;
  if (m_nKind == kIdentity) {
    *this = other;
    return;
  }
  const int a = m_nKind;
  const int b = other.m_nKind;
  const double s2 = other.m_dScale;
  // When other is this same object, t2 refers to the translation being replaced. Each branch
  // therefore finishes reading t2 before it assigns m_translation, and s2 is a copy.
  const CKelGePoint3d& t2 = other.m_translation;

  // t + s * t2, for the kinds whose matrix is the identity.
  const auto scaledT2 = [&]() {
    CKelGePoint3d st2(t2);
    st2.Scale(m_dScale);
    return Sum(m_translation, st2);
  };
  // t + s * M * t2.
  const auto mappedT2 = [&]() {
    CKelGePoint3d mt2 = MultiplyPoint(t2.GetPoint(), m_dMatrix);
    if (m_dScale != 1.0)
      mt2.Scale(m_dScale);
    return Sum(m_translation, mt2);
  };

  if (a == kTranslation && b == kTranslation) {
    m_translation = Sum(m_translation, t2);
    return;
  }
  if (a == kUniformScaling && b == kUniformScaling) {
    m_translation = scaledT2();
    m_dScale *= s2;
    return;
  }
  if (a == kPointReflection && b == kPointReflection) {
    // -(-p + t2) + t, whatever scale the reflections carry.
    CKelGePoint3d negT2(t2);
    negT2.Negate();
    // With t = (5, 0, 0) and t2 = (2, 0, 0), x = 1 goes to 1 and then to 4, which is a shift by 3
    // = 5 - 2.
    m_translation = Sum(m_translation, negT2);
    m_dScale = 1.0;
    m_nKind = kTranslation;
    return;
  }
  if (IsMatrixKind(a) && b == kTranslation) {
    m_translation = mappedT2();
    return;
  }
  if (IsPointKind(a) && b == kTranslation) {
    // Kind and scale stay as they are. Scaling by 2 with t = (1, 0, 0) after a shift of (3, 0, 0)
    // gives t = (7, 0, 0), since 2 * (x + 3) + 1 = 2 * x + 7.
    m_translation = scaledT2();
    return;
  }
  if (a == kTranslation) {
    // The other's linear part follows unchanged, its translation adds to ours.
    m_dScale = s2;
    for (int i = 0; i < 9; ++i)
      m_dMatrix[i] = other.m_dMatrix[i];
    m_translation = Sum(m_translation, t2);
    // A rotation becomes kGeneral here as well; Apply takes the same matrix path for both.
    m_nKind = IsPointKind(b) ? b : kGeneral;
    return;
  }
  // Equal pairs have returned above, so this is one reflection and one scaling.
  if (IsPointKind(a) && IsPointKind(b)) {
    m_translation = scaledT2();
    m_dScale *= s2;
    m_nKind = kGeneral;
    return;
  }

  // General rule: s' = s * s2, M' = M * M2, t' = t + s * M * t2.
  if (!(a == kRotation && b == kRotation && IsZero(t2)))
    m_translation = mappedT2();
  // mappedT2 reads the old scale and matrix, so both may change only after the translation has
  // been computed.
  m_dScale *= s2;
  MatrixMultiply(m_dMatrix, other.m_dMatrix);
  // Either resulting kind uses the default branch of Apply, so this choice does not alter where a
  // point lands.
  m_nKind = (a == kRotation && b == kRotation) || (a == kMatrix && b == kMatrix) ? kRotation : kGeneral;
}
