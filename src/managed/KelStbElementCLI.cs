// CKelStbElementCLI: the abstract base of the views of elements with an id.
using System;

public abstract class CKelStbElementCLI : IDisposable {
  // The extension property with that key of the element in the extension with that identifier (null: the
  // default one), or null.
  public abstract CKelStbExtPropertyCLI GetExtProperty(String szKey, String szIdentifier);

  public void Dispose() {
    Dispose(true);
    GC.SuppressFinalize(this);
  }

  protected virtual void Dispose(bool disposing) {
  }
}
