// The structural-model facade through the assembly: ownership, texts, lists, failures and the grid views.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;
using NUnit.Framework;

internal static class TestFiles {
  // A new empty folder under the system's temporary folder.
  internal static string NewFolder() {
    string folder = Path.Combine(Path.GetTempPath(), "kelstbcli-" + Guid.NewGuid().ToString("N"));
    Directory.CreateDirectory(folder);
    return folder;
  }

  internal static string Write(string folder, string name, string text) {
    string path = Path.Combine(folder, name);
    File.WriteAllText(path, text, new UTF8Encoding(false));
    return path;
  }
}

// A fixture whose every test has a new empty folder of its own, m_folder, removed after the test.
public abstract class FolderFixture {
  protected string m_folder;

  [SetUp]
  public void MakeFolder() {
    m_folder = TestFiles.NewFolder();
  }

  [TearDown]
  public void RemoveFolder() {
    Directory.Delete(m_folder, true);
  }
}

[TestFixture]
public class ManagerFacade : FolderFixture {
  // A 1.4 document whose nodes come in the order 7, 2, 5, with an X axis without node list, a story without
  // node list and one drawing axis.
  private const string GridDocument =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
      "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"p\" app_name=\"a\"/><StbModel>" +
      "<StbNodes>" +
      "<StbNode id=\"7\" x=\"7.0\" y=\"0.0\" z=\"0.0\" kind=\"ON_GRID\"/>" +
      "<StbNode id=\"2\" x=\"2.0\" y=\"0.0\" z=\"0.0\" kind=\"ON_BEAM\"/>" +
      "<StbNode id=\"5\" x=\"5.0\" y=\"0.0\" z=\"0.0\" kind=\"ON_GRID\"/>" +
      "</StbNodes>" +
      "<StbAxes><StbX_Axis id=\"10\" name=\"X1\" distance=\"0.0\"/></StbAxes>" +
      "<StbStories><StbStory id=\"20\" name=\"1F\" height=\"0.0\" kind=\"GENERAL\"/></StbStories>" +
      "</StbModel></ST_BRIDGE>\n";

  private CKelStbManagerCLI LoadGrid() {
    var manager = new CKelStbManagerCLI();
    Assert.IsTrue(manager.Load(TestFiles.Write(m_folder, "grid.stb", GridDocument)));
    return manager;
  }

  [Test]
  public void NewManagerHasAnEmptyVersionAndFixedTopViews() {
    using (var manager = new CKelStbManagerCLI()) {
      CKelStbRootCLI root = manager.GetRoot();
      Assert.AreEqual("", root.GetVersion());
      Assert.AreSame(root, manager.GetRoot());
      Assert.AreSame(root.GetCommon(), root.GetCommon());
      Assert.AreSame(root.GetModel(), root.GetModel());
      Assert.AreNotSame(root.GetModel().GetNodes(), root.GetModel().GetNodes());
    }
  }

