// Example host in C#: builds a one-bay steel frame through KelStbCLI.dll (grid nodes, steel shapes, column,
// girder and brace sections, members), saves it, loads the file into a new facade and reads the sections
// back through the views. Exits with 1 when what was read differs from what was built.
//   mono steel_frame_cli.exe [out.stb]   (default: steel_frame.stb in the working folder)
using System;
using System.Collections.Generic;
using System.Text;

internal static class SteelFrameCli {
  private static int s_failures;

  private static void Expect(bool condition, string what) {
    if (condition) return;
    Console.Error.WriteLine("mismatch: " + what);
    ++s_failures;
  }

  private static void Build(CKelStbManagerCLI manager, out int columnId, out int girderId, out int braceId) {
    double unset = double.MinValue;  // not given: CKelStbManagerCLI.D maps it to the native unset value

    // Shapes: the names of the sections' steel parts.
    manager.AddSecRollBox("BCR-350x350x12", CKelStbConstCLI.STB_STEEL_TYPE_BCR_CLI, 350, 350, 12, 30);
    manager.AddSecRollH("H-600x200x11x17", CKelStbConstCLI.STB_STEEL_TYPE_H_CLI, 600, 200, 11, 17, 13);
    string brace = manager.FindSecSteelName(SEC_STEEL_ENUM_CLI.SEC_ROLL_L_CLI, CKelStbConstCLI.STB_STEEL_TYPE_L_CLI,
                                            new[] { 100.0, 100.0, 10.0, 10.0, 10.0, 7.0 }, 0);

    columnId = manager.AddSecColumnS(
        "C1", new List<stStbSecSteelColumnCLI> {
          new stStbSecSteelColumnCLI { pos = CKelStbConstCLI.STB_POS_ALL_CLI, shape = "BCR-350x350x12",
                                       strength_main = "BCR295" } },
        "1F", KIND_COLUMN_CLI.COLUMN, 1, "EXPOSE", null,
        new stStbSecBaseConventionalPlateCLI { dThick = 40, dLengthX = 600, dLengthY = 600 }, null);
    girderId = manager.AddSecBeamS(
        "G1", new List<stStbSecSteelBeamCLI> {
          new stStbSecSteelBeamCLI { pos = CKelStbConstCLI.STB_POS_ALL_CLI, shape = "H-600x200x11x17",
                                     strength_main = "SN490B" } },
        "2F", KIND_BEAM_CLI.GIRDER, 0);
    braceId = manager.AddSecBraceS(
        "V1", new List<stStbSecSteelBraceCLI> {
          new stStbSecSteelBraceCLI { pos = CKelStbConstCLI.STB_POS_ALL_CLI, shape = brace, strength_main = "SS400" } },
        "1F", KIND_BRACE_CLI.VERTICAL);

    // Four grid nodes of one bay: two bottoms, two tops.
    int b1 = manager.AddNode(0, 0, 0, false, "ON_GRID", int.MinValue);
    int b2 = manager.AddNode(6000, 0, 0, false, "ON_GRID", int.MinValue);
    int t1 = manager.AddNode(0, 0, 4000, false, "ON_GRID", int.MinValue);
    int t2 = manager.AddNode(6000, 0, 4000, false, "ON_GRID", int.MinValue);

    foreach (int[] ends in new[] { new[] { b1, t1 }, new[] { b2, t2 } })
      manager.AddColumn("C1", ends[0], ends[1], 0, columnId, CKelStbConstCLI.STB_KIND_STRUCT_S_CLI, unset, unset,
                        unset, unset, unset, unset, unset, unset, unset, unset, unset, unset, null, null, unset, unset,
                        null, null);
    manager.AddGirder("G1", t1, t2, 0, girderId, CKelStbConstCLI.STB_KIND_STRUCT_S_CLI, false, unset, unset, unset,
                      unset, unset, unset, unset, unset, unset, unset, unset, unset, null, null, unset, unset, unset,
                      unset, null, null, null, null, null, null, null, null);
    manager.AddBrace("V1", b1, t2, 0, braceId, CKelStbConstCLI.STB_KIND_STRUCT_S_CLI, null, null, null, unset, unset,
                     null, null, unset, unset, unset, unset, unset, unset);
  }

