// CKelStbManagerCLI: the two base plate adds, which pass their size, corners and eccentricity as pairs. Their
// doubles go as the host gives them (no mapping of D).
using System;
using System.Runtime.InteropServices;

public partial class CKelStbManagerCLI {
  // A base plate of that thickness and size; no corners, eccentricity or strength; bolt id, bolt count and
  // temp unset.
  public int AddBase(double dThick, double dLengthX, double dLengthY) {
    return KelStbNative.CKelStbManagerCLI_AddBase(Native, dThick, dLengthX, dLengthY);
  }

  // A base plate with the four corners in order (corner 1 to 4), the eccentricity (dHenshinX, dHenshinY), the
  // strength (null: none) and the integers as given.
  public int AddBase(double dThick, double dLengthX, double dLengthY, double dCorner1X, double dCorner1Y,
                     double dCorner2X, double dCorner2Y, double dCorner3X, double dCorner3Y, double dCorner4X,
                     double dCorner4Y, double dHenshinX, double dHenshinY, String szStrength, int nIdBolt,
                     int nIBoltNum, int nTemp) {
    return KelStbNative.CKelStbManagerCLI_AddBase_2(Native, dThick, dLengthX, dLengthY, dCorner1X, dCorner1Y,
                                                    dCorner2X, dCorner2Y, dCorner3X, dCorner3Y, dCorner4X,
                                                    dCorner4Y, dHenshinX, dHenshinY, szStrength, nIdBolt,
                                                    nIBoltNum, nTemp);
  }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddBase(HandleRef self, double dThick, double dLengthX,
                                                       double dLengthY);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbManagerCLI_AddBase_2(
      HandleRef self, double dThick, double dLengthX, double dLengthY, double dCorner1X, double dCorner1Y,
      double dCorner2X, double dCorner2Y, double dCorner3X, double dCorner3Y, double dCorner4X, double dCorner4Y,
      double dHenshinX, double dHenshinY, [MarshalAs(UnmanagedType.LPWStr)] string szStrength, int nIdBolt,
      int nIBoltNum, int nTemp);
}