  [Test]
  public void DMapsOnlyTheMostNegativeDouble() {
    Assert.AreEqual(2.2250738585072014e-308, CKelStbManagerCLI.D(double.MinValue));
    Assert.AreEqual(0.0, CKelStbManagerCLI.D(0.0));
    Assert.AreEqual(-1.0, CKelStbManagerCLI.D(-1.0));
    Assert.IsFalse(CKelStbManagerCLI.IsDBLMIN(0.0));
    Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(CKelStbManagerCLI.D(double.MinValue)));
  }

  [Test]
  public void NodesComeInIdOrderInOneMapThatIsRefilled() {
    using (var manager = LoadGrid()) {
      CKelStbNodesCLI nodes = manager.GetRoot().GetModel().GetNodes();
      Dictionary<int, CKelStbNodeCLI> first = nodes.GetNodes();
      CollectionAssert.AreEqual(new[] { 2, 5, 7 }, new List<int>(first.Keys));
      Assert.AreEqual(5.0, first[5].GetX());
      Assert.AreEqual("ON_BEAM", first[2].GetKind());
      Assert.AreEqual(int.MinValue, first[2].GetIdMember());

      int added = manager.AddNode(9.0, 0.0, 0.0, false, "ON_GRID", 3);
      Dictionary<int, CKelStbNodeCLI> second = nodes.GetNodes();
      Assert.AreSame(first, second);
      Assert.AreEqual(4, first.Count, "an earlier result shows the latest call");
      Assert.AreEqual(3, second[added].GetIdMember());
      Assert.IsNull(nodes.GetNode(99));
      Assert.AreEqual(7, nodes.GetNode(7).GetId());
      Assert.AreNotSame(nodes.GetNode(7), nodes.GetNode(7));
    }
  }

  [Test]
  public void GridViewsOfALoadedDocument() {
    using (var manager = LoadGrid()) {
      CKelStbModelCLI model = manager.GetRoot().GetModel();
      Assert.AreEqual("1.4", manager.GetRoot().GetVersion());
      CKelStbAxesCLI axes = model.GetAxes();
      List<CKelStbXAxisCLI> xAxes = axes.GetXAxes();
      Assert.AreEqual(1, xAxes.Count);
      Assert.AreEqual("X1", xAxes[0].GetName());
      Assert.IsNull(xAxes[0].GetNodeidList(), "an axis without node list gives null");
      Assert.AreEqual(0, axes.GetYAxes().Count);
      Assert.AreEqual(0, axes.GetDrawingAxis().Count);

      CKelStbStoryCLI story = model.GetStories().GetStories()[0];
      CKelStbNodeidListCLI list = story.GetNodeidList();
      Assert.IsNotNull(list, "a story gives its list, created empty");
      Assert.AreEqual(0, list.GetNodeids().Count);

      manager.AddYAxis(6000.0, new List<int> { 5, 2, 5 }, "Y1");
      manager.AddDrawingAxis("D1", 0.0, 1.0, 2.0, 3.0);
      manager.AddNanameAxis("N1", 0.0, 0.0, 1.0, 1.0, new List<int> { 7 });
      CKelStbYAxisCLI yAxis = axes.GetYAxes()[0];
      Assert.AreEqual(6000.0, yAxis.GetDistance());
      var ids = new List<int>();
      foreach (CKelStbNodeidCLI entry in yAxis.GetNodeidList().GetNodeids()) ids.Add(entry.GetId());
      CollectionAssert.AreEqual(new[] { 5, 2, 5 }, ids);
      List<CKelStbDrawingAxisCLI> drawing = axes.GetDrawingAxis();
      Assert.AreEqual(2, drawing.Count);
      Assert.IsFalse(drawing[0].GetNaname());
      Assert.AreEqual(3.0, drawing[0].GetEndY());
      Assert.IsTrue(drawing[1].GetNaname());
      Assert.AreEqual(7, drawing[1].GetNodeidList().GetNodeids()[0].GetId());
    }
  }

  [Test]
  public void FindNodeKindLists() {
    using (var manager = LoadGrid()) {
      Assert.AreEqual(2, manager.FindNode(2.0, 0.0, 0.0, 0.1, 0.1, 0.1, null));
      Assert.AreEqual(-1, manager.FindNode(2.0, 0.0, 0.0, 0.1, 0.1, 0.1, new List<KIND_NODE_CLI> { KIND_NODE_CLI.ON_GRID }));
      Assert.AreEqual(5, manager.FindNode(5.0, 0.0, 0.0, 0.1, 0.1, 0.1, new List<KIND_NODE_CLI> { KIND_NODE_CLI.ON_GRID }));
      Assert.AreEqual(-1, manager.FindNode(5.0, 0.0, 0.0, 0.1, 0.1, 0.1, new List<KIND_NODE_CLI>()));
      Assert.AreEqual(7, manager.FindNode(7.00001, 0.0, 0.0));
      Assert.AreEqual(7, manager.FindNode(7.5, 0.0, 0.0, 0.6));
    }
  }

  [Test]
  public void TextsKeepNullEmptyAndCharactersOutsideTheBasicPlane() {
    using (var manager = new CKelStbManagerCLI()) {
      const string kind = "柱\U0001F600x\uD800";  // a pair and a lone surrogate
      int id = manager.AddNode(0.0, 0.0, 0.0, false, kind, int.MinValue);
      CKelStbNodeCLI node = manager.GetRoot().GetModel().GetNodes().GetNode(id);
      Assert.AreEqual(kind, node.GetKind());
      Assert.IsTrue(manager.EditNode(id, null, int.MinValue));
      Assert.AreEqual(kind, node.GetKind(), "a null kind is not given");
      Assert.IsTrue(manager.EditNode(id, "", int.MinValue));
      Assert.AreEqual("", node.GetKind(), "an empty kind empties it");

      Assert.IsTrue(manager.SetCommon(null, "案件\U00020B9F", "app", null, null));
      CKelStbCommonCLI common = manager.GetRoot().GetCommon();
      Assert.AreEqual(22, common.GetGlobalID().Length, "a null global id makes a new one");
      Assert.AreEqual("案件\U00020B9F", common.GetProjectName());
      Assert.IsTrue(manager.SetCommon("", null, null, null, null));
      Assert.AreEqual("", common.GetGlobalID());
      Assert.AreEqual("", common.GetProjectName(), "a native empty text comes back empty, never null");
    }
  }

  [Test]
  public void DisposeTwiceAndFinalizeDeleteOnce() {
    var manager = new CKelStbManagerCLI();
    manager.AddNode(1.0, 2.0, 3.0, false, "ON_GRID", 1);
    manager.Dispose();
    manager.Dispose();
    new CKelStbManagerCLI().AddNode(0.0, 0.0, 0.0, false, null, 0);  // left to the finalizer
    GC.Collect();
    GC.WaitForPendingFinalizers();
    GC.Collect();
  }

  [Test]
  public void CallsAfterDisposeThrow() {
    var manager = new CKelStbManagerCLI();
    int id = manager.AddNode(1.0, 2.0, 3.0, false, "ON_GRID", 1);
    CKelStbNodesCLI nodes = manager.GetRoot().GetModel().GetNodes();
    CKelStbNodeCLI node = nodes.GetNode(id);
    CKelStbRootCLI root = manager.GetRoot();
    manager.Dispose();
    Assert.Throws<ObjectDisposedException>(() => manager.AddNode(0.0, 0.0, 0.0, false, null, 0));
    Assert.Throws<ObjectDisposedException>(() => manager.GetRoot());
    Assert.Throws<ObjectDisposedException>(() => node.GetX());
    Assert.Throws<ObjectDisposedException>(() => nodes.GetNodes());
    Assert.Throws<ObjectDisposedException>(() => root.GetVersion());

    using (var other = new CKelStbManagerCLI()) {
      CKelStbNodesCLI list = other.GetRoot().GetModel().GetNodes();
      list.Dispose();
      Assert.Throws<ObjectDisposedException>(() => list.GetNodes(), "a disposed list view has no container");
    }
  }

  [Test]
  public void TopViewsDisposedByTheHostStayInUse() {
    using (var manager = new CKelStbManagerCLI()) {
      int id = manager.AddNode(1.0, 2.0, 3.0, false, "ON_GRID", 1);
      using (CKelStbRootCLI root = manager.GetRoot())
      using (CKelStbModelCLI model = root.GetModel())
      using (CKelStbCommonCLI common = root.GetCommon()) {
        Assert.AreEqual("", common.GetProjectName());
      }
      Assert.AreEqual("", manager.GetRoot().GetVersion());
      Assert.AreEqual(2.0, manager.GetRoot().GetModel().GetNodes().GetNode(id).GetY());
      Assert.AreEqual("", manager.GetRoot().GetCommon().GetAppName());
    }
  }

  private static CKelStbNodeCLI NodeOfAnUnreachableFacade() {
    var manager = new CKelStbManagerCLI();
    return manager.GetRoot().GetModel().GetNodes().GetNode(manager.AddNode(4.0, 5.0, 6.0, false, "ON_GRID", 1));
  }

  [Test]
  public void AViewKeepsItsFacadeAlive() {
    CKelStbNodeCLI node = NodeOfAnUnreachableFacade();
    for (int i = 0; i < 3; ++i) {
      GC.Collect();
      GC.WaitForPendingFinalizers();
    }
    Assert.AreEqual(5.0, node.GetY());
  }

  [Test]
  public void BadListsAndArraysThrowBeforeTheNativeCall() {
    using (var manager = new CKelStbManagerCLI()) {
      Assert.Throws<NullReferenceException>(() => manager.AddXAxis(0.0, null, "X"));
      Assert.Throws<NullReferenceException>(() => manager.AddStory(0.0, "GENERAL", null, "1F", null));
      Assert.Throws<NullReferenceException>(() => manager.AddExtension("id", "StbNode", 1, null, null));
      Assert.Throws<NullReferenceException>(() => manager.AddNode(null, false, null, 0));
      Assert.Throws<IndexOutOfRangeException>(() => manager.AddNode(new double[2], false, null, 0));
      Assert.AreEqual(0, manager.GetRoot().GetModel().GetNodes().GetNodes().Count);
      Assert.AreEqual(0, manager.GetRoot().GetModel().GetAxes().GetXAxes().Count);

      int id = manager.AddNode(new[] { 1.0, 2.0, 3.0, 4.0 }, true, "ON_GRID", 0);
      Assert.AreEqual(3.0, manager.GetRoot().GetModel().GetNodes().GetNode(id).GetZ());
    }
  }

  [Test]
  public void NamedArgumentsOfTheInterface() {
    using (var manager = new CKelStbManagerCLI()) {
      int node = manager.AddNode(dX: 1.0, dY: 2.0, dZ: 3.0, bAddRefCount: false, szKind: "ON_GRID", nIdMember: 1);
      Assert.AreEqual(node, manager.FindNode(dX: 1.0, dY: 2.0, dZ: 3.0, dAlw: 0.5));
      Assert.IsTrue(manager.EditNode(nId: node, szKind: "ON_BEAM", nIdMember: 2));
      Assert.Greater(manager.AddXAxis(dDistance: 0.0, ivNodeIds: new List<int> { node }, szName: "X1"), 0);
      Assert.Greater(manager.AddStory(dHeight: 0.0, szKind: "GENERAL", ivNodeIds: new List<int>(), szName: "1F",
                                      szConcreteStrength: "Fc21"), 0);
      Assert.IsTrue(manager.AddExtPropValue(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: node,
                                            szKey: "flag", bValue: true));
      Assert.IsNotNull(manager.GetExtProperty(szObjectName: "StbNode", nObjectId: node, szKey: "flag",
                                              szIdentifier: "ext"));
      Assert.IsTrue(manager.SetCommon(szGlobalId: null, szProjectName: "p", szAppName: "a", szConcreteStrength: null,
                                      szSteelStandardCode: null));
      Assert.IsTrue(manager.AddReinforcementStrength(szD: "D10", szSD: "SD295"));
    }
  }

  [Test]
  public void ExtensionPropertiesAndTheirTypedReadings() {
    using (var manager = new CKelStbManagerCLI()) {
      Assert.IsTrue(manager.AddExtPropValue("ext", "StbNode", 1, "b", true));
      Assert.IsTrue(manager.AddExtPropValue("ext", "StbNode", 1, "i", 42));
      Assert.IsTrue(manager.AddExtProp("ext", "StbNode", 1, "t", "string", "true"));
      Assert.IsTrue(manager.AddExtension("ext", "StbNode", 1, new List<stStbExtPropertyCLI> {
        new stStbExtPropertyCLI { key = "one", type = "integer", value = "1" },
        new stStbExtPropertyCLI { key = "half", type = null, value = "2.5" },
      }, "description"));

      CKelStbExtPropertyCLI b = manager.GetExtProperty("StbNode", 1, "b", "ext");
      Assert.AreEqual("TRUE", b.GetValue());
      Assert.AreEqual("boolean", b.GetType());
      Assert.IsTrue(b.GetBoolValue());
      Assert.AreEqual(42, manager.GetExtProperty("StbNode", 1, "i", "ext").GetIntValue());
      Assert.IsTrue(manager.GetExtProperty("StbNode", 1, "t", "ext").GetBoolValue());
      CKelStbExtPropertyCLI one = manager.GetExtProperty("StbNode", 1, "one", "ext");
      Assert.IsFalse(one.GetBoolValue());
      Assert.AreEqual(1, one.GetIntValue());
      CKelStbExtPropertyCLI half = manager.GetExtProperty("StbNode", 1, "half", "ext");
      Assert.AreEqual("", half.GetType(), "a null record field becomes an empty text");
      Assert.AreEqual(2, half.GetIntValue());
      Assert.AreEqual(0.0, manager.GetExtProperty("StbNode", 1, "t", "ext").GetDoubleValue());
      Assert.IsNull(manager.GetExtProperty("StbNode", 1, "missing", "ext"));
      Assert.IsNull(manager.GetExtProperty("StbNode", 2, "b", "ext"));
    }
  }

  [Test]
  public void SavedModelLoadsIntoAnotherFacade() {
    string path = Path.Combine(m_folder, "saved.stb");
    using (var manager = new CKelStbManagerCLI()) {
      int a = manager.AddNode(0.0, 0.0, 0.0, false, "ON_GRID", int.MinValue);
      int b = manager.AddNode(1.5, 0.0, 0.0, false, "ON_GRID", int.MinValue);
      manager.AddStory(3000.0, "GENERAL", new List<int> { a, b }, "1F", null);
      Assert.IsTrue(manager.Save(path));
      Assert.IsFalse(manager.Save(Path.Combine(m_folder, "missing", "x.stb")));
    }
    using (var manager = new CKelStbManagerCLI()) {
      Assert.IsTrue(manager.Load(path));
      Assert.AreEqual(2, manager.GetRoot().GetModel().GetNodes().GetNodes().Count);
      CKelStbStoryCLI story = manager.GetRoot().GetModel().GetStories().GetStories()[0];
      Assert.AreEqual(3000.0, story.GetHeight());
      Assert.AreEqual(2, story.GetNodeidList().GetNodeids().Count);
      Assert.IsFalse(manager.Load(Path.Combine(m_folder, "none.stb")));
    }
  }

  [Test]
  public void FailedLoadSaysWhichElementAndLine() {
    string path = TestFiles.Write(m_folder, "bad.stb",
        "<ST_BRIDGE version=\"2.0\">\n<StbModel><StbSections><StbSecSteel>\n<StbSecRoll-H/>\n" +
        "</StbSecSteel></StbSections></StbModel></ST_BRIDGE>");
    using (var manager = new CKelStbManagerCLI()) {
      Assert.IsFalse(manager.Load(path));
      Assert.AreEqual("CKelStbManager::Load 要素[StbSecRoll-H]の読み込みに失敗(3行目)", manager.GetLoadFailure());
    }
  }

  [Test]
  public void RemoveUnReferenceNodeDropsUncountedGridNodes() {
    using (var manager = new CKelStbManagerCLI()) {
      int kept = manager.AddNode(0.0, 0.0, 0.0, true, "ON_GRID", 0);
      int dropped = manager.AddNode(1.0, 0.0, 0.0, false, "ON_GRID", 0);
      manager.AddXAxis(0.0, new List<int> { kept, dropped }, "X1");
      manager.RemoveUnReferenceNode();
      CKelStbNodesCLI nodes = manager.GetRoot().GetModel().GetNodes();
      Assert.IsNotNull(nodes.GetNode(kept));
      Assert.IsNull(nodes.GetNode(dropped));
      List<CKelStbNodeidCLI> ids = manager.GetRoot().GetModel().GetAxes().GetXAxes()[0].GetNodeidList().GetNodeids();
      Assert.AreEqual(1, ids.Count);
      Assert.AreEqual(kept, ids[0].GetId());
    }
  }

  [Test]
  public void KindsCrossAsTheirMemberNames() {
    Assert.IsNull(KelStbEnumText.KindText(KIND_COLUMN_CLI.NONE), "NONE is no kind");
    Assert.AreEqual(CKelStbConstCLI.STB_KIND_COLUMN_POST_CLI, KelStbEnumText.KindText(KIND_COLUMN_CLI.POST));
    Assert.AreEqual(CKelStbConstCLI.STB_KIND_BEAM_GIRDER_CLI, KelStbEnumText.KindText(KIND_BEAM_CLI.GIRDER));
    Assert.AreEqual(CKelStbConstCLI.STB_KIND_BRACE_HORIZONTAL_CLI, KelStbEnumText.KindText(KIND_BRACE_CLI.HORIZONTAL));
    Assert.AreEqual(11, (int)SEC_STEEL_ENUM_CLI.SEC_ROLL_LIGHT_C_CLI);
  }

  [Test]
  public void ConstantsAreReadOnlyFieldsNotCompileTimeConstants() {
    FieldInfo[] fields = typeof(CKelStbConstCLI).GetFields(BindingFlags.Public | BindingFlags.Static);
    Assert.AreEqual(70, fields.Length);
    foreach (FieldInfo field in fields) Assert.IsTrue(field.IsInitOnly && !field.IsLiteral, field.Name);
    Assert.AreEqual(KIND_COLUMN_CLI.POST.ToString(), CKelStbConstCLI.STB_KIND_COLUMN_POST_CLI);
  }
}

