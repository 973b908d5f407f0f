// CKelStbJointsCLI: the joint list view, which wraps each joint in the view of its kind; and the kind views'
// accessors of their native joints. The kind text chooses the view and the joint's class must be the one that
// view reads: a joint whose text names another class's view gets none from GetJoint and FindJoint, and a
// joint of a kind without a view of its own gets the joint base view.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

public partial class CKelStbJointsCLI {
  // The answers of the joint exports that give no view (the kind views are 1 to 10, the joint base 0).
  private const int kMissing = -2;
  private const int kMismatch = -1;

  private List<CKelStbJointCLI> m_vhJoints = new List<CKelStbJointCLI>();

  partial void OnDisposing() {
    m_vhJoints.Clear();
  }

  // A new view of a joint of this list (pJoint as a joint or as its own class), of the class its kind selects;
  // null when pJoint is not a joint of the list or its kind text names a view of another class.
  public CKelStbJointCLI GetJoint(IntPtr pJoint) {
    IntPtr kindJoint;
    int view = KelStbNative.CKelStbJointsCLI_GetJoint(Native, pJoint, out kindJoint);
    return MakeView(view, kindJoint);
  }

  // Empties the view's list and appends a new view of every joint in list order; a joint that has no view
  // of its kind (a kind text that names another class's view) is given the joint base view, so that one odd
  // joint never hides the others. The same list object on every call.
  public List<CKelStbJointCLI> GetJoints() {
    HandleRef self = Native;
    m_vhJoints.Clear();
    int count = KelStbNative.CKelStbJointsCLI_GetJoints(self, null, null, 0);
    if (count <= 0) return m_vhJoints;
    IntPtr[] items = new IntPtr[count];
    int[] views = new int[count];
    KelStbNative.CKelStbJointsCLI_GetJoints(self, items, views, count);
    for (int i = 0; i < count; ++i) {
      int view = views[i] == kMismatch ? 0 : views[i];
      m_vhJoints.Add(MakeView(view, items[i]));
    }
    return m_vhJoints;
  }

  // A new view of the first joint with that id, as GetJoint; null when no joint has it.
  public CKelStbJointCLI FindJoint(int nId) {
    IntPtr kindJoint;
    int view = KelStbNative.CKelStbJointsCLI_FindJoint(Native, nId, out kindJoint);
    return MakeView(view, kindJoint);
  }

  // The view that the export chose, on the joint as that view's native class.
  private CKelStbJointCLI MakeView(int view, IntPtr joint) {
    switch (view) {
      case 0: return new CKelStbJointCLI(m_hOwner, joint);
      case 1: return new CKelStbJointSpliceCLI(m_hOwner, joint);
      case 2: return new CKelStbJointGusset1CLI(m_hOwner, joint);
      case 3: return new CKelStbJointGusset2CLI(m_hOwner, joint);
      case 4: return new CKelStbJointGussetCTCLI(m_hOwner, joint);
      case 5: return new CKelStbJointGussetDoubleCLI(m_hOwner, joint);
      case 6: return new CKelStbJointBraceSecSteelCLI(m_hOwner, joint);
      case 7: return new CKelStbJointBraceBarCLI(m_hOwner, joint);
      case 8: return new CKelStbJointBraceKameCLI(m_hOwner, joint);
      case 9: return new CKelStbJointBraceCrossSectionCLI(m_hOwner, joint);
      case 10: return new CKelStbJointBracePLTCLI(m_hOwner, joint);
      case kMissing:
      case kMismatch:
      default: return null;
    }
  }
}

// The kind views' native joints, typed as their own classes, for callers that can hold native pointers.
public partial class CKelStbJointSpliceCLI {
  public IntPtr GetJointSplice() { return Native.Handle; }
}

public partial class CKelStbJointGusset1CLI {
  public IntPtr GetJointGusset1() { return Native.Handle; }
}

public partial class CKelStbJointGusset2CLI {
  public IntPtr GetJointGusset2() { return Native.Handle; }
}

public partial class CKelStbJointGussetCTCLI {
  public IntPtr GetJointGussetCT() { return Native.Handle; }
}

public partial class CKelStbJointGussetDoubleCLI {
  public IntPtr GetJointGussetDouble() { return Native.Handle; }
}

public partial class CKelStbJointBraceSecSteelCLI {
  public IntPtr GetJointBraceSecSteel() { return Native.Handle; }
}

public partial class CKelStbJointBraceBarCLI {
  public IntPtr GetJointBraceBar() { return Native.Handle; }
}

public partial class CKelStbJointBraceKameCLI {
  public IntPtr GetJointBraceKame() { return Native.Handle; }
}

public partial class CKelStbJointBraceCrossSectionCLI {
  public IntPtr GetJointBraceCrossSection() { return Native.Handle; }
}

public partial class CKelStbJointBracePLTCLI {
  public IntPtr GetJointBracePLT() { return Native.Handle; }
}

internal static partial class KelStbNative {
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbJointsCLI_GetJoints(HandleRef self, [In, Out] IntPtr[] items,
                                                        [In, Out] int[] views, int capacity);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbJointsCLI_GetJoint(HandleRef self, IntPtr joint, out IntPtr kindJoint);
  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern int CKelStbJointsCLI_FindJoint(HandleRef self, int nId, out IntPtr kindJoint);
}
