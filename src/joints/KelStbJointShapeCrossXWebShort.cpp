// CKelStbJointShapeCrossXWebShort: the short web splice of the X direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossXWebShort.h"

const wchar_t* const CKelStbJointShapeCrossXWebShort::ElementName = L"StbJointShapeCrossXWebShort";

CKelStbJointShapeCrossXWebShort::CKelStbJointShapeCrossXWebShort(CKelStbManager* pManager)
    : CKelStbJointShapeHWeb(pManager) {}

CKelStbJointShapeCrossXWebShort::~CKelStbJointShapeCrossXWebShort() = default;

const wchar_t* CKelStbJointShapeCrossXWebShort::GetElementName() const { return ElementName; }
