// The solid-model facade through the assembly: reading a KBR file, the views, their ranges and ownership.
using System;
using System.IO;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class BrepFacade : FolderFixture {
  private static void Text(BinaryWriter w, string ascii) {
    w.Write((byte)ascii.Length);
    w.Write(Encoding.ASCII.GetBytes(ascii));
  }

  private static void Vertex(BinaryWriter w, double x, double y, double z, int index) {
    w.Write(x);
    w.Write(y);
    w.Write(z);
    w.Write(index);
  }

  // One solid (id 7) of four vertices: an outer shell with one face of an outer loop and a hole loop, an inner
  // shell without faces; then an X grid line at 6000 and a Y grid line at -2000.
  private string WriteSolidFile() {
    string path = Path.Combine(m_folder, "one.kbr");
    using (var w = new BinaryWriter(File.Create(path))) {
      w.Write(Encoding.ASCII.GetBytes("KBR\0"));
      w.Write(100);
      w.Write(1);
      w.Write(2);
      foreach (int value in new[] { 1, 4, 7, 11, 12, 3, 5 }) w.Write(value);
      w.Write(12.5);
      foreach (string text in new[] { "LIST", "H-400x200", "A1", "K", "S", "SN490B", "M1", "GRP" }) Text(w, text);
      w.Write(21);
      w.Write(22);
      Vertex(w, 0, 0, 0, 0);
      Vertex(w, 1000, 0, 0, 1);
      Vertex(w, 1000, 500, 0, 2);
      Vertex(w, 0, 500, 0, 3);
      w.Write(1);  // outer shell: one face
      w.Write(0);
      w.Write(2);  // the face: two loops
      w.Write(0);
      foreach (int value in new[] { 4, 0, 0, 1, 2, 3 }) w.Write(value);
      foreach (int value in new[] { 3, 1, 3, 2, 1 }) w.Write(value);
      w.Write(0);  // inner shell: no faces
      w.Write(0);
      foreach (var plan in new[] { Tuple.Create(2, "X1", 6000.0, 0.0), Tuple.Create(1, "Y1", 0.0, -2000.0) }) {
        w.Write(1);
        w.Write(plan.Item1);
        byte[] name = new byte[16];
        Encoding.ASCII.GetBytes(plan.Item2).CopyTo(name, 0);
        w.Write(name);
        Vertex(w, plan.Item3, plan.Item4, 0, 0);
      }
    }
    return path;
  }

  [Test]
  public void NewManagerIsEmpty() {
    using (var brep = new CKelBrepManagerCLI()) {
      Assert.AreEqual(0, brep.GetSolidCount());
      Assert.IsNull(brep.GetSolid(0));
      Assert.AreEqual(0, brep.GetKeyPlanCount());
      Assert.IsNull(brep.GetKeyPlan(0));
      double minX = 0, minY = 0, maxX = 0, maxY = 0;
      brep.GetTouriMinMax(ref minX, ref minY, ref maxX, ref maxY, 1000.0);
      CollectionAssert.AreEqual(new[] { -1000.0, -1000.0, 1000.0, 1000.0 }, new[] { minX, minY, maxX, maxY });
      Assert.AreEqual(1, brep.KbrRead("/nonexistent/x.kbr"));
      Assert.AreEqual(1, brep.KbrRead(null));
    }
  }

  [Test]
  public void ReadsASolidAndWalksItsViews() {
    using (var brep = new CKelBrepManagerCLI()) {
      Assert.AreEqual(0, brep.KbrRead(WriteSolidFile()));
      Assert.AreEqual(1, brep.GetSolidCount());
      CKelBrepSolidCLI solid = brep.GetSolid(0);
      Assert.IsNull(brep.GetSolid(1));
      Assert.IsNull(brep.GetSolid(-1));
      Assert.AreEqual(7, solid.GetId());
      Assert.AreEqual(11, solid.GetBuino());
      Assert.AreEqual(3, solid.GetKaiNo());
      Assert.AreEqual(12.5, solid.GetWeight());
      Assert.AreEqual("H-400x200", solid.GetSizeStr());
      Assert.AreEqual("A1", solid.GetAiban());
      Assert.AreEqual("GRP", solid.GetSeihinGrpStr());
      Assert.AreEqual(22, solid.GetSeihinGrp());
      Assert.AreEqual(1, solid.GetInnerCount());
      Assert.AreEqual(0, solid.GetInner(0).GetFaceCount());
      Assert.IsNull(solid.GetInner(1));

      CKelBrepShellCLI outer = solid.GetOuter();
      Assert.IsNull(outer.GetFace(1));
      CKelBrepFaceCLI face = outer.GetFace(0);
      Assert.AreEqual(2, face.GetLoopCount());
      Assert.IsNull(face.GetLoop(-1));
      Assert.IsNull(face.GetLoop(face.GetLoopCount()));
      Assert.IsFalse(face.GetLoop(0).GetInner());
      CKelBrepLoopCLI hole = face.GetLoop(1);
      Assert.IsTrue(hole.GetInner());
      Assert.AreEqual(3, hole.GetVertexCount());
      Assert.IsNull(hole.GetVertex(3));
      CKelBrepVertexCLI vertex = hole.GetVertex(1);
      double x = 0, y = 0, z = 0;
      vertex.GetPoint(ref x, ref y, ref z);
      CollectionAssert.AreEqual(new[] { 1000.0, 500.0, 0.0 }, new[] { x, y, z });
      CollectionAssert.AreEqual(new[] { x, y, z }, new[] { vertex.GetPointX(), vertex.GetPointY(), vertex.GetPointZ() });

      CKelBrepKeyPlanCLI plan = brep.GetKeyPlan(0);
      Assert.AreEqual(2, plan.GetType());
      Assert.AreEqual("X1", plan.GetName());
      Assert.AreEqual(6000.0, plan.GetVetex(0).GetPointX());
      Assert.IsNull(plan.GetVetex(1));
      double minX = 0, minY = 0, maxX = 0, maxY = 0;
      brep.GetTouriMinMax(ref minX, ref minY, ref maxX, ref maxY, 100.0);
      CollectionAssert.AreEqual(new[] { 5900.0, -2100.0, 6100.0, -1900.0 }, new[] { minX, minY, maxX, maxY });
    }
  }

  [Test]
  public void RereadingReplacesSolidsAndAppendsKeyPlans() {
    using (var brep = new CKelBrepManagerCLI()) {
      string path = WriteSolidFile();
      Assert.AreEqual(0, brep.KbrRead(path));
      Assert.AreEqual(0, brep.KbrRead(path));
      Assert.AreEqual(1, brep.GetSolidCount());
      Assert.AreEqual(4, brep.GetKeyPlanCount());
      Assert.AreEqual(1, brep.KbrRead(Path.Combine(m_folder, "none.kbr")));
      Assert.AreEqual(0, brep.GetSolidCount(), "a failed read leaves no solids");
      Assert.AreEqual(4, brep.GetKeyPlanCount());
    }
  }

  [Test]
  public void LogOutWritesOnlyWithAPath() {
    using (var brep = new CKelBrepManagerCLI()) {
      brep.KbrRead(WriteSolidFile());
      brep.LogOut(null, true, true, true);
      brep.LogOut("", true, true, true);
      Assert.AreEqual(1, Directory.GetFiles(m_folder).Length);
      string log = Path.Combine(m_folder, "solids.log");
      brep.LogOut(sLogPath: log, bOuter: true, bInside: false, bVert: true);
      Assert.IsTrue(File.Exists(log));
    }
  }

  [Test]
  public void DisposeTwiceAndViewsAfterIt() {
    var brep = new CKelBrepManagerCLI();
    brep.KbrRead(WriteSolidFile());
    CKelBrepSolidCLI solid = brep.GetSolid(0);
    CKelBrepKeyPlanCLI plan = brep.GetKeyPlan(0);
    brep.Dispose();
    brep.Dispose();
    Assert.Throws<ObjectDisposedException>(() => brep.GetSolidCount());
    Assert.Throws<ObjectDisposedException>(() => solid.GetId());
    Assert.Throws<ObjectDisposedException>(() => plan.GetName());
    new CKelBrepManagerCLI().KbrRead(WriteSolidFile());  // left to the finalizer
    GC.Collect();
    GC.WaitForPendingFinalizers();
  }
}
