// CKelStbSecBaseConventional_S: a conventional (exposed) column base at the foot or the head of a steel
// member, with its mortar height, base plate, anchor bolts and rib plates.
#pragma once

#include <cfloat>
#include <cstdio>
#include <memory>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecBaseConventional_S_AnchorBolt.h"
#include "sections_steel/KelStbSecBaseConventional_S_Plate.h"
#include "sections_steel/KelStbSecBaseConventional_S_RibPlate.h"
#include "sections_steel/KelStbSecBaseOwner.h"

// The element name of a bottom base (bTop false) or a head base (bTop true) under an owner of that kind:
// "StbSecBaseConventional_S" for a bottom base under the S and CFT columns and under any other owner,
// "StbSecBaseConventional_SRC" under an SRC column; "StbSecBaseConventionalTop_S", "_CFT" or "_SRC" for a
// head base under the three columns, and "StbSecBaseConventional_S" under any other owner. The owning
// sections use it to recognise the child while loading.
const wchar_t* GetSecBaseConventionalElementName(bool bTop, SecBaseOwnerKind owner);

class CKelStbSecBaseConventional_S : public CKelStbElement {
public:
  // The owner kind names the base and its parts (see SecBaseOwnerKind); the owner keeps the base.
  explicit CKelStbSecBaseConventional_S(CKelStbManager* pManager, SecBaseOwnerKind owner = SecBaseOwnerKind::Other);
  ~CKelStbSecBaseConventional_S() override;

  // LoadEx and SaveEx as a bottom base.
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // The bottom base's name.
  const wchar_t* GetElementName() const override;

  // Reads the base and its parts. A bottom base takes height_mortar as read and fails without any
  // attribute; a head base (bTop) may have none, and a height_mortar it has sets the mortar height to 0.0.
  // False as well when an attribute or a child's name cannot be read or a part fails to load.
  virtual bool LoadEx(kel::XmlReader& reader, bool bTop);
  // Writes the base under the name for bTop: a bottom base with height_mortar (always), a head base without
  // attributes, then the plate, anchor bolts and rib plates that exist. False at the first failing write.
  virtual bool SaveEx(kel::XmlWriter& writer, bool bTop);

  // The part, created with this base's owner kind when absent and bCreate is true; else the part or null.
  // The base keeps the part.
  CKelStbSecBaseConventional_S_Plate* GetSecBasePlate(bool bCreate);
  CKelStbSecBaseConventional_S_AnchorBolt* GetSecBaseAnchorBolt(bool bCreate);
  CKelStbSecBaseConventional_S_RibPlate* GetSecBaseRibPlate(bool bCreate);

  // Stores the mortar height (DBL_MIN keeps it); for each record given (not null) the part is created when
  // absent and filled from it. False when a part refuses its record (an anchor bolt diameter that is not a
  // number or does not fit an int); the other records are still taken. Otherwise true.
  bool Set(const stStbSecBaseConventionalPlate* pPlate, const stStbSecBaseConventionalBolt* pBolt,
           const stStbSecBaseConventionalRib* pRib, double heightMortar);
  // The mortar height into *pHeightMortar, and a new record of each existing part into the matching out
  // pointer (the caller owns it); an absent part or a null out pointer leaves that pointer untouched. True.
  bool Get(std::unique_ptr<stStbSecBaseConventionalPlate>* pPlate,
           std::unique_ptr<stStbSecBaseConventionalBolt>* pBolt, std::unique_ptr<stStbSecBaseConventionalRib>* pRib,
           double* pHeightMortar) const;

  // DBL_MIN until read or set.
  double GetHeightMortar() const { return m_dHeightMortar; }

  SecBaseOwnerKind GetOwnerKind() const { return m_owner; }
  // Changes the owner kind of the base and of the parts it has.
  void SetOwnerKind(SecBaseOwnerKind owner);

  // The base's own header row and value row of the text dump (the parts are not dumped).
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBaseConventional_S> kAttributes[];

private:
  double m_dHeightMortar = DBL_MIN;
  std::unique_ptr<CKelStbSecBaseConventional_S_Plate> m_pPlate;
  std::unique_ptr<CKelStbSecBaseConventional_S_AnchorBolt> m_pAnchorBolt;
  std::unique_ptr<CKelStbSecBaseConventional_S_RibPlate> m_pRibPlate;
  SecBaseOwnerKind m_owner;
};
