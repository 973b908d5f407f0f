// The member, connection element and joint views through the assembly: the member adds and their mapping of
// the most negative double, the lists the getters create, runs, dispatch of joints by kind and class, and
// the lifetime rules of views that derive from other views.
using System;
using System.Collections.Generic;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class MemberViews : FolderFixture {
  private const double Unset = double.MinValue;

  private static CKelStbMembersCLI Members(CKelStbManagerCLI manager) {
    return manager.GetRoot().GetModel().GetMembers();
  }

  private string SaveText(CKelStbManagerCLI manager) {
    string path = Path.Combine(m_folder, "saved.stb");
    Assert.IsTrue(manager.Save(path));
    return File.ReadAllText(path);
  }

  private CKelStbManagerCLI LoadMembers(string members) {
    var manager = new CKelStbManagerCLI();
    string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4\"><StbModel><StbMembers>" +
                  members + "</StbMembers></StbModel></ST_BRIDGE>\n";
    Assert.IsTrue(manager.Load(TestFiles.Write(m_folder, "members.stb", text)));
    return manager;
  }

  [Test]
  public void ColumnAddMapsTheMostNegativeDoubleToUnset() {
    using (var manager = new CKelStbManagerCLI()) {
      int id = manager.AddColumn("C1", 1, 2, Unset, 3, "S", Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                                 Unset, Unset, Unset, Unset, "FIX", "PIN", 300.0, 200.0, "WELD", "BOLT");
      Assert.Greater(id, 0);
      List<CKelStbColumnCLI> columns = Members(manager).GetColumns().GetColumns();
      Assert.AreEqual(1, columns.Count);
      CKelStbColumnCLI column = columns[0];
      Assert.AreEqual(id, column.GetId());
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(column.GetOffsetX()));
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(column.GetThicknessExEndY()));
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(column.GetRotate()), "rotate is stored as given: DBL_MIN");
      Assert.AreEqual(200.0, column.GetJointBottom());
      Assert.AreEqual(300.0, column.GetJointTop());
      Assert.AreEqual("BOLT", column.GetKindJointBottom());
      Assert.AreEqual("PIN", column.GetConditionTop());
      StringAssert.DoesNotContain("offset_X", SaveText(manager));
    }
  }

  [Test]
  public void PostsAndBeamsAreColumnAndGirderViews() {
    using (var manager = new CKelStbManagerCLI()) {
      manager.AddPost("P1", 4, 5, 0.0, 6, "RC", 10.0, Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                      Unset, Unset, null, null, Unset, Unset, null, null);
      manager.AddBeam("B1", 7, 8, Unset, 9, "S", true, Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                      Unset, Unset, Unset, null, null, 100.0, Unset, Unset, Unset, "SLOPE", "DROP", "BOTH", "TOP",
                      null, null, null, null);
      manager.AddGirder("G1", 1, 2, 0.0, 3, "S", false, Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                        Unset, Unset, Unset, Unset, null, null, Unset, Unset, Unset, Unset, null, null, null, null,
                        null, null, null, null);
      manager.AddBrace("V1", 1, 2, Unset, 3, "S", null, null, "TENSION", Unset, Unset, null, null, 5.0, Unset,
                       Unset, Unset, Unset, Unset);

      CKelStbPostCLI post = Members(manager).GetPosts().GetPosts()[0];
      Assert.IsInstanceOf<CKelStbColumnCLI>(post);
      Assert.AreEqual(5, post.GetIdNodeTop());
      Assert.AreEqual(10.0, post.GetOffsetX());
      Assert.AreEqual("", post.GetConditionBottom(), "a null text leaves the field empty");

      CKelStbBeamCLI beam = Members(manager).GetBeams().GetBeams()[0];
      Assert.IsInstanceOf<CKelStbGirderCLI>(beam);
      Assert.AreEqual("SLOPE", beam.GetKindHauchStart());
      Assert.AreEqual("DROP", beam.GetKindHauchEnd());
      Assert.AreEqual("BOTH", beam.GetTypeHauchH());
      Assert.AreEqual("TOP", beam.GetTypeHauchV());
      Assert.AreEqual(100.0, beam.GetHaunchStart());
      Assert.AreEqual(1, beam.GetIsFoundation());
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(beam.GetRotate()));
      Assert.AreEqual(0, Members(manager).GetGirders().GetGirders()[0].GetIsFoundation());

      CKelStbBraceCLI brace = Members(manager).GetBraces().GetBraces()[0];
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(brace.GetRotate()));
      Assert.AreEqual(5.0, brace.GetOffsetStartX());
      Assert.AreEqual("TENSION", brace.GetFutureBrace());
    }
  }

  [Test]
  public void GirderOfAFileWithoutIsFoundationAnswersIntMin() {
    using (var manager = LoadMembers("<StbGirders><StbGirder id=\"3\" name=\"G\" idNode_start=\"1\" " +
                                     "idNode_end=\"2\" rotate=\"0\" idSection=\"1\" kind_structure=\"S\"/>" +
                                     "<StbGirder id=\"4\" name=\"F\" idNode_start=\"1\" idNode_end=\"2\" " +
                                     "rotate=\"0\" idSection=\"1\" kind_structure=\"S\" isFoundation=\"TRUE\"/>" +
                                     "</StbGirders>")) {
      List<CKelStbGirderCLI> girders = Members(manager).GetGirders().GetGirders();
      Assert.AreEqual(int.MinValue, girders[0].GetIsFoundation());
      Assert.AreEqual(1, girders[1].GetIsFoundation());
    }
  }

  [Test]
  public void ListGettersRefillOneListAndCreateTheNativeList() {
    using (var manager = new CKelStbManagerCLI()) {
      CKelStbColumnsCLI view = Members(manager).GetColumns();
      List<CKelStbColumnCLI> first = view.GetColumns();
      Assert.AreEqual(0, first.Count);
      manager.AddColumn("C1", 1, 2, 0.0, 3, "S", Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                        Unset, Unset, Unset, null, null, Unset, Unset, null, null);
      List<CKelStbColumnCLI> second = view.GetColumns();
      Assert.AreSame(first, second);
      Assert.AreEqual(1, first.Count);
      CKelStbColumnCLI earlier = second[0];
      Assert.AreNotSame(earlier, view.GetColumns()[0]);
      Assert.AreEqual("C1", earlier.GetName());

      Members(manager).GetPosts().GetPosts();
      Members(manager).GetBases();
      string saved = SaveText(manager);
      StringAssert.Contains("<StbPosts />", saved, "the posts getter made an empty list, saved as an element");
      StringAssert.Contains("<KelStbBases />", saved);
      StringAssert.DoesNotContain("StbBeams", saved);
    }
  }

  [Test]
  public void ExtensionPropertiesOfMemberAndJointViews() {
    using (var manager = new CKelStbManagerCLI()) {
      int column = manager.AddColumn("C1", 1, 2, 0.0, 3, "S", Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset,
                                     Unset, Unset, Unset, Unset, null, null, Unset, Unset, null, null);
      Assert.IsTrue(manager.AddExtPropValue("ext", "StbColumn", column, "k", "v"));
      CKelStbColumnCLI view = Members(manager).GetColumns().GetColumns()[0];
      Assert.AreEqual("v", view.GetExtProperty("k", "ext").GetValue());
      Assert.IsNull(view.GetExtProperty("other", "ext"));
    }
  }
}

