// What every class of the assembly shares at the native boundary: the library, texts, and the facade owner.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

// The NUnit fixtures check the conversions that only later views use.
[assembly: InternalsVisibleTo("KelStbCLI.Tests")]

// A facade that owns a native tree. Its views keep it alive and ask it before every native call, so that no
// view reaches native memory after the facade released it.
internal interface IKelNativeOwner {
  // Throws ObjectDisposedException once the facade has released its native manager.
  void ThrowIfDisposed();
}

// Texts cross the boundary as zero-terminated UTF-16; a null text stays null and an empty one stays empty.
internal static class KelStbText {
  // A new native copy of the text on the global heap (null for null); the caller frees it with FreeHGlobal.
  internal static IntPtr StringToIntPtr(String text) {
    return text == null ? IntPtr.Zero : Marshal.StringToHGlobalUni(text);
  }

  // A new managed string with the characters of the native text (null for a null pointer).
  internal static String GetCLIString(IntPtr text) {
    return text == IntPtr.Zero ? null : Marshal.PtrToStringUni(text);
  }

  // GetCLIString of a text that an export handed out, which is then released.
  internal static String TakeCLIString(IntPtr text) {
    try {
      return GetCLIString(text);
    } finally {
      KelStbNative.KelStb_FreeText(text);
    }
  }
}

internal static partial class KelStbNative {
  // libKelStb.so: the shared library that holds the native classes and the C exports.
  internal const string Library = "KelStb";

  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
  internal static extern void KelStb_FreeText(IntPtr text);
}

// Kinds given as enumerations cross as the text of their member's name; NONE (0) is no kind (null).
internal static class KelStbEnumText {
  internal static String KindText(Enum kind) {
    return Convert.ToInt32(kind) == 0 ? null : kind.ToString();
  }
}
