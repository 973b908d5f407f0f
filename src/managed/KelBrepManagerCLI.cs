// CKelBrepManagerCLI: the host's handle on one set of solids; owns the native manager. The table gives its
// plain methods; here are ownership and the results by reference.
using System;
using System.Runtime.InteropServices;

public partial class CKelBrepManagerCLI : IDisposable, IKelNativeOwner {
  // The native manager, released exactly once (the pointer is cleared when it is).
  internal IntPtr m_pManager;

  // A new manager: point tolerance 0.0001, no solids, no key plans.
  public CKelBrepManagerCLI() {
    m_pManager = KelStbNative.CKelBrepManagerCLI_New();
    if (m_pManager == IntPtr.Zero) throw new OutOfMemoryException();
  }

  ~CKelBrepManagerCLI() {
    Dispose(false);
  }

  public void Dispose() {
    Dispose(true);
    GC.SuppressFinalize(this);
  }

  protected virtual void Dispose(bool disposing) {
    if (m_pManager == IntPtr.Zero) return;
    KelStbNative.CKelBrepManagerCLI_Delete(m_pManager);
    m_pManager = IntPtr.Zero;
  }

  void IKelNativeOwner.ThrowIfDisposed() {
    if (m_pManager == IntPtr.Zero) throw new ObjectDisposedException("CKelBrepManagerCLI");
  }

  internal HandleRef Native {
    get {
      if (m_pManager == IntPtr.Zero) throw new ObjectDisposedException("CKelBrepManagerCLI");
      return new HandleRef(this, m_pManager);
    }
  }

  // The plan extent of the grid lines, widened by dHanare.
  public void GetTouriMinMax(ref double dMinX, ref double dMinY, ref double dMaxX, ref double dMaxY, double dHanare) {
    double[] extent = new double[4];
    KelStbNative.CKelBrepManagerCLI_GetTouriMinMax(Native, extent, dHanare);
    dMinX = extent[0];
    dMinY = extent[1];
    dMaxX = extent[2];
    dMaxY = extent[3];
  }
}

public partial class CKelBrepVertexCLI {
  public void GetPoint(ref double dX, ref double dY, ref double dZ) {
    double[] xyz = new double[3];
    KelStbNative.CKelBrepVertexCLI_GetPoint(Native, xyz);
    dX = xyz[0];
    dY = xyz[1];
    dZ = xyz[2];
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelBrepManagerCLI_New();
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern void CKelBrepManagerCLI_Delete(IntPtr manager);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern void CKelBrepManagerCLI_GetTouriMinMax(HandleRef self, [In, Out] double[] extent,
                                                                double dHanare);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern void CKelBrepVertexCLI_GetPoint(HandleRef self, [In, Out] double[] xyz);
}