[TestFixture]
public class ConnectionViews : FolderFixture {
  private CKelStbManagerCLI LoadMembers(string members) {
    var manager = new CKelStbManagerCLI();
    string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4\"><StbModel><StbMembers>" +
                  members + "</StbMembers></StbModel></ST_BRIDGE>\n";
    Assert.IsTrue(manager.Load(TestFiles.Write(m_folder, "members.stb", text)));
    return manager;
  }

  private static CKelStbMembersCLI Members(CKelStbManagerCLI manager) {
    return manager.GetRoot().GetModel().GetMembers();
  }

  private static List<int> Ids(List<CKelStbBoltCLI> bolts) {
    return bolts.ConvertAll(bolt => bolt.GetId());
  }

  [Test]
  public void BoltRunsStartAtTheFirstIdAndFollowListOrder() {
    using (var manager = LoadMembers("<KelStbBolts><KelStbBolt id=\"5\"/><KelStbBolt id=\"6\" kei=\"20\"/>" +
                                     "<KelStbBolt id=\"9\"/><KelStbBolt id=\"7\"/><KelStbBolt id=\"6\" kei=\"22\"/>" +
                                     "</KelStbBolts>")) {
      CKelStbBoltsCLI bolts = Members(manager).GetBolts();
      List<CKelStbBoltCLI> kept = bolts.GetBolts();
      Assert.AreEqual(5, kept.Count);
      CollectionAssert.AreEqual(new[] { 6, 9 }, Ids(bolts.FindBolts(6, 2)));
      CollectionAssert.AreEqual(new[] { 7, 6 }, Ids(bolts.FindBolts(7, 3)));
      CollectionAssert.AreEqual(new[] { 5 }, Ids(bolts.FindBolts(5, 0)), "at least the first one");
      CollectionAssert.AreEqual(new[] { 5 }, Ids(bolts.FindBolts(5, int.MinValue)));
      Assert.AreEqual(20.0, bolts.FindBolts(nIdBolt: 6, nIdBoltNum: 1)[0].GetKei(), "the first group of id 6");
      List<CKelStbBoltCLI> none = bolts.FindBolts(4, 1);
      Assert.AreEqual(0, none.Count);
      Assert.AreSame(kept, none, "the getter's list holds the latest run");
      Assert.AreEqual("KelStbBolt", bolts.GetBolts()[0].GetElementName());
    }
  }

