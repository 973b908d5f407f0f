// CKelStbManagerCLI: the section operations that take arrays, steel part lists or records. The ones that only
// pass their arguments on come from KelStbViewsSections.table.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

public partial class CKelStbManagerCLI {
  // The name of the first shape of that kind with that type, sizes and side, or of a new shape made from
  // them; "" for a kind outside 0 to 11. The array must hold the kind's number of sizes (at least one):
  // fewer throw IndexOutOfRangeException before the native call.
  public String FindSecSteelName(SEC_STEEL_ENUM_CLI kind, String szType, double[] dKzSize, int nSide) {
    HandleRef self = Native;
    KelStbShapeDims.Check(dKzSize, (int)kind);
    return KelStbText.TakeCLIString(KelStbNative.CKelStbManagerCLI_FindSecSteelName(self, (int)kind, szType, dKzSize,
                                                                                    dKzSize.Length, nSide));
  }

  // A rectangular RC column section dX by dY with one cover depth for all four sides and no reinforcement.
  public int AddSecColumnRC(String szName, String szFloor, KIND_COLUMN_CLI enKindColumn, double dDepthCover,
                            double dX, double dY) {
    return KelStbNative.CKelStbManagerCLI_AddSecColumnRC(Native, szName, szFloor, KelStbEnumText.KindText(enKindColumn),
                                                         dDepthCover, dX, dY);
  }

  // The steel parts and the records are copied for the call (a null record gives none); the bases get no
  // anchor bolts and no rib plates.
  public int AddSecColumnS(String szName, List<stStbSecSteelColumnCLI> secSteelColumns, String szFloor,
                           KIND_COLUMN_CLI enKindColumn, int nDirection, String szBaseType,
                           stStbSecBaseProductCLI secBaseProduct, stStbSecBaseConventionalPlateCLI pSecBaseConvenPL,
                           stStbSecBaseConventionalPlateCLI pSecBaseConvenTopPL) {
    HandleRef self = Native;
    var parts = new SteelParts(secSteelColumns.Count);
    foreach (stStbSecSteelColumnCLI part in secSteelColumns)
      parts.Add(part.pos, part.shape, part.strength_main, part.strength_web);
    return KelStbNative.CKelStbManagerCLI_AddSecColumnS(
        self, szName, parts.Pos, parts.Shape, parts.StrengthMain, parts.StrengthWeb, parts.Count, szFloor,
        KelStbEnumText.KindText(enKindColumn), nDirection, szBaseType, secBaseProduct != null ? 1 : 0,
        secBaseProduct != null ? secBaseProduct.product_company : null,
        secBaseProduct != null ? secBaseProduct.product_code : null, pSecBaseConvenPL != null ? 1 : 0,
        PlateValues(pSecBaseConvenPL), pSecBaseConvenTopPL != null ? 1 : 0, PlateValues(pSecBaseConvenTopPL));
  }

  public int AddSecBeamS(String szName, List<stStbSecSteelBeamCLI> secSteelBeams, String szFloor,
                         KIND_BEAM_CLI enKindBeam, int nIsCanti) {
    HandleRef self = Native;
    var parts = new SteelParts(secSteelBeams.Count);
    foreach (stStbSecSteelBeamCLI part in secSteelBeams)
      parts.Add(part.pos, part.shape, part.strength_main, part.strength_web);
    return KelStbNative.CKelStbManagerCLI_AddSecBeamS(self, szName, parts.Pos, parts.Shape, parts.StrengthMain,
                                                      parts.StrengthWeb, parts.Count, szFloor,
                                                      KelStbEnumText.KindText(enKindBeam), nIsCanti);
  }

  public int AddSecBraceS(String szName, List<stStbSecSteelBraceCLI> secSteelBraces, String szFloor,
                          KIND_BRACE_CLI enKindBrace) {
    HandleRef self = Native;
    var parts = new SteelParts(secSteelBraces.Count);
    foreach (stStbSecSteelBraceCLI part in secSteelBraces)
      parts.Add(part.pos, part.shape, part.strength_main, part.strength_web);
    return KelStbNative.CKelStbManagerCLI_AddSecBraceS(self, szName, parts.Pos, parts.Shape, parts.StrengthMain,
                                                       parts.StrengthWeb, parts.Count, szFloor,
                                                       KelStbEnumText.KindText(enKindBrace));
  }

