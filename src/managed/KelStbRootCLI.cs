// CKelStbRootCLI: the view of the document element, with the common and model views it makes once.
using System;
using System.Runtime.InteropServices;

public partial class CKelStbRootCLI {
  internal CKelStbCommonCLI m_hCommonCLI;
  internal CKelStbModelCLI m_hModelCLI;

  partial void OnCreated() {
    m_hCommonCLI = new CKelStbCommonCLI(m_hOwner, KelStbNative.CKelStbRootCLI_GetCommon(m_pRoot));
    m_hModelCLI = new CKelStbModelCLI(m_hOwner, KelStbNative.CKelStbRootCLI_GetModel(m_pRoot));
  }

  partial void OnDisposing() {
    m_hCommonCLI.Dispose();
    m_hModelCLI.Dispose();
  }

  // The common view made with the root view: the same object every time.
  public CKelStbCommonCLI GetCommon() {
    GC.KeepAlive(Native.Wrapper);
    return m_hCommonCLI;
  }

  // The model view made with the root view: the same object every time.
  public CKelStbModelCLI GetModel() {
    GC.KeepAlive(Native.Wrapper);
    return m_hModelCLI;
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbRootCLI_GetCommon(IntPtr root);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbRootCLI_GetModel(IntPtr root);
}