  private static void ReadBack(CKelStbManagerCLI manager, int columnId, int girderId, int braceId) {
    CKelStbModelCLI model = manager.GetRoot().GetModel();
    CKelStbSectionsCLI sections = model.GetSections();
    CKelStbSecSteelCLI steel = sections.GetSecSteel();

    CKelStbSecColumnSCLI column = sections.GetSecColumnS(columnId);
    Expect(column != null && column.GetName() == "C1", "column section C1");
    string columnShape = column.FindSecSteelColumn(CKelStbConstCLI.STB_POS_ALL_CLI).GetShape();
    var box = steel.FindSecSteel(columnShape) as CKelStbSecRollBoxCLI;
    Expect(box != null && box.GetType() == "BCR" && box.GetT() == 12, "column shape " + columnShape);
    CKelStbSecBaseConventional_S_PlateCLI plate = column.GetSecBaseConventional(false).GetSecBasePlate();
    Expect(plate.GetThick() == 40 && plate.GetLengthX() == 600, "column base plate");
    Console.WriteLine("column section:  " + column.GetName() + " " + column.GetKindColumn() + ", " + columnShape +
                      ", base plate " + plate.GetThick() + " x " + plate.GetLengthX() + " x " + plate.GetLengthY());

    CKelStbSecBeamSCLI girder = sections.GetSecBeamS(girderId);
    string girderShape = girder.GetSecSteelBeams()[0].GetShape();
    var h = steel.FindSecSteel(girderShape) as CKelStbSecRollHCLI;
    Expect(h != null && h.GetA() == 600 && h.GetR() == 13, "girder shape " + girderShape);
    Expect(girder.GetIsCanti() == 0 && girder.GetIsOutIn() == 0, "girder flags");
    Console.WriteLine("girder section:  " + girder.GetName() + " " + girder.GetKindBeam() + ", " + girderShape +
                      " (" + h.GetA() + " x " + h.GetB() + ")");

    CKelStbSecBraceSCLI brace = sections.GetSecBraceS(braceId);
    string braceShape = brace.FindSecSteelBrace(CKelStbConstCLI.STB_POS_ALL_CLI).GetShape();
    CKelStbSecAbstractCLI angle = steel.FindSecSteel(braceShape);
    double[] dims = new double[6];
    int side = -1;
    Expect(angle is CKelStbSecRollLCLI && angle.Get(null, dims, ref side) == braceShape && dims[2] == 10 && side == 0,
           "brace shape " + braceShape);
    Console.WriteLine("brace section:   " + brace.GetName() + " " + brace.GetKindBrace() + ", " + braceShape);

    Expect(steel.GetSecRollBox().Count == 1 && steel.GetSecRollH().Count == 1 && steel.GetSecRollL().Count == 1,
           "one shape of each kind used");
    CKelStbMembersCLI members = model.GetMembers();
    int columns = members.GetColumns().GetColumns().Count;
    int girders = members.GetGirders().GetGirders().Count;
    int braces = members.GetBraces().GetBraces().Count;
    Expect(columns == 2 && girders == 1 && braces == 1, "members");
    Console.WriteLine("members:         " + columns + " columns, " + girders + " girder, " + braces + " brace");
  }

  private static int Main(string[] args) {
    Console.OutputEncoding = new UTF8Encoding(false);
    string path = args.Length > 0 ? args[0] : "steel_frame.stb";
    int columnId, girderId, braceId;
    using (var manager = new CKelStbManagerCLI()) {
      Build(manager, out columnId, out girderId, out braceId);
      if (!manager.Save(path)) {
        Console.Error.WriteLine("cannot save " + path);
        return 1;
      }
      Console.WriteLine("saved:           " + path);
    }
    using (var loaded = new CKelStbManagerCLI()) {
      if (!loaded.Load(path)) {
        Console.Error.WriteLine("cannot load " + path);
        return 1;
      }
      ReadBack(loaded, columnId, girderId, braceId);
    }
    return s_failures == 0 ? 0 : 1;
  }
}