  // A null product matches a section without one.
  public int FindSecColumnS(String szName, String szFloor, KIND_COLUMN_CLI enKindColumn, int nDirection,
                            String szBaseType, stStbSecBaseProductCLI secBaseProduct, bool bSecBaseConvenPL,
                            bool bSecBaseConvenTopPL) {
    return KelStbNative.CKelStbManagerCLI_FindSecColumnS(
        Native, szName, szFloor, KelStbEnumText.KindText(enKindColumn), nDirection, szBaseType,
        secBaseProduct != null ? 1 : 0, secBaseProduct != null ? secBaseProduct.product_company : null,
        secBaseProduct != null ? secBaseProduct.product_code : null, bSecBaseConvenPL ? 1 : 0,
        bSecBaseConvenTopPL ? 1 : 0);
  }

  public int FindSecColumnS(String szName, String szFloor, KIND_COLUMN_CLI enKindColumn, int nDirection,
                            String szBaseType, stStbSecBaseProductCLI secBaseProduct) {
    return FindSecColumnS(szName, szFloor, enKindColumn, nDirection, szBaseType, secBaseProduct, false, false);
  }

  // The thickness and the two lengths of a plate record; null for none.
  private static double[] PlateValues(stStbSecBaseConventionalPlateCLI plate) {
    return plate == null ? null : new[] { plate.dThick, plate.dLengthX, plate.dLengthY };
  }

  // The steel parts of a section as the four parallel text arrays the native side takes.
  private sealed class SteelParts {
    internal readonly string[] Pos;
    internal readonly string[] Shape;
    internal readonly string[] StrengthMain;
    internal readonly string[] StrengthWeb;
    internal int Count;

    internal SteelParts(int capacity) {
      Pos = new string[capacity];
      Shape = new string[capacity];
      StrengthMain = new string[capacity];
      StrengthWeb = new string[capacity];
    }

    internal void Add(string pos, string shape, string strengthMain, string strengthWeb) {
      Pos[Count] = pos;
      Shape[Count] = shape;
      StrengthMain[Count] = strengthMain;
      StrengthWeb[Count] = strengthWeb;
      ++Count;
    }
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbManagerCLI_FindSecSteelName(HandleRef self, int nKind,
                                                                   [MarshalAs(UnmanagedType.LPWStr)] string szType,
                                                                   double[] sizes, int count, int nSide);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddSecColumnRC(HandleRef self,
                                                              [MarshalAs(UnmanagedType.LPWStr)] string szName,
                                                              [MarshalAs(UnmanagedType.LPWStr)] string szFloor,
                                                              [MarshalAs(UnmanagedType.LPWStr)] string szKindColumn,
                                                              double dDepthCover, double dX, double dY);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddSecColumnS(
      HandleRef self, [MarshalAs(UnmanagedType.LPWStr)] string szName,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] pos,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] shape,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] strengthMain,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] strengthWeb, int nParts,
      [MarshalAs(UnmanagedType.LPWStr)] string szFloor, [MarshalAs(UnmanagedType.LPWStr)] string szKindColumn,
      int nDirection, [MarshalAs(UnmanagedType.LPWStr)] string szBaseType, int bProduct,
      [MarshalAs(UnmanagedType.LPWStr)] string szProductCompany,
      [MarshalAs(UnmanagedType.LPWStr)] string szProductCode, int bPlate, double[] plate, int bTopPlate,
      double[] topPlate);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddSecBeamS(
      HandleRef self, [MarshalAs(UnmanagedType.LPWStr)] string szName,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] pos,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] shape,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] strengthMain,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] strengthWeb, int nParts,
      [MarshalAs(UnmanagedType.LPWStr)] string szFloor, [MarshalAs(UnmanagedType.LPWStr)] string szKindBeam,
      int nIsCanti);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddSecBraceS(
      HandleRef self, [MarshalAs(UnmanagedType.LPWStr)] string szName,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] pos,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] shape,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] strengthMain,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] strengthWeb, int nParts,
      [MarshalAs(UnmanagedType.LPWStr)] string szFloor, [MarshalAs(UnmanagedType.LPWStr)] string szKindBrace);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_FindSecColumnS(
      HandleRef self, [MarshalAs(UnmanagedType.LPWStr)] string szName,
      [MarshalAs(UnmanagedType.LPWStr)] string szFloor, [MarshalAs(UnmanagedType.LPWStr)] string szKindColumn,
      int nDirection, [MarshalAs(UnmanagedType.LPWStr)] string szBaseType, int bProduct,
      [MarshalAs(UnmanagedType.LPWStr)] string szProductCompany,
      [MarshalAs(UnmanagedType.LPWStr)] string szProductCode, int bSecBaseConvenPL, int bSecBaseConvenTopPL);
}
