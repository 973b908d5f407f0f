// CKelStbNodesCLI: the view of the nodes list; its map of node views is keyed and ordered by id.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

public partial class CKelStbNodesCLI {
  private Dictionary<int, CKelStbNodeCLI> m_mhNodes = new Dictionary<int, CKelStbNodeCLI>();

  partial void OnDisposing() {
    m_mhNodes.Clear();
  }

  // Empties the view's map and enters a new view of every node under its id, in ascending id (the map keeps
  // that order: it is filled only after being emptied). The same map object on every call.
  public Dictionary<int, CKelStbNodeCLI> GetNodes() {
    HandleRef self = Native;
    m_mhNodes.Clear();
    int count = KelStbNative.CKelStbNodesCLI_GetNodes(self, null, null, 0);
    if (count <= 0) return m_mhNodes;
    IntPtr[] items = new IntPtr[count];
    int[] ids = new int[count];
    KelStbNative.CKelStbNodesCLI_GetNodes(self, items, ids, count);
    for (int i = 0; i < count; ++i) m_mhNodes.Add(ids[i], new CKelStbNodeCLI(m_hOwner, items[i]));
    return m_mhNodes;
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbNodesCLI_GetNodes(HandleRef self, [In, Out] IntPtr[] items, [In, Out] int[] ids,
                                                      int capacity);
}
