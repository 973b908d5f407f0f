// SecBaseOwnerKind: the kind of section that owns a column base, which chooses the element names of the base
// and of its parts.
#pragma once

// Column bases are named after the exact class of the section that owns them. The S sections sit beside the
// bases, but the CFT and SRC column sections live in a higher layer, so the owner states its kind when it
// creates a base (constructor argument, or later the base's SetOwnerKind) instead of the base testing the
// owner's type. An owner whose class derives from one of the three column sections passes Other, as the
// exact-type test would answer.
enum class SecBaseOwnerKind {
  ColumnS,    // CKelStbSecColumnS
  ColumnCFT,  // CKelStbSecColumnCFT
  ColumnSRC,  // CKelStbSecColumnSRC
  Other,      // any other owner, such as the S brace section; the default
};
