// The section views with rules of their own: the shape protocol of CKelStbSecAbstractCLI, the lookup of a
// shape by name as a view of its own class, the figure's kind and sizes, and the comparison of base products.
// The mechanical getters and lists come from KelStbViewsSections.table.
using System;
using System.Runtime.InteropServices;

// The number of dimensions of each steel shape kind, in kind order: an array shorter than that throws before
// the native side is reached.
internal static class KelStbShapeDims {
  private static readonly int[] s_counts = { 5, 4, 4, 4, 2, 5, 6, 6, 4, 2, 1, 5 };

  // The kind's count; 0 for a kind outside 0 to 11.
  internal static int Count(int kind) {
    return kind >= 0 && kind < s_counts.Length ? s_counts[kind] : 0;
  }

  // Throws IndexOutOfRangeException when the array holds fewer than the kind's dimensions (and at least one
  // value: the array's first element is what the native side is given); a null array throws
  // NullReferenceException.
  internal static void Check(double[] dKzSize, int kind) {
    if (dKzSize.Length < Math.Max(1, Count(kind))) throw new IndexOutOfRangeException();
  }
}

// The view of one steel shape of a shape library. Every shape view derives it and answers the shape protocol
// the same way, through the native shape's own operations.
public abstract class CKelStbSecAbstractCLI {
  internal IntPtr m_pSecAbstract;
  // The facade whose native tree holds the shape; the view keeps it alive.
  private readonly IKelNativeOwner m_hOwner;

  // The kind of the view's class, which fixes the number of dimensions its arrays must hold.
  private readonly int m_nKind;

  internal CKelStbSecAbstractCLI(IKelNativeOwner owner, IntPtr native, SEC_STEEL_ENUM_CLI kind) {
    m_hOwner = owner;
    m_pSecAbstract = native;
    m_nKind = (int)kind;
  }

  internal IKelNativeOwner Owner { get { return m_hOwner; } }

  internal HandleRef Native {
    get {
      m_hOwner.ThrowIfDisposed();
      return new HandleRef(m_hOwner, m_pSecAbstract);
    }
  }

  public String GetName() {
    return KelStbText.TakeCLIString(KelStbNative.CKelStbSecAbstractCLI_GetName(Native));
  }

  // Stores the type (kinds with one), the dimensions from dKzSize[0] in the kind's order and the side (kinds
  // with one, unless int.MinValue), and renames the shape by its kind's pattern.
  public abstract bool Set(String szType, double[] dKzSize, int nSide);
  // Writes the dimensions to dKzSize from index 0 and the side to nSide (kinds with one; otherwise nSide stays
  // as given) and returns the shape's name. strType is not used.
  public abstract String Get(String strType, double[] dKzSize, ref int nSide);
  // Type equal ignoring case, every dimension within 0.01, and the side unless int.MinValue.
  public abstract bool IsEqualTo(String szType, double[] dKzSize, int nSide);
  public abstract SEC_STEEL_ENUM_CLI GetKind();

  // The shape protocol as every shape view implements it. Each checks the array against the kind's number of
  // dimensions before the native call.
  protected bool SetDims(String szType, double[] dKzSize, int nSide) {
    HandleRef self = Native;
    KelStbShapeDims.Check(dKzSize, m_nKind);
    return KelStbNative.CKelStbSecAbstractCLI_SetByDims(self, szType, dKzSize, dKzSize.Length, nSide) != 0;
  }

  protected String GetDims(double[] dKzSize, ref int nSide) {
    HandleRef self = Native;
    KelStbShapeDims.Check(dKzSize, m_nKind);
    return KelStbText.TakeCLIString(KelStbNative.CKelStbSecAbstractCLI_GetDims(self, dKzSize, dKzSize.Length,
                                                                               ref nSide));
  }

  protected bool IsSameDims(String szType, double[] dKzSize, int nSide) {
    HandleRef self = Native;
    KelStbShapeDims.Check(dKzSize, m_nKind);
    return KelStbNative.CKelStbSecAbstractCLI_IsSame(self, szType, dKzSize, dKzSize.Length, nSide) != 0;
  }

  protected SEC_STEEL_ENUM_CLI ShapeKind() {
    return (SEC_STEEL_ENUM_CLI)KelStbNative.CKelStbSecAbstractCLI_GetShapeKind(Native);
  }