  [Test]
  public void BoltRunOfFourGroupsAsTheHostSeesIt() {
    using (var manager = LoadMembers("<KelStbBolts><KelStbBolt id=\"5\"/><KelStbBolt id=\"6\"/>" +
                                     "<KelStbBolt id=\"9\"/><KelStbBolt id=\"7\"/></KelStbBolts>")) {
      CKelStbBoltsCLI bolts = Members(manager).GetBolts();
      List<CKelStbBoltCLI> kept = bolts.GetBolts();
      CollectionAssert.AreEqual(new[] { 6, 9 }, Ids(bolts.FindBolts(6, 2)));
      CollectionAssert.AreEqual(new[] { 7 }, Ids(bolts.FindBolts(7, 3)));
      Assert.AreEqual(0, bolts.FindBolts(4, 1).Count);
      Assert.AreEqual(0, kept.Count);
      CollectionAssert.AreEqual(new[] { 7 }, Ids(bolts.FindBolts(7, 3)));
      CollectionAssert.AreEqual(new[] { 7 }, Ids(kept));
    }
  }

  [Test]
  public void RunsOfCoordinatesPlatePositionsAndPlates() {
    using (var manager = LoadMembers(
               "<KelStbPlatePoses><KelStbPlatePos id=\"1\" pos_X=\"1\"/><KelStbPlatePos id=\"2\" pos_X=\"2\"/>" +
               "</KelStbPlatePoses>" +
               "<KelStbDiaRibPlates><KelStbDiaRibPlate id=\"3\" thick=\"10\" width=\"100\" height=\"200\" kind=\"0\"/>" +
               "<KelStbDiaRibPlate id=\"4\" thick=\"10\" width=\"100\" height=\"200\" kind=\"1\"/>" +
               "</KelStbDiaRibPlates>" +
               "<KelStbCoords><KelStbCoord id=\"8\" pos_Y=\"3\"/><KelStbCoord id=\"9\"/></KelStbCoords>")) {
      CKelStbMembersCLI members = Members(manager);
      List<CKelStbPlatePosCLI> poses = members.GetPlatePoses().FindPlatePoses(2, 5);
      Assert.AreEqual(1, poses.Count);
      Assert.AreEqual(2.0, poses[0].GetPosX());
      Assert.AreEqual("KelStbPlatePos", poses[0].GetElementName());

      List<CKelStbPlateCLI> plates = members.GetPlates().FindPlates(3, 2);
      Assert.AreEqual(2, plates.Count);
      Assert.AreEqual(0.00157, plates[0].GetWeight(), 1e-12);
      Assert.AreEqual(0.0, plates[1].GetWeight(), "a plate of kind 1 weighs nothing");
      Assert.AreEqual(10.0, plates[0].GetTick());

      List<CKelStbCoordCLI> coords = members.GetCoords().FindCoords(8, 1);
      Assert.AreEqual(1, coords.Count);
      Assert.AreEqual(3.0, coords[0].GetPosY());
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(coords[0].GetPosX()));
    }
  }

  [Test]
  public void FindBaseAndFindPanelzGiveNullForMissingIds() {
    using (var manager = LoadMembers("<KelStbPanelZones><KelStbPanelZone id=\"4\" kind=\"0\" thick=\"12\"/>" +
                                     "</KelStbPanelZones>")) {
      Assert.IsNull(Members(manager).GetBases().FindBase(1), "an empty list");
      int id = manager.AddBase(20.0, 300.0, 400.0);
      Assert.IsNull(Members(manager).GetBases().FindBase(id + 1));
      Assert.AreEqual(300.0, Members(manager).GetBases().FindBase(id).GetLengthX());
      Assert.AreEqual(12.0, Members(manager).GetPanelzs().FindPanelz(4).GetThick());
      Assert.IsNull(Members(manager).GetPanelzs().FindPanelz(5));
    }
  }

  [Test]
  public void BaseAddsKeepTheirDoublesAndCorners() {
    using (var manager = new CKelStbManagerCLI()) {
      int plain = manager.AddBase(double.MinValue, 100.0, 200.0);
      int full = manager.AddBase(dThick: 30.0, dLengthX: 500.0, dLengthY: 600.0, dCorner1X: 1.0, dCorner1Y: 2.0,
                                 dCorner2X: 3.0, dCorner2Y: 4.0, dCorner3X: 5.0, dCorner3Y: 6.0, dCorner4X: 7.0,
                                 dCorner4Y: 8.0, dHenshinX: 9.0, dHenshinY: 10.0, szStrength: "SS400", nIdBolt: 11,
                                 nIBoltNum: 4, nTemp: 0);
      CKelStbBasesCLI bases = manager.GetRoot().GetModel().GetMembers().GetBases();
      CKelStbBaseCLI first = bases.FindBase(plain);
      Assert.AreEqual(double.MinValue, first.GetThick(), "no mapping of D outside the member adds");
      Assert.AreEqual(200.0, first.GetLengthY());
      Assert.AreEqual(int.MinValue, first.GetIdBolt());
      Assert.AreEqual("", first.GetStrength());
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(first.GetCornerX(0)));
      Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(first.GetHenshinY()));

      CKelStbBaseCLI second = bases.GetBases()[1];
      Assert.AreEqual(full, second.GetId());
      for (int pos = 0; pos < 4; ++pos) {
        Assert.AreEqual(2 * pos + 1.0, second.GetCornerX(pos));
        Assert.AreEqual(2 * pos + 2.0, second.GetCornerY(pos));
      }
      foreach (int outside in new[] { -1, 4, int.MinValue, int.MaxValue }) {
        Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(second.GetCornerX(outside)));
        Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(second.GetCornerY(outside)));
      }
      Assert.AreEqual(10.0, second.GetHenshinY());
      Assert.AreEqual("SS400", second.GetStrength());
      Assert.AreEqual(4, second.GetIdBoltNum());
      Assert.AreEqual(0, second.GetTemp());
      Assert.AreEqual("KelStbBase", second.GetElementName());
    }
  }
}

