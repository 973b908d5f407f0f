// The run resolvers of the connection list views and the bolt view's element name. A run (first id, count)
// starts at the first element whose id is the first id and takes the elements that follow it in list order,
// whatever their ids, until count are taken or the list ends; it refills the same list as the view's getter.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

internal static class KelStbRuns {
  // Empties the container and fills it with a new view of every element of the run that the export gives
  // (called for the length first, then into an array of that length).
  internal static List<T> Fill<T>(List<T> container, Func<IntPtr[], int, int> export, Func<IntPtr, T> view) {
    container.Clear();
    int count = export(null, 0);
    if (count <= 0) return container;
    IntPtr[] items = new IntPtr[count];
    export(items, count);
    foreach (IntPtr item in items) container.Add(view(item));
    return container;
  }
}

public partial class CKelStbBoltsCLI {
  public List<CKelStbBoltCLI> FindBolts(int nIdBolt, int nIdBoltNum) {
    HandleRef self = Native;
    return KelStbRuns.Fill(m_vhBolts,
                           (items, capacity) => KelStbNative.CKelStbBoltsCLI_FindBolts(self, nIdBolt, nIdBoltNum,
                                                                                       items, capacity),
                           item => new CKelStbBoltCLI(m_hOwner, item));
  }
}

public partial class CKelStbCoordsCLI {
  public List<CKelStbCoordCLI> FindCoords(int nIdCoord, int nIdCoordNum) {
    HandleRef self = Native;
    return KelStbRuns.Fill(m_vhCoords,
                           (items, capacity) => KelStbNative.CKelStbCoordsCLI_FindCoords(self, nIdCoord, nIdCoordNum,
                                                                                         items, capacity),
                           item => new CKelStbCoordCLI(m_hOwner, item));
  }
}

public partial class CKelStbPlatePosesCLI {
  public List<CKelStbPlatePosCLI> FindPlatePoses(int nIdPlatePos, int nIdPlatePosNum) {
    HandleRef self = Native;
    return KelStbRuns.Fill(m_vhPlatePoses,
                           (items, capacity) => KelStbNative.CKelStbPlatePosesCLI_FindPlatePoses(
                               self, nIdPlatePos, nIdPlatePosNum, items, capacity),
                           item => new CKelStbPlatePosCLI(m_hOwner, item));
  }
}

public partial class CKelStbPlatesCLI {
  public List<CKelStbPlateCLI> FindPlates(int nIdPlate, int nIdPlateNum) {
    HandleRef self = Native;
    return KelStbRuns.Fill(m_vhPlates,
                           (items, capacity) => KelStbNative.CKelStbPlatesCLI_FindPlates(self, nIdPlate, nIdPlateNum,
                                                                                         items, capacity),
                           item => new CKelStbPlateCLI(m_hOwner, item));
  }
}

public partial class CKelStbBoltCLI {
  // The native bolt's own element name, or null when it gives none.
  public String GetElementName() {
    return KelStbText.TakeCLIString(KelStbNative.CKelStbBoltCLI_GetElementName(Native));
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbBoltsCLI_FindBolts(HandleRef self, int nIdBolt, int nIdBoltNum,
                                                       [In, Out] IntPtr[] items, int capacity);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbCoordsCLI_FindCoords(HandleRef self, int nIdCoord, int nIdCoordNum,
                                                         [In, Out] IntPtr[] items, int capacity);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbPlatePosesCLI_FindPlatePoses(HandleRef self, int nIdPlatePos,
                                                                 int nIdPlatePosNum, [In, Out] IntPtr[] items,
                                                                 int capacity);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbPlatesCLI_FindPlates(HandleRef self, int nIdPlate, int nIdPlateNum,
                                                         [In, Out] IntPtr[] items, int capacity);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern IntPtr CKelStbBoltCLI_GetElementName(HandleRef self);
}
