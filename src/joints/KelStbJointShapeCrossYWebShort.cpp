// CKelStbJointShapeCrossYWebShort: the short web splice of the Y direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossYWebShort.h"

const wchar_t* const CKelStbJointShapeCrossYWebShort::ElementName = L"StbJointShapeCrossYWebShort";

CKelStbJointShapeCrossYWebShort::CKelStbJointShapeCrossYWebShort(CKelStbManager* pManager)
    : CKelStbJointShapeHWeb(pManager) {}

CKelStbJointShapeCrossYWebShort::~CKelStbJointShapeCrossYWebShort() = default;

const wchar_t* CKelStbJointShapeCrossYWebShort::GetElementName() const { return ElementName; }
