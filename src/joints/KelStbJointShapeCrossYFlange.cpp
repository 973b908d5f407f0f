// CKelStbJointShapeCrossYFlange: the flange splice of the Y direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossYFlange.h"

const wchar_t* const CKelStbJointShapeCrossYFlange::ElementName = L"StbJointShapeCrossYFlange";

CKelStbJointShapeCrossYFlange::CKelStbJointShapeCrossYFlange(CKelStbManager* pManager)
    : CKelStbJointShapeHFlange(pManager) {}

CKelStbJointShapeCrossYFlange::~CKelStbJointShapeCrossYFlange() = default;

const wchar_t* CKelStbJointShapeCrossYFlange::GetElementName() const { return ElementName; }
