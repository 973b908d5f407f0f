// The exports of the section views and the facade's section operations written by hand: the shape
// protocol, the lookup of a shape with its kind, the figure's sizes, and the operations that take arrays or
// records.
#pragma once

#include <cstdint>

extern "C" {

// The shape's name; a shape's handle is its CKelStbSecAbstract pointer.
char16_t* CKelStbSecAbstractCLI_GetName(void* pShape) noexcept;
// The shape protocol over nDims doubles at pDims (the managed side has checked them against the kind; the
// native shape checks again and fails with nothing read or written).
int32_t CKelStbSecAbstractCLI_SetByDims(void* pShape, const char16_t* szType, const double* pDims, int32_t nDims,
                                        int32_t nSide) noexcept;
// Writes the dimensions and, for kinds with a side, *pSide (else *pSide stays); returns the name.
char16_t* CKelStbSecAbstractCLI_GetDims(void* pShape, double* pDims, int32_t nDims, int32_t* pSide) noexcept;
int32_t CKelStbSecAbstractCLI_IsSame(void* pShape, const char16_t* szType, const double* pDims, int32_t nDims,
                                     int32_t nSide) noexcept;
int32_t CKelStbSecAbstractCLI_GetShapeKind(void* pShape) noexcept;

// The first shape of that name ignoring case and its kind into *pKind; null and -1 when none.
void* CKelStbSecSteelCLI_FindSecSteel(void* pSteel, const char16_t* szName, int32_t* pKind) noexcept;

// The figure's outline kind (-1 without an outline) and its sizes into pSizes (four doubles) with their count.
int32_t CKelStbSecFigureCLI_GetKind(void* pFigure) noexcept;
int32_t CKelStbSecFigureCLI_GetSize(void* pFigure, double* pSizes) noexcept;
}

// The facade's section operations that take arrays or records. The steel parts of a section come as four
// parallel text arrays of nParts entries (a null text gives an empty one); a record argument is given
// when its flag is not 0.
extern "C" {

// The name of a matching shape of that kind, or of a new one made from the nDims sizes; empty for a kind
// outside 0 to 11 or fewer sizes than the kind has.
char16_t* CKelStbManagerCLI_FindSecSteelName(void* pManager, int32_t nKind, const char16_t* szType,
                                             const double* pSizes, int32_t nDims, int32_t nSide) noexcept;
// The short RC column add: a rectangle dX by dY, one cover depth for all four.
int32_t CKelStbManagerCLI_AddSecColumnRC(void* pManager, const char16_t* szName, const char16_t* szFloor,
                                         const char16_t* szKindColumn, double dDepthCover, double dX,
                                         double dY) noexcept;
int32_t CKelStbManagerCLI_AddSecColumnS(void* pManager, const char16_t* szName, const char16_t* const* pPos,
                                        const char16_t* const* pShape, const char16_t* const* pStrengthMain,
                                        const char16_t* const* pStrengthWeb, int32_t nParts,
                                        const char16_t* szFloor, const char16_t* szKindColumn, int32_t nDirection,
                                        const char16_t* szBaseType, int32_t bProduct,
                                        const char16_t* szProductCompany, const char16_t* szProductCode,
                                        int32_t bPlate, const double* pPlate, int32_t bTopPlate,
                                        const double* pTopPlate) noexcept;
int32_t CKelStbManagerCLI_AddSecBeamS(void* pManager, const char16_t* szName, const char16_t* const* pPos,
                                      const char16_t* const* pShape, const char16_t* const* pStrengthMain,
                                      const char16_t* const* pStrengthWeb, int32_t nParts, const char16_t* szFloor,
                                      const char16_t* szKindBeam, int32_t nIsCanti) noexcept;
int32_t CKelStbManagerCLI_AddSecBraceS(void* pManager, const char16_t* szName, const char16_t* const* pPos,
                                       const char16_t* const* pShape, const char16_t* const* pStrengthMain,
                                       const char16_t* const* pStrengthWeb, int32_t nParts, const char16_t* szFloor,
                                       const char16_t* szKindBrace) noexcept;
int32_t CKelStbManagerCLI_FindSecColumnS(void* pManager, const char16_t* szName, const char16_t* szFloor,
                                         const char16_t* szKindColumn, int32_t nDirection,
                                         const char16_t* szBaseType, int32_t bProduct,
                                         const char16_t* szProductCompany, const char16_t* szProductCode,
                                         int32_t bSecBaseConvenPL, int32_t bSecBaseConvenTopPL) noexcept;
}
