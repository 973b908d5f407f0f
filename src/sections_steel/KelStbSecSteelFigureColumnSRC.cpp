// CKelStbSecSteelFigureColumnSRC: the 2.0 steel figure of an SRC column section.
#include "sections_steel/KelStbSecSteelFigureColumnSRC.h"

#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

using SrcFigure = CKelStbSecSteelFigureColumnSRC;

// field                              1.x name            2.0 name            type               write
const KelStbAttribute<SrcFigure> SrcFigure::kAttributes[] = {
    {&SrcFigure::m_sBaseType,         L"base_type",       L"base_type",       ValueKind::Text,   WriteRule::WhenSet},
    {&SrcFigure::m_nJointIdTop,       L"joint_id_top",    L"joint_id_top",    ValueKind::Int,    WriteRule::WhenSet},
    {&SrcFigure::m_nJointIdBottom,    L"joint_id_bottom", L"joint_id_bottom", ValueKind::Int,    WriteRule::WhenSet},
    {&SrcFigure::m_dLengthEmbedded,   L"length_embedded", L"length_embedded", ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const SrcFigure::ElementName = L"StbSecSteelFigureColumn_SRC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureColumnSRC";
// Variants are numbered 0 to 2. The number selects the tag in GetSecColumnSRCElementName and is
// passed on to LoadEx, so the count has to agree with what both accept.
constexpr int kVariantCount = 3;
}  // namespace

SrcFigure::CKelStbSecSteelFigureColumnSRC(CKelStbManager* pManager) : CKelStbElement(pManager) {}

SrcFigure::~CKelStbSecSteelFigureColumnSRC() = default;

const wchar_t* SrcFigure::GetElementName() const { return ElementName; }

bool SrcFigure::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<SrcFigure>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        // Finds the variant by comparing the child's name with each variant's tag; the index that
        // matches is the variant itself. A name that matches the second tag, for example, is
        // loaded with variant 1.
        for (int variant = 0; variant < kVariantCount; ++variant) {
          if (!IsSameName(name, GetSecColumnSRCElementName(variant, -1))) continue;
          // One class serves all three variants, so the part learns which one it is from LoadEx
          // and not from its type.
          auto part = std::make_unique<CKelStbSecSteelColumnSRCAbstract>(m_pManager);
          // Leaving here frees the part before it reaches the list, so m_parts holds only parts
          // that loaded fully.
          if (!part->LoadEx(r, variant)) return ChildResult::Failed;
          m_parts.push_back(std::move(part));
          return ChildResult::Loaded;
        }
        // No tag matched; the child is logged and skipped without failing the figure.
        return ChildResult::Unknown;
      });
}

bool SrcFigure::Save(kel::XmlWriter& writer) {
  // A single list holds the parts of all variants, so their document order survives a load and
  // save, unlike in the figures that keep one list per variant.
  return SaveElement<SrcFigure>(writer, *this, kAttributes, kClassName,
                                [this](kel::XmlWriter& w) { return SaveList(w, m_parts); });
}

// The figure's own rows come first here, the reverse of the other steel figures, so anything that
// reads the dumps by position must treat this one separately.
void SrcFigure::Dump(std::FILE* file) const {
  WriteTableRows<SrcFigure>(file, *this, kAttributes);
  for (const auto& part : m_parts) part->Dump(file);
}
