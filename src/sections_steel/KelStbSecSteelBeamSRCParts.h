// The five steel part variants of the ST-Bridge 2.0 SRC beam steel figure: the beam steel part under names
// of their own (Straight, Taper, Joint, Haunch, FiveTypes).
#pragma once

#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

// Lets one steel part of an SRC beam figure appear under five different element names. The fields,
// the attribute table and Load, Save, Set and Dump all come from CKelStbSecSteelBeamSAbstract, as
// do the constructors; a variant adds only its ElementName and the override that returns it. A
// change in that base therefore reaches these classes and the S beam variants alike.
class CKelStbSecSteelBeamSRCStraight : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;
  ~CKelStbSecSteelBeamSRCStraight() override = default;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};

class CKelStbSecSteelBeamSRCTaper : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;
  ~CKelStbSecSteelBeamSRCTaper() override = default;
  // ElementName is static and not dispatched, so code working through the base sees the variant's
  // name only by way of this override.
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};

class CKelStbSecSteelBeamSRCJoint : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;
  ~CKelStbSecSteelBeamSRCJoint() override = default;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};

class CKelStbSecSteelBeamSRCHaunch : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;
  ~CKelStbSecSteelBeamSRCHaunch() override = default;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};

// One object holds a single part; nothing here counts the parts or checks their positions.
class CKelStbSecSteelBeamSRCFiveTypes : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;
  ~CKelStbSecSteelBeamSRCFiveTypes() override = default;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
