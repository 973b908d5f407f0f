// kel::joints::NamedPart: a joint shape part that is read, written and dumped as its base part is, under an
// element name of its own (the flange and web parts of the cross and T joint shapes).
#pragma once

class CKelStbManager;

namespace kel::joints {

// Base is the flange or web part; Derived declares `static const wchar_t* const ElementName`. Load, Save,
// SetFromStruct and Dump are Base's, and so are the log texts; the element name is Derived's.
template <class Base, class Derived>
class NamedPart : public Base {
public:
  explicit NamedPart(CKelStbManager* pManager) : Base(pManager) {}

  const wchar_t* GetElementName() const override { return Derived::ElementName; }
};

}  // namespace kel::joints
