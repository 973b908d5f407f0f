// CKelStbJointShapeCrossXWebLong: the long web splice of the X direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossXWebLong.h"

const wchar_t* const CKelStbJointShapeCrossXWebLong::ElementName = L"StbJointShapeCrossXWebLong";

CKelStbJointShapeCrossXWebLong::CKelStbJointShapeCrossXWebLong(CKelStbManager* pManager)
    : CKelStbJointShapeHWeb(pManager) {}

CKelStbJointShapeCrossXWebLong::~CKelStbJointShapeCrossXWebLong() = default;

const wchar_t* CKelStbJointShapeCrossXWebLong::GetElementName() const { return ElementName; }
