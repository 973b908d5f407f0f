// The section views through the assembly: the catalogue's lists, the sections and their parts, column bases,
// figures, the shape library with its lookup by name, and the shape protocol with its array checks.
using System;
using System.Collections.Generic;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class SectionViews : FolderFixture {
  // One section of each viewed kind (two S columns and two S beams) and one shape of every kind.
  private const string SectionsDocument =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
      "<ST_BRIDGE version=\"1.4\"><StbModel><StbSections>" +
      "<StbSecColumn_RC id=\"1\" name=\"RC1\" floor=\"1F\" kind_column=\"COLUMN\" depth_cover_start_X=\"40\" " +
      "depth_cover_end_X=\"41\" depth_cover_start_Y=\"42\" depth_cover_end_Y=\"43\">" +
      "<StbSecFigure><StbSecOctagon DX=\"2000\" DY=\"1800\" depth=\"900\"/></StbSecFigure></StbSecColumn_RC>" +
      "<StbSecColumn_RC id=\"2\" name=\"RC2\"/>" +
      "<StbSecColumn_S id=\"3\" name=\"SC1\" floor=\"2F\" kind_column=\"POST\" direction=\"TRUE\" base_type=\"EXPOSE\">" +
      "<StbSecSteelColumn pos=\"ALL\" shape=\"BX-1\" strength_main=\"BCR295\" strength_web=\"W\"/>" +
      "<StbSecBaseProduct product_company=\"Maker\" product_code=\"P-1\"/>" +
      "<StbSecBaseConventional_S height_mortar=\"30\"><StbSecBaseConventional_S_Plate B_X=\"600\" B_Y=\"650\" " +
      "t=\"40\" strength=\"SN490B\" C1_X=\"11\" C1_Y=\"12\" C4_X=\"41\" C4_Y=\"42\" offset_X=\"5\" offset_Y=\"6\"/>" +
      "</StbSecBaseConventional_S></StbSecColumn_S>" +
      "<StbSecColumn_S id=\"4\" name=\"SC2\"><StbSecBaseProduct product_company=\"maker\" product_code=\"P-1\"/>" +
      "</StbSecColumn_S>" +
      "<StbSecBeam_S id=\"5\" name=\"G1\" kind_beam=\"GIRDER\" isOutIn=\"TRUE\">" +
      "<StbSecSteelBeam pos=\"START\" shape=\"H-1\" strength_main=\"SN490B\"/>" +
      "<StbSecSteelBeam pos=\"END\" shape=\"H-2\" strength_main=\"SN400B\"/></StbSecBeam_S>" +
      "<StbSecBeam_S id=\"6\" name=\"G2\" isCanti=\"TRUE\"/>" +
      "<StbSecBrace_S id=\"7\" name=\"V1\" floor=\"3F\" kind_brace=\"VERTICAL\">" +
      "<StbSecSteelBrace pos=\"ALL\" shape=\"L-1\" strength_main=\"SS400\"/></StbSecBrace_S>" +
      "<StbSecSteel>" +
      "<StbSecRoll-H name=\"H-1\" type=\"H\" A=\"400\" B=\"200\" t1=\"8\" t2=\"13\" r=\"16\"/>" +
      "<StbSecBuild-H name=\"BH-1\" A=\"500\" B=\"250\" t1=\"9\" t2=\"16\"/>" +
      "<StbSecRoll-BOX name=\"BX-1\" type=\"BCR\" A=\"300\" B=\"300\" t=\"12\" R=\"30\"/>" +
      "<StbSecBuild-BOX name=\"BB-1\" A=\"400\" B=\"400\" t1=\"19\" t2=\"22\"/>" +
      "<StbSecPipe name=\"P-1\" D=\"318.5\" t=\"6.9\"/>" +
      "<StbSecRoll-T name=\"T-1\" type=\"T\" A=\"200\" B=\"200\" t1=\"8\" t2=\"12\" r=\"13\"/>" +
      "<StbSecRoll-C name=\"C-1\" type=\"C\" A=\"150\" B=\"75\" t1=\"6.5\" t2=\"10\" r1=\"10\" r2=\"5\" side=\"TRUE\"/>" +
      "<StbSecRoll-L name=\"L-1\" type=\"L\" A=\"100\" B=\"100\" t1=\"7\" t2=\"7\" r1=\"10\" r2=\"5\" side=\"FALSE\"/>" +
      "<StbSecRoll-LipC name=\"LC-1\" type=\"C\" H=\"100\" A=\"50\" C=\"20\" t=\"2.3\" side=\"TRUE\"/>" +
      "<StbSecRoll-FB name=\"FB-1\" B=\"100\" t=\"9\"/>" +
      "<StbSecRoll-Bar name=\"RB-1\" R=\"22\"/>" +
      "<KelStbSecRoll-LightC name=\"LT-1\" type=\"C\" H=\"60\" A=\"30\" B=\"10\" t=\"1.6\" r=\"3\" side=\"FALSE\"/>" +
      "</StbSecSteel></StbSections></StbModel></ST_BRIDGE>\n";

  private CKelStbManagerCLI LoadSections() {
    var manager = new CKelStbManagerCLI();
    Assert.IsTrue(manager.Load(TestFiles.Write(m_folder, "sections.stb", SectionsDocument)));
    return manager;
  }

  private static CKelStbSectionsCLI Sections(CKelStbManagerCLI manager) {
    return manager.GetRoot().GetModel().GetSections();
  }

  [Test]
  public void SteelColumnSectionShowsItsFieldsPartsAndBases() {
    using (var manager = LoadSections()) {
      CKelStbSectionsCLI sections = Sections(manager);
      List<CKelStbSecColumnSCLI> columns = sections.GetSecColumnS();
      Assert.AreEqual(2, columns.Count);
      Assert.AreSame(columns, sections.GetSecColumnS());
      CKelStbSecColumnSCLI column = sections.GetSecColumnS(3);
      Assert.AreEqual(3, column.GetId());
      Assert.AreEqual("SC1", column.GetName());
      Assert.AreEqual("2F", column.GetFloor());
      Assert.AreEqual("POST", column.GetKindColumn());
      Assert.AreEqual("EXPOSE", column.GetBaseType());
      Assert.AreEqual(1, column.GetDirection());
      Assert.AreEqual(int.MinValue, sections.GetSecColumnS(4).GetDirection());
      Assert.AreEqual("", sections.GetSecColumnS(4).GetBaseType());
      Assert.IsNull(sections.GetSecColumnS(99));

      List<CKelStbSecSteelColumnCLI> parts = column.GetSecSteelColumns();
      Assert.AreEqual(1, parts.Count);
      Assert.AreEqual("BX-1", parts[0].GetShape());
      CKelStbSecSteelColumnCLI part = column.FindSecSteelColumn("all");
      Assert.AreEqual("ALL", part.GetPos());
      Assert.AreEqual("BCR295", part.GetStrengthMain());
      Assert.AreEqual("W", part.GetStrengthWeb());
      Assert.IsNull(column.FindSecSteelColumn("TOP"));

      // Neither call creates a base: the top one stays missing.
      Assert.IsNull(column.GetSecBaseConventional(true));
      CKelStbSecBaseConventional_SCLI bottom = column.GetSecBaseConventional(false);
      Assert.AreEqual(30.0, bottom.GetHeightMortar());
      Assert.IsNull(column.GetSecBaseConventional(true));
      Assert.IsNull(sections.GetSecColumnS(4).GetSecBaseConventional(false));
      Assert.IsNull(column.GetExtProperty("k", null));

      CKelStbSecBaseConventional_S_PlateCLI plate = bottom.GetSecBasePlate();
      Assert.AreEqual(40.0, plate.GetThick());
      Assert.AreEqual(600.0, plate.GetLengthX());
      Assert.AreEqual(650.0, plate.GetLengthY());
      Assert.AreEqual(11.0, plate.GetCornerX(0));
      Assert.AreEqual(12.0, plate.GetCornerY(0));
      Assert.AreEqual(41.0, plate.GetCornerX(3));
      Assert.AreEqual(42.0, plate.GetCornerY(3));
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(plate.GetCornerX(4)));
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(plate.GetCornerY(-1)));
      Assert.AreEqual(5.0, plate.GetHenshinX());
      Assert.AreEqual(6.0, plate.GetHenshinY());
      Assert.AreEqual("SN490B", plate.GetStrength());
    }
  }

  [Test]
  public void BaseProductsCompareCaseSensitively() {
    using (var manager = LoadSections()) {
      CKelStbSectionsCLI sections = Sections(manager);
      CKelStbSecBaseProductCLI first = sections.GetSecColumnS(3).GetSecBaseProduct();
      CKelStbSecBaseProductCLI second = sections.GetSecColumnS(4).GetSecBaseProduct();
      Assert.AreEqual("Maker", first.GetProductCompany());
      Assert.AreEqual("P-1", first.GetProductCode());
      Assert.IsFalse(first.IsEqual(second));
      Assert.IsTrue(first.IsEqual(sections.GetSecColumnS(3).GetSecBaseProduct()));
    }
  }

  [Test]
  public void BeamFlagsReadUnsetAsZero() {
    using (var manager = LoadSections()) {
      CKelStbSectionsCLI sections = Sections(manager);
      CKelStbSecBeamSCLI girder = sections.GetSecBeamS(5);
      Assert.AreEqual(0, girder.GetIsCanti());
      Assert.AreEqual(1, girder.GetIsOutIn());
      CKelStbSecBeamSCLI canti = sections.GetSecBeamS(6);
      Assert.AreEqual(1, canti.GetIsCanti());
      Assert.AreEqual(0, canti.GetIsOutIn());
      Assert.AreEqual("GIRDER", girder.GetKindBeam());
      Assert.AreEqual("", canti.GetKindBeam());
      Assert.AreEqual(2, girder.GetSecSteelBeams().Count);
      Assert.AreEqual("SN400B", girder.FindSecSteelBeam("end").GetStrengthMain());
      Assert.AreEqual("", girder.FindSecSteelBeam("START").GetStrengthWeb());
      Assert.IsNull(girder.FindSecSteelBeam("CENTER"));
      Assert.AreEqual(2, sections.GetSecBeamS().Count);
    }
  }

  [Test]
  public void BraceAndRcColumnSections() {
    using (var manager = LoadSections()) {
      CKelStbSectionsCLI sections = Sections(manager);
      CKelStbSecBraceSCLI brace = sections.GetSecBraceS()[0];
      Assert.AreEqual(7, brace.GetId());
      Assert.AreEqual("V1", brace.GetName());
      Assert.AreEqual("3F", brace.GetFloor());
      Assert.AreEqual("VERTICAL", brace.GetKindBrace());
      Assert.AreEqual("L-1", brace.FindSecSteelBrace("ALL").GetShape());
      Assert.AreEqual(1, brace.GetSecSteelBraces().Count);
      Assert.IsNull(brace.GetSecBaseConventional());
      Assert.IsNull(brace.GetSecBaseConventional());
      Assert.IsNull(sections.GetSecBraceS(8));

      CKelStbSecColumnRCCLI column = sections.GetSecColumnRC(1);
      Assert.AreEqual("RC1", column.GetName());
      Assert.AreEqual("COLUMN", column.GetKindColumn());
      Assert.AreEqual(new[] { 40.0, 41.0, 42.0, 43.0 },
                      new[] { column.GetDepthCoverStartX(), column.GetDepthCoverEndX(), column.GetDepthCoverStartY(),
                              column.GetDepthCoverEndY() });
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(sections.GetSecColumnRC(2).GetDepthCoverEndY()));
      Assert.AreEqual(2, sections.GetSecColumnRC().Count);
    }
  }

  [Test]
  public void FigureSizesFillTheFrontAndZeroTheRest() {
    using (var manager = LoadSections()) {
      CKelStbSectionsCLI sections = Sections(manager);
      CKelStbSecFigureCLI octagon = sections.GetSecColumnRC(1).GetSecFigure();
      Assert.AreEqual(SEC_FIGURE_ENUM_CLI.SF_OCTAGON_CLI, octagon.GetKind());
      double d1 = 9.0, d2 = 9.0, d3 = 9.0, d4 = 9.0;
      Assert.AreEqual(3, octagon.GetSize(ref d1, ref d2, ref d3, ref d4));
      Assert.AreEqual(new[] { 2000.0, 1800.0, 900.0, 0.0 }, new[] { d1, d2, d3, d4 });

      // A section without an outline: no kind, no sizes.
      CKelStbSecFigureCLI empty = sections.GetSecColumnRC(2).GetSecFigure();
      Assert.IsNotNull(empty);
      Assert.AreEqual(SEC_FIGURE_ENUM_CLI.NONE_SF_CLI, empty.GetKind());
      d1 = 9.0;
      Assert.AreEqual(0, empty.GetSize(ref d1, ref d2, ref d3, ref d4));
      Assert.AreEqual(0.0, d1);
    }
  }

  // Each shape name of the document with the class of its view.
  private static readonly object[][] s_shapes = {
    new object[] { "h-1", typeof(CKelStbSecRollHCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_H_CLI },
    new object[] { "BH-1", typeof(CKelStbSecBuildHCLI), SEC_STEEL_ENUM_CLI.SEC_BUILD_H_CLI },
    new object[] { "BX-1", typeof(CKelStbSecRollBoxCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_BOX_CLI },
    new object[] { "BB-1", typeof(CKelStbSecBuildBoxCLI), SEC_STEEL_ENUM_CLI.SEC_BUILD_BOX_CLI },
    new object[] { "P-1", typeof(CKelStbSecPipeCLI), SEC_STEEL_ENUM_CLI.SEC_PIPE_CLI },
    new object[] { "T-1", typeof(CKelStbSecRollTCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_T_CLI },
    new object[] { "C-1", typeof(CKelStbSecRollCCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_C_CLI },
    new object[] { "L-1", typeof(CKelStbSecRollLCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_L_CLI },
    new object[] { "LC-1", typeof(CKelStbSecRollLipCCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_LIP_C_CLI },
    new object[] { "FB-1", typeof(CKelStbSecRollFBCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_FB_CLI },
    new object[] { "RB-1", typeof(CKelStbSecRollBarCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_BAR_CLI },
    new object[] { "lt-1", typeof(CKelStbSecRollLightCCLI), SEC_STEEL_ENUM_CLI.SEC_ROLL_LIGHT_C_CLI },
  };

  // The number of dimensions of each kind, in kind order.
  private static readonly int[] s_dimCounts = { 5, 4, 4, 4, 2, 5, 6, 6, 4, 2, 1, 5 };

  [Test]
  public void FindSecSteelGivesTheViewOfTheShapesOwnClass() {
    using (var manager = LoadSections()) {
      CKelStbSecSteelCLI steel = Sections(manager).GetSecSteel();
      foreach (object[] shape in s_shapes) {
        CKelStbSecAbstractCLI view = steel.FindSecSteel((string)shape[0]);
        Assert.IsInstanceOf((Type)shape[1], view, (string)shape[0]);
        Assert.AreEqual(shape[2], view.GetKind());
        Assert.AreEqual(((string)shape[0]).ToUpperInvariant(), view.GetName());
      }
      Assert.IsNull(steel.FindSecSteel("H-404"));
      Assert.IsNull(steel.FindSecSteel(null));
      Assert.AreEqual(1, Sections(manager).GetSecSteels().Count);
    }
  }

  [Test]
  public void ShapeListsAndGetters() {
    using (var manager = LoadSections()) {
      CKelStbSecSteelCLI steel = Sections(manager).GetSecSteel();
      CKelStbSecRollHCLI h = steel.GetSecRollH()[0];
      Assert.AreEqual("H", h.GetType());
      Assert.AreEqual(new[] { 400.0, 200.0, 8.0, 13.0, 16.0 }, new[] { h.GetA(), h.GetB(), h.GetT1(), h.GetT2(), h.GetR() });
      Assert.AreSame(steel.GetSecRollH(), steel.GetSecRollH());
      Assert.AreEqual(250.0, steel.GetSecBuildH()[0].GetB());
      Assert.AreEqual("BCR", steel.GetSecRollBox()[0].GetType());
      Assert.AreEqual(30.0, steel.GetSecRollBox()[0].GetR());
      Assert.AreEqual(22.0, steel.GetSecBuildBox()[0].GetT2());
      Assert.AreEqual(6.9, steel.GetSecPipe()[0].GetT());
      Assert.AreEqual(13.0, steel.GetSecRollT()[0].GetR());
      CKelStbSecRollCCLI c = steel.GetSecRollC()[0];
      Assert.AreEqual(new[] { 10.0, 5.0 }, new[] { c.GetR1(), c.GetR2() });
      Assert.AreEqual(1, c.GetSide());
      Assert.AreEqual(0, steel.GetSecRollL()[0].GetSide());
      CKelStbSecRollLipCCLI lip = steel.GetSecRollLipC()[0];
      Assert.AreEqual(new[] { 100.0, 50.0, 20.0, 2.3 }, new[] { lip.GetH(), lip.GetA(), lip.GetC(), lip.GetT() });
      Assert.AreEqual(9.0, steel.GetSecRollFB()[0].GetT());
      Assert.AreEqual(22.0, steel.GetSecRollBar()[0].GetR());
      CKelStbSecRollLightCCLI light = steel.GetSecRollLightC()[0];
      Assert.AreEqual("C", light.GetType());
      Assert.AreEqual(new[] { 60.0, 30.0, 10.0, 1.6, 3.0 },
                      new[] { light.GetH(), light.GetA(), light.GetB(), light.GetT(), light.GetR() });
      Assert.AreEqual(0, light.GetSide());
    }
  }

  [Test]
  public void SetRenamesAPipeAndGetReadsAChannel() {
    using (var manager = LoadSections()) {
      CKelStbSecSteelCLI steel = Sections(manager).GetSecSteel();
      CKelStbSecAbstractCLI pipe = steel.FindSecSteel("P-1");
      Assert.IsTrue(pipe.Set(null, new[] { 406.4, 9.5 }, int.MinValue));
      Assert.AreEqual("PIPE-406.4x9.5", pipe.GetName());
      Assert.AreEqual(406.4, ((CKelStbSecPipeCLI)pipe).GetD());
      Assert.IsNotNull(steel.FindSecSteel("pipe-406.4X9.5"));
      Assert.IsTrue(pipe.IsEqualTo(null, new[] { 406.405, 9.495 }, int.MinValue));
      Assert.IsFalse(pipe.IsEqualTo(null, new[] { 406.42, 9.5 }, int.MinValue));

      CKelStbSecAbstractCLI channel = steel.FindSecSteel("C-1");
      double[] dims = new double[7];
      dims[6] = -1.0;
      int side = 7;
      string type = "unchanged";
      Assert.AreEqual("C-1", channel.Get(type, dims, ref side));
      Assert.AreEqual(new[] { 150.0, 75.0, 6.5, 10.0, 10.0, 5.0, -1.0 }, dims);
      Assert.AreEqual(1, side);
      Assert.AreEqual("unchanged", type);
      Assert.IsTrue(channel.IsEqualTo("c", dims, 1));
      Assert.IsTrue(channel.IsEqualTo("C", dims, int.MinValue));
      Assert.IsFalse(channel.IsEqualTo("C", dims, 0));

      // A shape without a side leaves the caller's side as it was.
      side = 7;
      steel.FindSecSteel("RB-1").Get(null, dims, ref side);
      Assert.AreEqual(7, side);
      Assert.AreEqual(22.0, dims[0]);
    }
  }

  [Test]
  public void ShortDimensionArraysThrowBeforeTheNativeSide() {
    using (var manager = LoadSections()) {
      CKelStbSecSteelCLI steel = Sections(manager).GetSecSteel();
      CKelStbSecAbstractCLI channel = steel.FindSecSteel("C-1");
      int side = 0;
      Assert.Throws<IndexOutOfRangeException>(() => channel.Get(null, new double[2], ref side));
      Assert.Throws<IndexOutOfRangeException>(() => channel.Set("C", new double[5], 0));
      Assert.Throws<IndexOutOfRangeException>(() => channel.IsEqualTo("C", new double[0], 0));
      Assert.Throws<NullReferenceException>(() => channel.Set("C", null, 0));
      Assert.AreEqual("C-1", channel.GetName());
      Assert.AreEqual(150.0, ((CKelStbSecRollCCLI)channel).GetA());

      // Every kind: one value short throws and leaves the shape as it was; exactly enough is taken.
      foreach (object[] shape in s_shapes) {
        CKelStbSecAbstractCLI view = steel.FindSecSteel((string)shape[0]);
        int count = s_dimCounts[(int)view.GetKind()];
        string name = view.GetName();
        Assert.Throws<IndexOutOfRangeException>(() => view.Set("X", new double[count - 1], 1), name);
        Assert.AreEqual(name, view.GetName());
        double[] dims = new double[count];
        for (int i = 0; i < count; ++i) dims[i] = 10.0 + i;
        Assert.IsTrue(view.Set("X", dims, 1), name);
        Assert.IsTrue(view.IsEqualTo("X", dims, int.MinValue), name);
      }
    }
  }

  [Test]
  public void GetSecSteelMakesTheFirstLibraryOfAnEmptyCatalogue() {
    string path = Path.Combine(m_folder, "library.stb");
    using (var manager = new CKelStbManagerCLI()) {
      CKelStbSectionsCLI sections = Sections(manager);
      Assert.AreEqual(0, sections.GetSecSteels().Count);
      CKelStbSecSteelCLI steel = sections.GetSecSteel();
      Assert.IsNotNull(steel);
      Assert.AreEqual(1, sections.GetSecSteels().Count);
      Assert.AreEqual(0, steel.GetSecRollH().Count);
      Assert.IsNull(steel.FindSecSteel("H-1"));
      Assert.IsTrue(manager.Save(path));
    }
    StringAssert.Contains("<StbSecSteel", File.ReadAllText(path));
  }

  [Test]
  public void ViewsOfADisposedFacadeThrow() {
    CKelStbSecAbstractCLI shape;
    CKelStbSecSteelColumnCLI part;
    CKelStbSectionsCLI sections;
    using (var manager = LoadSections()) {
      sections = Sections(manager);
      shape = sections.GetSecSteel().FindSecSteel("H-1");
      part = sections.GetSecColumnS(3).GetSecSteelColumns()[0];
    }
    Assert.Throws<ObjectDisposedException>(() => shape.GetName());
    Assert.Throws<ObjectDisposedException>(() => shape.Set("H", new double[5], 0));
    Assert.Throws<ObjectDisposedException>(() => part.GetPos());
    Assert.Throws<ObjectDisposedException>(() => sections.GetSecSteels());
  }
}

[TestFixture]
public class SectionOperations {
  private static List<stStbSecSteelColumnCLI> ColumnParts(string shape) {
    return new List<stStbSecSteelColumnCLI> {
      new stStbSecSteelColumnCLI { pos = "ALL", shape = shape, strength_main = "BCR295" },
    };
  }

  [Test]
  public void RolledHIsFoundBeforeBuiltUpHIgnoringCase() {
    using (var manager = new CKelStbManagerCLI()) {
      Assert.IsTrue(manager.AddSecBuildH("h-100x100", 100, 100, 6, 8));
      Assert.IsTrue(manager.AddSecRollH("H-100X100", "H", 100, 100, 6, 8, 10));
      CKelStbSecSteelCLI steel = manager.GetRoot().GetModel().GetSections().GetSecSteel();
      CKelStbSecAbstractCLI shape = steel.FindSecSteel("H-100x100");
      Assert.IsInstanceOf<CKelStbSecRollHCLI>(shape);
      Assert.AreEqual("H", ((CKelStbSecRollHCLI)shape).GetType());
      Assert.AreEqual(10.0, ((CKelStbSecRollHCLI)shape).GetR());
      Assert.AreEqual(1, steel.GetSecBuildH().Count);
    }
  }

  [Test]
  public void FindSecSteelNameFindsOrMakesAShapeOfEveryKind() {
    using (var manager = new CKelStbManagerCLI()) {
      CKelStbSecSteelCLI steel = manager.GetRoot().GetModel().GetSections().GetSecSteel();
      int[] counts = { 5, 4, 4, 4, 2, 5, 6, 6, 4, 2, 1, 5 };
      for (int kind = 0; kind < counts.Length; ++kind) {
        var enKind = (SEC_STEEL_ENUM_CLI)kind;
        Assert.Throws<IndexOutOfRangeException>(() => manager.FindSecSteelName(enKind, "X", new double[counts[kind] - 1], 1),
                                                enKind.ToString());
        double[] sizes = new double[counts[kind]];
        for (int i = 0; i < sizes.Length; ++i) sizes[i] = 100.0 * (kind + 1) + i;
        string name = manager.FindSecSteelName(enKind, "X", sizes, 1);
        Assert.AreNotEqual("", name, enKind.ToString());
        Assert.AreEqual(name, manager.FindSecSteelName(enKind, "X", sizes, 1));
        CKelStbSecAbstractCLI shape = steel.FindSecSteel(name);
        Assert.AreEqual(enKind, shape.GetKind());
        Assert.IsTrue(shape.IsEqualTo("X", sizes, int.MinValue));
      }
      Assert.AreEqual(1, steel.GetSecRollBar().Count);
      Assert.AreEqual("", manager.FindSecSteelName(SEC_STEEL_ENUM_CLI.NONE_SEC_CLI, "X", new[] { 1.0 }, 0));
      Assert.AreEqual("", manager.FindSecSteelName(SEC_STEEL_ENUM_CLI.MAX_SEC_STEEL_CLI, "X", new[] { 1.0 }, 0));
      Assert.AreEqual("", manager.FindSecSteelName((SEC_STEEL_ENUM_CLI)(-5), null, new[] { 1.0 }, 0));
      Assert.Throws<IndexOutOfRangeException>(
          () => manager.FindSecSteelName(SEC_STEEL_ENUM_CLI.NONE_SEC_CLI, "X", new double[0], 0));
      Assert.Throws<NullReferenceException>(
          () => manager.FindSecSteelName(SEC_STEEL_ENUM_CLI.SEC_PIPE_CLI, "X", null, 0));
    }
  }

  [Test]
  public void SteelColumnSectionWithProductAndPlates() {
    using (var manager = new CKelStbManagerCLI()) {
      var product = new stStbSecBaseProductCLI { product_company = "Maker", product_code = "P-1" };
      var plate = new stStbSecBaseConventionalPlateCLI { dThick = 40, dLengthX = 600, dLengthY = 650 };
      int id = manager.AddSecColumnS("SC1", ColumnParts("BX-1"), "2F", KIND_COLUMN_CLI.POST, 1, "EXPOSE", product,
                                     plate, null);
      Assert.Greater(id, 0);
      int bare = manager.AddSecColumnS("SC2", new List<stStbSecSteelColumnCLI>(), null, KIND_COLUMN_CLI.NONE,
                                       int.MinValue, null, null, null, null);
      Assert.Greater(bare, id);

      CKelStbSectionsCLI sections = manager.GetRoot().GetModel().GetSections();
      CKelStbSecColumnSCLI column = sections.GetSecColumnS(id);
      Assert.AreEqual(CKelStbConstCLI.STB_KIND_COLUMN_POST_CLI, column.GetKindColumn());
      Assert.AreEqual("", sections.GetSecColumnS(bare).GetKindColumn());
      CKelStbSecSteelColumnCLI part = column.FindSecSteelColumn("ALL");
      Assert.AreEqual("BX-1", part.GetShape());
      Assert.AreEqual("", part.GetStrengthWeb());
      Assert.AreEqual("P-1", column.GetSecBaseProduct().GetProductCode());
      Assert.IsNull(sections.GetSecColumnS(bare).GetSecBaseProduct());
      CKelStbSecBaseConventional_S_PlateCLI bottom = column.GetSecBaseConventional(false).GetSecBasePlate();
      Assert.AreEqual(new[] { 40.0, 600.0, 650.0 }, new[] { bottom.GetThick(), bottom.GetLengthX(), bottom.GetLengthY() });
      Assert.IsNull(column.GetSecBaseConventional(true));

      Assert.AreEqual(id, manager.FindSecColumnS("SC1", "2F", KIND_COLUMN_CLI.POST, 1, "EXPOSE", product, true, false));
      // The short form asks for a section without base plates.
      Assert.AreEqual(-1, manager.FindSecColumnS("SC1", null, KIND_COLUMN_CLI.NONE, int.MinValue, null, product));
      Assert.AreEqual(bare, manager.FindSecColumnS("SC2", null, KIND_COLUMN_CLI.NONE, int.MinValue, null, null));
      Assert.AreEqual(-1, manager.FindSecColumnS("SC1", null, KIND_COLUMN_CLI.NONE, int.MinValue, null,
                                                 new stStbSecBaseProductCLI { product_company = "maker",
                                                                              product_code = "P-1" }, true, false));
      Assert.AreEqual(-1, manager.FindSecColumnS("SC1", null, KIND_COLUMN_CLI.COLUMN, int.MinValue, null, null));
      Assert.AreEqual("柱X", manager.GetUniqueSecColumnSName("柱X"));
    }
  }

  [Test]
  public void BeamBraceAndRcColumnSections() {
    using (var manager = new CKelStbManagerCLI()) {
      var beamParts = new List<stStbSecSteelBeamCLI> {
        new stStbSecSteelBeamCLI { pos = "ALL", shape = "H-1", strength_main = "SN490B", strength_web = "SN400B" },
      };
      int girder = manager.AddSecBeamS("G1", beamParts, "2F", KIND_BEAM_CLI.GIRDER, 1);
      int beam = manager.AddSecBeamS("B1", beamParts, null, KIND_BEAM_CLI.NONE, int.MinValue);
      var braceParts = new List<stStbSecSteelBraceCLI> { new stStbSecSteelBraceCLI { pos = "ALL", shape = "L-1" } };
      int brace = manager.AddSecBraceS("V1", braceParts, "3F", KIND_BRACE_CLI.HORIZONTAL);
      int post = manager.AddSecColumnRC("RC1", "1F", KIND_COLUMN_CLI.POST, 40, 600, 700);
      int plain = manager.AddSecColumnRC("RC2", null, KIND_COLUMN_CLI.NONE, 50, 500, 500);

      CKelStbSectionsCLI sections = manager.GetRoot().GetModel().GetSections();
      Assert.AreEqual(1, sections.GetSecBeamS(girder).GetIsCanti());
      Assert.AreEqual(0, sections.GetSecBeamS(beam).GetIsCanti());
      Assert.AreEqual(0, sections.GetSecBeamS(girder).GetIsOutIn());
      Assert.AreEqual("SN400B", sections.GetSecBeamS(girder).FindSecSteelBeam("ALL").GetStrengthWeb());
      Assert.AreEqual("HORIZONTAL", sections.GetSecBraceS(brace).GetKindBrace());
      Assert.AreEqual(girder, manager.FindSecBeamS("G1", "2F", KIND_BEAM_CLI.GIRDER, 1));
      Assert.AreEqual(-1, manager.FindSecBeamS("G1", null, KIND_BEAM_CLI.BEAM, int.MinValue));
      Assert.AreEqual(brace, manager.FindSecBraceS("V1", null, KIND_BRACE_CLI.NONE));

      CKelStbSecColumnRCCLI column = sections.GetSecColumnRC(post);
      Assert.AreEqual("POST", column.GetKindColumn());
      Assert.AreEqual("", sections.GetSecColumnRC(plain).GetKindColumn());
      Assert.AreEqual(40.0, column.GetDepthCoverEndY());
      double d1 = 0, d2 = 0, d3 = 0, d4 = 9;
      Assert.AreEqual(SEC_FIGURE_ENUM_CLI.SF_RECT_CLI, column.GetSecFigure().GetKind());
      Assert.AreEqual(2, column.GetSecFigure().GetSize(ref d1, ref d2, ref d3, ref d4));
      Assert.AreEqual(new[] { 600.0, 700.0, 0.0, 0.0 }, new[] { d1, d2, d3, d4 });
      Assert.AreEqual(post, manager.FindSecColumnRC("RC1", "1F", KIND_COLUMN_CLI.POST, 40));
      Assert.AreEqual(plain, manager.FindSecColumnRC("RC2", null, KIND_COLUMN_CLI.NONE, 50));
      Assert.AreEqual(-1, manager.FindSecColumnRC("RC1", null, KIND_COLUMN_CLI.NONE, 50));
    }
  }

  [Test]
  public void SectionsSurviveSaveAndLoad() {
    string folder = TestFiles.NewFolder();
    try {
      string path = Path.Combine(folder, "frame.stb");
      int column;
      using (var manager = new CKelStbManagerCLI()) {
        Assert.IsTrue(manager.AddSecRollC("C-1", "C", 150, 75, 6.5, 10, 10, 5, 1));
        column = manager.AddSecColumnS("SC1", ColumnParts("C-1"), "1F", KIND_COLUMN_CLI.COLUMN, 0, null, null,
                                       new stStbSecBaseConventionalPlateCLI { dThick = 25, dLengthX = 400,
                                                                              dLengthY = 450 }, null);
        Assert.IsTrue(manager.Save(path));
      }
      using (var loaded = new CKelStbManagerCLI()) {
        Assert.IsTrue(loaded.Load(path));
        CKelStbSectionsCLI sections = loaded.GetRoot().GetModel().GetSections();
        CKelStbSecColumnSCLI section = sections.GetSecColumnS(column);
        Assert.AreEqual("SC1", section.GetName());
        Assert.AreEqual(0, section.GetDirection());
        Assert.AreEqual(450.0, section.GetSecBaseConventional(false).GetSecBasePlate().GetLengthY());
        var channel = (CKelStbSecRollCCLI)sections.GetSecSteel().FindSecSteel(section.GetSecSteelColumns()[0].GetShape());
        Assert.AreEqual(1, channel.GetSide());
        Assert.AreEqual(6.5, channel.GetT1());
      }
    } finally {
      Directory.Delete(folder, true);
    }
  }
}