[TestFixture]
public class JointViews : FolderFixture {
  // One joint of each case: ids 1 to 9 in list order.
  private const string Joints =
      "<KelStbJoints>" +
      "<KelStbJointSplice id=\"1\" kind=\"CG_SPL\" flange_pl_t1=\"10\" flange_pl_L=\"200\" flange_pl_w1=\"100\"/>" +
      "<KelStbJointGusset1 id=\"2\" kind=\"CG_RIB1\" name=\"rib\"/>" +
      "<KelStbJointSplice id=\"3\" kind=\"CG_GUS2\" name=\"odd\"/>" +
      "<KelStbJointGusset1 id=\"4\" kind=\"CG_GUS1R\" junction_pos=\"7\"/>" +
      "<KelStbJointGussetCT id=\"5\" kind=\"CG_GUS_BT\" bt_cover_A=\"3\"/>" +
      "<KelStbJointBracePLT id=\"6\" kind=\"BRACE_PLT\" thick=\"9\" plt_type=\"2\" id_plate=\"12\"/>" +
      "<KelStbJointBraceBar id=\"7\" kind=\"BRACE_BAR\" thick=\"6\" hg_thick=\"10\" hg_length=\"200\" " +
      "hg_width=\"100\"/>" +
      "<KelStbJointBraceCrossSection id=\"8\" kind=\"BRACE_CROSS\" id_bolt_end=\"21\" id_bolt_wing=\"22\" " +
      "hago_width_wing=\"4.5\"/>" +
      "<KelStbJointSplice id=\"9\" kind=\"cg_spl\"/>" +
      "</KelStbJoints>";

  private CKelStbManagerCLI LoadJoints() {
    var manager = new CKelStbManagerCLI();
    string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4\"><StbModel><StbMembers>" +
                  Joints + "</StbMembers></StbModel></ST_BRIDGE>\n";
    Assert.IsTrue(manager.Load(TestFiles.Write(m_folder, "joints.stb", text)));
    return manager;
  }