// Numbers cross the boundary in the "C" form whatever the process locale is. ctest runs this fixture under a
// locale with a decimal comma (LC_ALL=de_DE.UTF-8); the setup also sets the C library's locale from the
// environment, as a host may.
[TestFixture, Category("Locale")]
public class ProcessLocale {
  [DllImport("libc", CallingConvention = CallingConvention.Cdecl)]
  private static extern IntPtr setlocale(int category, string locale);
  private const int LC_ALL = 6;

  [SetUp]
  public void UseTheEnvironmentLocale() {
    setlocale(LC_ALL, "");
  }

  [Test]
  public void NumbersIgnoreADecimalComma() {
    string locale = Marshal.PtrToStringAnsi(setlocale(LC_ALL, null));
    StringAssert.StartsWith("de_DE", locale, "the case needs LC_ALL=de_DE.UTF-8 and that locale generated");
    using (var manager = new CKelStbManagerCLI()) {
      Assert.IsTrue(manager.AddExtPropValue("ext", "StbNode", 1, "d", 2.5));
      CKelStbExtPropertyCLI property = manager.GetExtProperty("StbNode", 1, "d", "ext");
      Assert.AreEqual("2.500000", property.GetValue());
      Assert.AreEqual("double", property.GetType());
      Assert.AreEqual(2.5, property.GetDoubleValue());

      string folder = TestFiles.NewFolder();
      try {
        string path = Path.Combine(folder, "locale.stb");
        int id = manager.AddNode(1.5, -0.25, 1e6, false, "ON_GRID", int.MinValue);
        Assert.IsTrue(manager.Save(path));
        using (var loaded = new CKelStbManagerCLI()) {
          Assert.IsTrue(loaded.Load(path));
          CKelStbNodeCLI node = loaded.GetRoot().GetModel().GetNodes().GetNode(id);
          Assert.AreEqual(1.5, node.GetX());
          Assert.AreEqual(-0.25, node.GetY());
          Assert.AreEqual(1e6, node.GetZ());
        }
      } finally {
        Directory.Delete(folder, true);
      }
    }
  }
}