  // A new view of the shape's own class over the native shape; null for a null shape or an unknown kind.
  internal static CKelStbSecAbstractCLI Make(IKelNativeOwner owner, IntPtr shape, int kind) {
    if (shape == IntPtr.Zero) return null;
    switch ((SEC_STEEL_ENUM_CLI)kind) {
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_H_CLI: return new CKelStbSecRollHCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_BUILD_H_CLI: return new CKelStbSecBuildHCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_BOX_CLI: return new CKelStbSecRollBoxCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_BUILD_BOX_CLI: return new CKelStbSecBuildBoxCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_PIPE_CLI: return new CKelStbSecPipeCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_T_CLI: return new CKelStbSecRollTCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_C_CLI: return new CKelStbSecRollCCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_L_CLI: return new CKelStbSecRollLCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_LIP_C_CLI: return new CKelStbSecRollLipCCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_FB_CLI: return new CKelStbSecRollFBCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_BAR_CLI: return new CKelStbSecRollBarCLI(owner, shape);
      case SEC_STEEL_ENUM_CLI.SEC_ROLL_LIGHT_C_CLI: return new CKelStbSecRollLightCCLI(owner, shape);
      default: return null;
    }
  }
}

public partial class CKelStbSecSteelCLI {
  // The first shape of that name ignoring case, the lists searched in kind order, as a view of its own class;
  // null when none.
  public CKelStbSecAbstractCLI FindSecSteel(String szName) {
    int kind;
    IntPtr shape = KelStbNative.CKelStbSecSteelCLI_FindSecSteel(Native, szName, out kind);
    return CKelStbSecAbstractCLI.Make(m_hOwner, shape, kind);
  }
}

public partial class CKelStbSecBaseProductCLI {
  // Both texts equal, ordinal and case-sensitive: the company first, then the code.
  public bool IsEqual(CKelStbSecBaseProductCLI secBaseProduct) {
    if (!String.Equals(secBaseProduct.GetProductCompany(), GetProductCompany(), StringComparison.Ordinal))
      return false;
    return String.Equals(secBaseProduct.GetProductCode(), GetProductCode(), StringComparison.Ordinal);
  }
}

public partial class CKelStbSecFigureCLI {
  // The kind of the figure's outline; NONE_SF_CLI without an outline.
  public SEC_FIGURE_ENUM_CLI GetKind() {
    return (SEC_FIGURE_ENUM_CLI)KelStbNative.CKelStbSecFigureCLI_GetKind(Native);
  }

  // The outline's main dimensions (0.0 for those it does not have) and their count, which may exceed four;
  // 0 without an outline.
  public int GetSize(ref double dSize1, ref double dSize2, ref double dSize3, ref double dSize4) {
    dSize1 = dSize2 = dSize3 = dSize4 = 0.0;
    double[] sizes = new double[4];
    int count = KelStbNative.CKelStbSecFigureCLI_GetSize(Native, sizes);
    if (count <= 0) return count;
    dSize1 = sizes[0];
    if (count > 1) dSize2 = sizes[1];
    if (count > 2) dSize3 = sizes[2];
    if (count > 3) dSize4 = sizes[3];
    return count;
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbSecAbstractCLI_GetName(HandleRef shape);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbSecAbstractCLI_SetByDims(HandleRef shape,
                                                             [MarshalAs(UnmanagedType.LPWStr)] string szType,
                                                             double[] dims, int count, int nSide);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbSecAbstractCLI_GetDims(HandleRef shape, [In, Out] double[] dims, int count,
                                                              ref int nSide);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbSecAbstractCLI_IsSame(HandleRef shape,
                                                          [MarshalAs(UnmanagedType.LPWStr)] string szType,
                                                          double[] dims, int count, int nSide);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbSecAbstractCLI_GetShapeKind(HandleRef shape);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbSecSteelCLI_FindSecSteel(HandleRef steel,
                                                                [MarshalAs(UnmanagedType.LPWStr)] string szName,
                                                                out int kind);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbSecFigureCLI_GetKind(HandleRef figure);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbSecFigureCLI_GetSize(HandleRef figure, [In, Out] double[] sizes);
}