  private static CKelStbJointsCLI JointsOf(CKelStbManagerCLI manager) {
    return manager.GetRoot().GetModel().GetMembers().GetJoints();
  }

  [Test]
  public void EveryJointGetsTheViewOfItsKindOrTheBaseView() {
    using (var manager = LoadJoints()) {
      CKelStbJointsCLI view = JointsOf(manager);
      List<CKelStbJointCLI> joints = view.GetJoints();
      Assert.IsNotNull(joints);
      Type[] expected = { typeof(CKelStbJointSpliceCLI), typeof(CKelStbJointCLI), typeof(CKelStbJointCLI),
                          typeof(CKelStbJointGusset1CLI), typeof(CKelStbJointGussetCTCLI),
                          typeof(CKelStbJointBracePLTCLI), typeof(CKelStbJointBraceBarCLI),
                          typeof(CKelStbJointBraceCrossSectionCLI), typeof(CKelStbJointCLI) };
      Assert.AreEqual(expected.Length, joints.Count);
      for (int i = 0; i < expected.Length; ++i) {
        Assert.AreEqual(expected[i], joints[i].GetType(), "joint " + (i + 1));
        Assert.AreEqual(i + 1, joints[i].GetId());
      }
      Assert.AreEqual("rib", joints[1].GetName());
      Assert.AreEqual("CG_GUS2", joints[2].GetKind());
      Assert.AreSame(joints, view.GetJoints());
    }
  }

  [Test]
  public void AKindTextOfAnotherClassGivesNoKindView() {
    using (var manager = LoadJoints()) {
      CKelStbJointsCLI joints = JointsOf(manager);
      Assert.IsNull(joints.FindJoint(3), "a splice whose kind reads CG_GUS2 is no second gusset");
      Assert.IsNull(joints.FindJoint(99));
      Assert.AreEqual(typeof(CKelStbJointCLI), joints.FindJoint(2).GetType(), "CG_RIB1 has no view of its own");
      Assert.AreEqual(typeof(CKelStbJointCLI), joints.FindJoint(9).GetType(), "kinds compare case-sensitively");
    }
  }

  [Test]
  public void KindViewsAnswerFromTheirNativeJoints() {
    using (var manager = LoadJoints()) {
      CKelStbJointsCLI joints = JointsOf(manager);
      var splice = (CKelStbJointSpliceCLI)joints.FindJoint(1);
      Assert.AreEqual(0.00157, splice.GetFlangePl1Weight(), 1e-12);
      Assert.AreEqual("KelStbJointSplice", splice.GetElementName());

      Assert.AreEqual(7.0, ((CKelStbJointGusset1CLI)joints.FindJoint(4)).GetJunctioPos());
      var ct = (CKelStbJointGussetCTCLI)joints.FindJoint(5);
      Assert.AreEqual(3.0, ct.GetBtCoverA());
      Assert.AreEqual("", ct.GetStrengthPl());

      var plate = (CKelStbJointBracePLTCLI)joints.FindJoint(6);
      Assert.AreEqual(9.0, plate.GetThick(), "the CT gusset getters read the brace plate joint");
      Assert.AreEqual(2, plate.GetType());
      Assert.AreEqual(12, plate.GetIdPlate());
      Assert.AreEqual("KelStbJointBracePLT", plate.GetElementName());

      var bar = (CKelStbJointBraceBarCLI)joints.FindJoint(7);
      Assert.AreEqual(6.0, bar.GetThick());
      Assert.AreEqual(0.00157, bar.GetHgWeight(), 1e-12);

      var cross = (CKelStbJointBraceCrossSectionCLI)joints.FindJoint(8);
      Assert.AreEqual(21, cross.GetIdBolt(0));
      Assert.AreEqual(22, cross.GetIdBolt(1));
      Assert.AreEqual(4.5, cross.GetHagoWidth(1));
      foreach (int outside in new[] { -1, 2, int.MinValue }) {
        Assert.AreEqual(int.MinValue, cross.GetIdBolt(outside));
        Assert.AreEqual(int.MinValue, cross.GetIdPlateSpl(outside));
        Assert.AreEqual(int.MinValue, cross.GetIdBoltNum(outside));
        Assert.IsTrue(CKelStbManagerCLI.IsDBLMIN(cross.GetHagoWidth(outside)));
      }
    }
  }

