// CKelStbJointShapeCrossYWebLong: the long web splice of the Y direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossYWebLong.h"

const wchar_t* const CKelStbJointShapeCrossYWebLong::ElementName = L"StbJointShapeCrossYWebLong";

CKelStbJointShapeCrossYWebLong::CKelStbJointShapeCrossYWebLong(CKelStbManager* pManager)
    : CKelStbJointShapeHWeb(pManager) {}

CKelStbJointShapeCrossYWebLong::~CKelStbJointShapeCrossYWebLong() = default;

const wchar_t* CKelStbJointShapeCrossYWebLong::GetElementName() const { return ElementName; }
