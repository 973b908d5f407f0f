// CKelStbManagerCLI: the host's handle on one structural model; owns the native manager and its whole tree.
// The methods that only convert their arguments come from KelStbViews.table; here are ownership, the static
// helpers, and the methods that take lists.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

public partial class CKelStbManagerCLI : IDisposable, IKelNativeOwner {
  // The native manager, deleted exactly once (the pointer is cleared when it is).
  internal IntPtr m_pManager;
  internal CKelStbRootCLI m_hRootCLI;

  // A new manager without a log (its messages are dropped), holding an empty document.
  public CKelStbManagerCLI() {
    m_pManager = KelStbNative.CKelStbManagerCLI_New();
    if (m_pManager == IntPtr.Zero) throw new OutOfMemoryException();
    m_hRootCLI = new CKelStbRootCLI(this, KelStbNative.CKelStbManagerCLI_GetRoot(m_pManager));
  }

  ~CKelStbManagerCLI() {
    Dispose(false);
  }

  public void Dispose() {
    Dispose(true);
    GC.SuppressFinalize(this);
  }

  // Disposing releases the root view (and its common and model views) first; the finalizer only deletes the
  // native manager.
  protected virtual void Dispose(bool disposing) {
    if (disposing && m_hRootCLI != null) m_hRootCLI.Dispose();
    if (m_pManager == IntPtr.Zero) return;
    KelStbNative.CKelStbManagerCLI_Delete(m_pManager);
    m_pManager = IntPtr.Zero;
  }

  void IKelNativeOwner.ThrowIfDisposed() {
    if (m_pManager == IntPtr.Zero) throw new ObjectDisposedException("CKelStbManagerCLI");
  }

  internal HandleRef Native {
    get {
      if (m_pManager == IntPtr.Zero) throw new ObjectDisposedException("CKelStbManagerCLI");
      return new HandleRef(this, m_pManager);
    }
  }

  // The root view made by the constructor: the same object every time.
  public CKelStbRootCLI GetRoot() {
    ((IKelNativeOwner)this).ThrowIfDisposed();
    return m_hRootCLI;
  }

  // The native unset double for the most negative double, any other value unchanged.
  public static double D(double d) {
    return d == double.MinValue ? KelStbNative.DBL_MIN : d;
  }

  // True exactly for the native unset double.
  public static bool IsDBLMIN(double d) {
    return d == KelStbNative.DBL_MIN;
  }

  // X, Y and Z are the array's elements 0, 1 and 2 (a shorter array throws before the native call).
  public int AddNode(double[] dXYZ, bool bAddRefCount, String szKind, int nIdMember) {
    double[] xyz = { dXYZ[0], dXYZ[1], dXYZ[2] };
    return KelStbNative.CKelStbManagerCLI_AddNodeArray(Native, xyz, bAddRefCount ? 1 : 0, szKind, nIdMember);
  }

  // A null kind list finds a node of any kind; an empty one none. Each kind goes as its member's name.
  public int FindNode(double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ,
                      List<KIND_NODE_CLI> kindNodes) {
    string[] kinds = null;
    if (kindNodes != null) {
      kinds = new string[kindNodes.Count];
      for (int i = 0; i < kinds.Length; ++i) kinds[i] = kindNodes[i].ToString();
    }
    return KelStbNative.CKelStbManagerCLI_FindNodeKinds(Native, dX, dY, dZ, dAlwX, dAlwY, dAlwZ,
                                                        kinds != null ? 1 : 0, kinds, kinds != null ? kinds.Length : 0);
  }

  public int AddXAxis(double dDistance, List<int> ivNodeIds, String szName) {
    int[] ids = ivNodeIds.ToArray();
    return KelStbNative.CKelStbManagerCLI_AddXAxis(Native, dDistance, ids, ids.Length, szName);
  }

  public int AddYAxis(double dDistance, List<int> ivNodeIds, String szName) {
    int[] ids = ivNodeIds.ToArray();
    return KelStbNative.CKelStbManagerCLI_AddYAxis(Native, dDistance, ids, ids.Length, szName);
  }

  public bool AddNanameAxis(String szName, double dStartX, double dStartY, double dEndX, double dEndY,
                            List<int> ivNodeIds) {
    int[] ids = ivNodeIds.ToArray();
    return KelStbNative.CKelStbManagerCLI_AddNanameAxis(Native, szName, dStartX, dStartY, dEndX, dEndY, ids,
                                                        ids.Length) != 0;
  }

  public int AddStory(double dHeight, String szKind, List<int> ivNodeIds, String szName, String szConcreteStrength) {
    int[] ids = ivNodeIds.ToArray();
    return KelStbNative.CKelStbManagerCLI_AddStory(Native, dHeight, szKind, ids, ids.Length, szName,
                                                   szConcreteStrength);
  }

  // Each record goes field by field (key, type, value); a null field becomes an empty native text.
  public bool AddExtension(String szIdentifier, String szObjectName, int nObjectId,
                           List<stStbExtPropertyCLI> extExtProperties, String szDescription) {
    int count = extExtProperties.Count;
    string[] keys = new string[count];
    string[] types = new string[count];
    string[] values = new string[count];
    for (int i = 0; i < count; ++i) {
      stStbExtPropertyCLI property = extExtProperties[i];
      keys[i] = property.key;
      types[i] = property.type;
      values[i] = property.value;
    }
    return KelStbNative.CKelStbManagerCLI_AddExtension(Native, szIdentifier, szObjectName, nObjectId, keys, types,
                                                       values, count, szDescription) != 0;
  }
}

internal static partial class KelStbNative {
  // The native unset double (DBL_MIN).
  internal const double DBL_MIN = 2.2250738585072014e-308;

  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbManagerCLI_New();
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern void CKelStbManagerCLI_Delete(IntPtr manager);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbManagerCLI_GetRoot(IntPtr manager);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddNodeArray(HandleRef self, double[] xyz, int bAddRefCount,
                                                            [MarshalAs(UnmanagedType.LPWStr)] string szKind,
                                                            int nIdMember);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_FindNodeKinds(
      HandleRef self, double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ, int bKindsGiven,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] kinds, int nKinds);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddXAxis(HandleRef self, double dDistance, int[] ids, int nIds,
                                                        [MarshalAs(UnmanagedType.LPWStr)] string szName);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddYAxis(HandleRef self, double dDistance, int[] ids, int nIds,
                                                        [MarshalAs(UnmanagedType.LPWStr)] string szName);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddNanameAxis(HandleRef self,
                                                             [MarshalAs(UnmanagedType.LPWStr)] string szName,
                                                             double dStartX, double dStartY, double dEndX,
                                                             double dEndY, int[] ids, int nIds);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddStory(HandleRef self, double dHeight,
                                                        [MarshalAs(UnmanagedType.LPWStr)] string szKind, int[] ids,
                                                        int nIds, [MarshalAs(UnmanagedType.LPWStr)] string szName,
                                                        [MarshalAs(UnmanagedType.LPWStr)] string szConcreteStrength);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddExtension(
      HandleRef self, [MarshalAs(UnmanagedType.LPWStr)] string szIdentifier,
      [MarshalAs(UnmanagedType.LPWStr)] string szObjectName, int nObjectId,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] keys,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] types,
      [MarshalAs(UnmanagedType.LPArray, ArraySubType = UnmanagedType.LPWStr)] string[] values, int count,
      [MarshalAs(UnmanagedType.LPWStr)] string szDescription);
}