  [Test]
  public void GetJointTakesOnlyJointsOfTheList() {
    using (var manager = LoadJoints()) {
      CKelStbJointsCLI joints = JointsOf(manager);
      var plate = (CKelStbJointBracePLTCLI)joints.FindJoint(6);
      CKelStbJointCLI again = joints.GetJoint(plate.GetJointBracePLT());
      Assert.IsInstanceOf<CKelStbJointBracePLTCLI>(again);
      Assert.AreEqual(6, again.GetId());
      Assert.AreNotSame(plate, again);
      Assert.IsInstanceOf<CKelStbJointGussetCTCLI>(joints.GetJoint(((CKelStbJointGussetCTCLI)plate).GetJointGussetCT()));
      Assert.IsNull(joints.GetJoint(IntPtr.Zero));
      Assert.IsNull(joints.GetJoint(new IntPtr(64)), "a pointer the list does not hold is never read");
    }
  }

  [Test]
  public void DerivedViewsFollowTheLifetimeRules() {
    CKelStbJointBraceBarCLI bar;
    using (var manager = LoadJoints()) {
      bar = (CKelStbJointBraceBarCLI)JointsOf(manager).FindJoint(7);
      var other = (CKelStbJointBraceBarCLI)JointsOf(manager).FindJoint(7);
      other.Dispose();
      Assert.Throws<ObjectDisposedException>(() => other.GetHgThick());
      Assert.Throws<ObjectDisposedException>(() => other.GetThick(), "the base views are disposed with it");
      Assert.Throws<ObjectDisposedException>(() => other.GetId());
      Assert.AreEqual(10.0, bar.GetHgThick());
    }
    Assert.Throws<ObjectDisposedException>(() => bar.GetHgThick());
    Assert.Throws<ObjectDisposedException>(() => bar.GetBoltOffset());
    Assert.Throws<ObjectDisposedException>(() => bar.GetKind());
    Assert.Throws<ObjectDisposedException>(() => bar.GetExtProperty("k", null));
  }

  [Test]
  public void ListViewsThrowAfterTheFacadeIsDisposed() {
    var manager = new CKelStbManagerCLI();
    CKelStbMembersCLI members = manager.GetRoot().GetModel().GetMembers();
    CKelStbBoltsCLI bolts = members.GetBolts();
    CKelStbJointsCLI joints = members.GetJoints();
    int id = manager.AddPost("P", 1, 2, 0.0, 3, "S", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, null,
                             null, 0.0, 0.0, null, null);
    CKelStbPostCLI post = members.GetPosts().GetPosts()[0];
    manager.Dispose();
    Assert.Throws<ObjectDisposedException>(() => bolts.FindBolts(1, 1));
    Assert.Throws<ObjectDisposedException>(() => joints.GetJoints());
    Assert.Throws<ObjectDisposedException>(() => joints.FindJoint(id));
    Assert.Throws<ObjectDisposedException>(() => joints.GetJoint(IntPtr.Zero));
    Assert.Throws<ObjectDisposedException>(() => post.GetName());
    Assert.Throws<ObjectDisposedException>(() => members.GetColumns());
    Assert.Throws<ObjectDisposedException>(() => manager.AddBase(1.0, 2.0, 3.0));
    Assert.Throws<ObjectDisposedException>(() => manager.AddColumn("C", 1, 2, 0.0, 3, "S", 0.0, 0.0, 0.0, 0.0, 0.0,
                                                                  0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, null, null, 0.0,
                                                                  0.0, null, null));
  }

  private static CKelStbJointSpliceCLI SpliceOfAnUnreachableFacade(string path) {
    var manager = new CKelStbManagerCLI();
    Assert.IsTrue(manager.Load(path));
    return (CKelStbJointSpliceCLI)manager.GetRoot().GetModel().GetMembers().GetJoints().FindJoint(1);
  }

  [Test]
  public void ADerivedViewKeepsItsFacadeAlive() {
    string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4\"><StbModel><StbMembers>" +
                  Joints + "</StbMembers></StbModel></ST_BRIDGE>\n";
    CKelStbJointSpliceCLI splice = SpliceOfAnUnreachableFacade(TestFiles.Write(m_folder, "joints.stb", text));
    for (int i = 0; i < 3; ++i) {
      GC.Collect();
      GC.WaitForPendingFinalizers();
    }
    Assert.AreEqual(10.0, splice.GetFlangePlT1());
    Assert.AreEqual("CG_SPL", splice.GetKind());
  }
}
