// Every method of the structural-model and solid-model facades and of their views, called with named arguments
// as a host calls them. It is compiled with the NUnit fixtures and never run: a member missing, misnamed or of
// another type breaks the build.
using System;
using System.Collections.Generic;

// Locals are assigned only to give each call its result type.
#pragma warning disable 219

internal static class HostCompileCheck {
  internal static void Manager(CKelStbManagerCLI manager) {
    bool b = manager.Load(path: "in.stb");
    b = manager.Save(path: "out.stb");
    CKelStbRootCLI root = manager.GetRoot();
    b = manager.SetCommon(szGlobalId: null, szProjectName: "p", szAppName: "a", szConcreteStrength: "Fc21",
                          szSteelStandardCode: "JIS");
    b = manager.AddReinforcementStrength(szD: "D10", szSD: "SD295");
    manager.RemoveUnReferenceNode();
    double d = CKelStbManagerCLI.D(d: double.MinValue);
    b = CKelStbManagerCLI.IsDBLMIN(d: d);

    int id = manager.AddNode(dX: 0.0, dY: 0.0, dZ: 0.0, bAddRefCount: true, szKind: "ON_GRID", nIdMember: 0);
    id = manager.AddNode(dXYZ: new double[3], bAddRefCount: false, szKind: null, nIdMember: int.MinValue);
    id = manager.FindNode(dX: 0.0, dY: 0.0, dZ: 0.0);
    id = manager.FindNode(dX: 0.0, dY: 0.0, dZ: 0.0, dAlw: 0.1);
    id = manager.FindNode(dX: 0.0, dY: 0.0, dZ: 0.0, dAlwX: 0.1, dAlwY: 0.1, dAlwZ: 0.1,
                          kindNodes: new List<KIND_NODE_CLI> { KIND_NODE_CLI.ON_GRID });
    b = manager.EditNode(nId: id, szKind: "ON_BEAM", nIdMember: 1);
    id = manager.AddXAxis(dDistance: 0.0, ivNodeIds: new List<int>(), szName: "X1");
    id = manager.AddYAxis(dDistance: 0.0, ivNodeIds: new List<int>(), szName: "Y1");
    b = manager.AddDrawingAxis(szName: "D1", dStartX: 0.0, dStartY: 0.0, dEndX: 1.0, dEndY: 1.0);
    b = manager.AddNanameAxis(szName: "N1", dStartX: 0.0, dStartY: 0.0, dEndX: 1.0, dEndY: 1.0,
                              ivNodeIds: new List<int>());
    id = manager.AddStory(dHeight: 0.0, szKind: "GENERAL", ivNodeIds: new List<int>(), szName: "1F",
                          szConcreteStrength: null);

    id = manager.AddColumn(szName: "C1", nIdNodeBottom: 1, nIdNodeTop: 2, dRotate: d, nIdSection: 1,
                           szKindStructure: "S", dOffsetX: d, dOffsetY: d, dOffsetBottomX: d, dOffsetBottomY: d,
                           dOffsetBottomZ: d, dOffsetTopX: d, dOffsetTopY: d, dOffsetTopZ: d, dThicknessExStartX: d,
                           dThicknessExEndX: d, dThicknessExStartY: d, dThicknessExEndY: d, szConditionBottom: null,
                           szConditionTop: null, dJointTop: d, dJointBottom: d, szKindJointTop: null,
                           szKindJointBottom: null);
    id = manager.AddPost(szName: "P1", nIdNodeBottom: 1, nIdNodeTop: 2, dRotate: d, nIdSection: 1,
                         szKindStructure: "S", dOffsetX: d, dOffsetY: d, dOffsetBottomX: d, dOffsetBottomY: d,
                         dOffsetBottomZ: d, dOffsetTopX: d, dOffsetTopY: d, dOffsetTopZ: d, dThicknessExStartX: d,
                         dThicknessExEndX: d, dThicknessExStartY: d, dThicknessExEndY: d, szConditionBottom: null,
                         szConditionTop: null, dJointTop: d, dJointBottom: d, szKindJointTop: null,
                         szKindJointBottom: null);
    id = manager.AddGirder(szName: "G1", nIdNodeStart: 1, nIdNodeEnd: 2, dRotate: d, nIdSection: 1,
                           szKindStructure: "S", bIsFoundation: false, dOffset: d, dLevel: d, dOffsetStartX: d,
                           dOffsetStartY: d, dOffsetStartZ: d, dOffsetEndX: d, dOffsetEndY: d, dOffsetEndZ: d,
                           dThicknessExTop: d, dThicknessExBottom: d, dThicknessExRight: d, dThicknessExLeft: d,
                           szConditionStart: null, szConditionEnd: null, dHaunchStart: d, dHaunchEnd: d,
                           dJointStart: d, dJointEnd: d, szKindHaunchStart: null, szKindHaunchEnd: null,
                           szTypeHaunchH: null, szTypeHaunchV: null, szKindJointStart: null, szKindJointEnd: null,
                           szSectionIOStart: null, szSectionIOEnd: null);
    id = manager.AddBeam(szName: "B1", nIdNodeStart: 1, nIdNodeEnd: 2, dRotate: d, nIdSection: 1,
                         szKindStructure: "S", bIsFoundation: false, dOffset: d, dLevel: d, dOffsetStartX: d,
                         dOffsetStartY: d, dOffsetStartZ: d, dOffsetEndX: d, dOffsetEndY: d, dOffsetEndZ: d,
                         dThicknessExTop: d, dThicknessExBottom: d, dThicknessExRight: d, dThicknessExLeft: d,
                         szConditionStart: null, szConditionEnd: null, dHaunchStart: d, dHaunchEnd: d,
                         dJointStart: d, dJointEnd: d, szKindHaunchStart: null, szKindHaunchEnd: null,
                         szTypeHaunchH: null, szTypeHaunchV: null, szKindJointStart: null, szKindJointEnd: null,
                         szSectionIOStart: null, szSectionIOEnd: null);
    id = manager.AddBrace(szName: "V1", nIdNodeStart: 1, nIdNodeEnd: 2, hdRotate: d, nIdSection: 1,
                          szKindStructure: "S", szConditionStart: null, szConditionEnd: null, szFutureBrace: null,
                          dJointStart: d, dJointEnd: d, szKindJointStart: null, szKindJointEnd: null,
                          dOffsetStartX: d, dOffsetStartY: d, dOffsetStartZ: d, dOffsetEndX: d, dOffsetEndY: d,
                          dOffsetEndZ: d);
    id = manager.AddBase(dThick: 10.0, dLengthX: 100.0, dLengthY: 100.0);
    id = manager.AddBase(dThick: 10.0, dLengthX: 100.0, dLengthY: 100.0, dCorner1X: 0.0, dCorner1Y: 0.0,
                         dCorner2X: 0.0, dCorner2Y: 0.0, dCorner3X: 0.0, dCorner3Y: 0.0, dCorner4X: 0.0,
                         dCorner4Y: 0.0, dHenshinX: 0.0, dHenshinY: 0.0, szStrength: "SN490", nIdBolt: 1,
                         nIBoltNum: 1, nTemp: 0);

    b = manager.AddExtension(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: 1,
                             extExtProperties: new List<stStbExtPropertyCLI>(), szDescription: null);
    b = manager.AddExtProp(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: 1, szKey: "k", szType: "string",
                           szValue: "v");
    b = manager.AddExtPropValue(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: 1, szKey: "k", szValue: "v");
    b = manager.AddExtPropValue(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: 1, szKey: "k", nValue: 1);
    b = manager.AddExtPropValue(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: 1, szKey: "k", dValue: 1.5);
    b = manager.AddExtPropValue(szIdentifier: "ext", szObjectName: "StbNode", nObjectId: 1, szKey: "k", bValue: true);
    ExtProperty(manager.GetExtProperty(szObjectName: "StbNode", nObjectId: 1, szKey: "k", szIdentifier: "ext"));
    manager.Dispose();

    Root(root);
  }

  internal static void Root(CKelStbRootCLI root) {
    String version = root.GetVersion();
    CKelStbCommonCLI common = root.GetCommon();
    version = common.GetGlobalID() + common.GetProjectName() + common.GetAppName();
    CKelStbModelCLI model = root.GetModel();
    Grid(model.GetNodes(), model.GetAxes(), model.GetStories());
    Members(model.GetMembers());
    common.Dispose();
    model.Dispose();
    root.Dispose();
  }

  internal static void ExtProperty(CKelStbExtPropertyCLI property) {
    String text = property.GetKey() + property.GetType() + property.GetValue();
    double d = property.GetDoubleValue();
    int i = property.GetIntValue();
    bool b = property.GetBoolValue();
    property.Dispose();
  }

  internal static void NodeidList(CKelStbNodeidListCLI list) {
    IList<CKelStbNodeidCLI> ids = list.GetNodeids();
    int id = ids[0].GetId();
    ids[0].Dispose();
    list.Dispose();
  }

  internal static void Grid(CKelStbNodesCLI nodes, CKelStbAxesCLI axes, CKelStbStoriesCLI stories) {
    IDictionary<int, CKelStbNodeCLI> map = nodes.GetNodes();
    CKelStbNodeCLI node = nodes.GetNode(nId: 1);
    double d = node.GetX() + node.GetY() + node.GetZ();
    String text = node.GetKind();
    int i = node.GetId() + node.GetIdMember();
    node.Dispose();
    nodes.Dispose();

    IList<CKelStbXAxisCLI> xAxes = axes.GetXAxes();
    CKelStbXAxisCLI x = xAxes[0];
    i = x.GetId();
    text = x.GetName();
    d = x.GetDistance();
    NodeidList(x.GetNodeidList());
    x.Dispose();
    IList<CKelStbYAxisCLI> yAxes = axes.GetYAxes();
    CKelStbYAxisCLI y = yAxes[0];
    i = y.GetId();
    text = y.GetName();
    d = y.GetDistance();
    NodeidList(y.GetNodeidList());
    y.Dispose();
    IList<CKelStbDrawingAxisCLI> drawing = axes.GetDrawingAxis();
    CKelStbDrawingAxisCLI axis = drawing[0];
    text = axis.GetName();
    d = axis.GetStartX() + axis.GetStartY() + axis.GetEndX() + axis.GetEndY();
    NodeidList(axis.GetNodeidList());
    bool b = axis.GetNaname();
    axis.Dispose();
    axes.Dispose();

    IList<CKelStbStoryCLI> list = stories.GetStories();
    CKelStbStoryCLI story = list[0];
    i = story.GetId();
    text = story.GetName() + story.GetKind() + story.GetConcreteStrength();
    d = story.GetHeight();
    NodeidList(story.GetNodeidList());
    story.Dispose();
    stories.Dispose();
  }

  internal static void Element(CKelStbElementCLI element) {
    ExtProperty(element.GetExtProperty(szKey: "k", szIdentifier: null));
    element.Dispose();
  }

  internal static void Members(CKelStbMembersCLI members) {
    Columns(members.GetColumns().GetColumns()[0]);
    IList<CKelStbPostCLI> posts = members.GetPosts().GetPosts();
    Columns(posts[0]);
    Girders(members.GetGirders().GetGirders()[0]);
    IList<CKelStbBeamCLI> beams = members.GetBeams().GetBeams();
    Girders(beams[0]);
    Braces(members.GetBraces().GetBraces()[0]);
    Connections(members);
    Joints(members.GetJoints());
    members.Dispose();
  }

  internal static void Columns(CKelStbColumnCLI c) {
    int i = c.GetId() + c.GetIdNodeBottom() + c.GetIdNodeTop() + c.GetIdSection();
    String text = c.GetName() + c.GetKindStructure() + c.GetConditionBottom() + c.GetConditionTop() +
                  c.GetKindJointBottom() + c.GetKindJointTop();
    double d = c.GetRotate() + c.GetOffsetX() + c.GetOffsetY() + c.GetOffsetBottomX() + c.GetOffsetBottomY() +
               c.GetOffsetBottomZ() + c.GetOffsetTopX() + c.GetOffsetTopY() + c.GetOffsetTopZ() +
               c.GetThicknessExStartX() + c.GetThicknessExEndX() + c.GetThicknessExStartY() +
               c.GetThicknessExEndY() + c.GetJointBottom() + c.GetJointTop();
    Element(c);
  }

  internal static void Girders(CKelStbGirderCLI g) {
    int i = g.GetId() + g.GetIdNodeStart() + g.GetIdNodeEnd() + g.GetIdSection() + g.GetIsFoundation();
    String text = g.GetName() + g.GetKindStructure() + g.GetConditionStart() + g.GetConditionEnd() +
                  g.GetKindHauchStart() + g.GetKindHauchEnd() + g.GetTypeHauchH() + g.GetTypeHauchV() +
                  g.GetKindJointStart() + g.GetKindJointEnd() + g.GetSectionIOStart() + g.GetSectionIOEnd();
    double d = g.GetRotate() + g.GetOffset() + g.GetLevel() + g.GetOffsetStartX() + g.GetOffsetStartY() +
               g.GetOffsetStartZ() + g.GetOffsetEndX() + g.GetOffsetEndY() + g.GetOffsetEndZ() +
               g.GetThicknessExTop() + g.GetThicknessExBottom() + g.GetThicknessExRight() + g.GetThicknessExLeft() +
               g.GetJointStart() + g.GetJointEnd() + g.GetHaunchStart() + g.GetHaunchEnd();
    Element(g);
  }

  internal static void Braces(CKelStbBraceCLI v) {
    int i = v.GetId() + v.GetIdNodeStart() + v.GetIdNodeEnd() + v.GetIdSection();
    String text = v.GetName() + v.GetKindStructure() + v.GetConditionStart() + v.GetConditionEnd() +
                  v.GetFutureBrace() + v.GetKindJointStart() + v.GetKindJointEnd();
    double d = v.GetRotate() + v.GetOffsetStartX() + v.GetOffsetStartY() + v.GetOffsetStartZ() + v.GetOffsetEndX() +
               v.GetOffsetEndY() + v.GetOffsetEndZ() + v.GetJointStart() + v.GetJointEnd();
    Element(v);
  }

  internal static void Connections(CKelStbMembersCLI members) {
    CKelStbBasesCLI bases = members.GetBases();
    IList<CKelStbBaseCLI> baseList = bases.GetBases();
    CKelStbBaseCLI bp = bases.FindBase(nId: 1);
    String text = bp.GetElementName() + bp.GetStrength();
    int i = bp.GetId() + bp.GetIdBolt() + bp.GetIdBoltNum() + bp.GetTemp();
    double d = bp.GetThick() + bp.GetLengthX() + bp.GetLengthY() + bp.GetCornerX(nPos: 0) + bp.GetCornerY(nPos: 3) +
               bp.GetHenshinX() + bp.GetHenshinY();
    Element(bp);
    bases.Dispose();

    CKelStbBoltsCLI bolts = members.GetBolts();
    IList<CKelStbBoltCLI> boltList = bolts.GetBolts();
    CKelStbBoltCLI bolt = bolts.FindBolts(nIdBolt: 1, nIdBoltNum: 2)[0];
    text = bolt.GetElementName() + bolt.GetStrength();
    i = bolt.GetId() + bolt.GetKind() + bolt.GetAncKind() + bolt.GetCount();
    d = bolt.GetKei() + bolt.GetLength() + bolt.GetStartX() + bolt.GetStartY() + bolt.GetStartZ() + bolt.GetEndX() +
        bolt.GetEndY() + bolt.GetEndZ() + bolt.GetTipX() + bolt.GetTipY() + bolt.GetTipZ() + bolt.GetWeight();
    Element(bolt);
    bolts.Dispose();

    CKelStbPanelzsCLI panelzs = members.GetPanelzs();
    IList<CKelStbPanelzCLI> panelzList = panelzs.GetPanelzs();
    CKelStbPanelzCLI p = panelzs.FindPanelz(nId: 1);
    text = p.GetElementName() + p.GetStrength() + p.GetTaperStrength();
    i = p.GetId() + p.GetKind() + p.GetTaperKind() + p.GetIdPlatePos() + p.GetIdPlatePosNum();
    d = p.GetThick() + p.GetThickFln() + p.GetWidth() + p.GetHeight() + p.GetR() + p.GetLength() +
        p.GetTaperThick() + p.GetTaperWidth() + p.GetTaperHeight() + p.GetTaikoUnitWeight() + p.GetTaperThickFln();
    Element(p);
    panelzs.Dispose();

    CKelStbPlatePosesCLI poses = members.GetPlatePoses();
    IList<CKelStbPlatePosCLI> poseList = poses.GetPlatePoses();
    CKelStbPlatePosCLI pos = poses.FindPlatePoses(nIdPlatePos: 1, nIdPlatePosNum: 1)[0];
    text = pos.GetElementName();
    i = pos.GetId() + pos.GetIdPl() + pos.GetKind();
    d = pos.GetPosX() + pos.GetPosY() + pos.GetPosZ() + pos.GetVecX() + pos.GetVecY() + pos.GetVecZ() +
        pos.GetYVecX() + pos.GetYVecY() + pos.GetYVecZ() + pos.GetSwingAngle() + pos.GetPostAngle();
    Element(pos);
    poses.Dispose();

    CKelStbPlatesCLI plates = members.GetPlates();
    IList<CKelStbPlateCLI> plateList = plates.GetPlates();
    CKelStbPlateCLI plate = plates.FindPlates(nIdPlate: 1, nIdPlateNum: 1)[0];
    text = plate.GetElementName() + plate.GetStrength();
    i = plate.GetId() + plate.GetCutType() + plate.GetKind() + plate.GetIdCoord() + plate.GetIdCoordNum();
    d = plate.GetTick() + plate.GetWidth() + plate.GetHeight() + plate.GetCutLen() + plate.GetWeight();
    Element(plate);
    plates.Dispose();

    CKelStbCoordsCLI coords = members.GetCoords();
    IList<CKelStbCoordCLI> coordList = coords.GetCoords();
    CKelStbCoordCLI coord = coords.FindCoords(nIdCoord: 1, nIdCoordNum: 1)[0];
    text = coord.GetElementName();
    i = coord.GetId() + coord.GetCutType();
    d = coord.GetPosX() + coord.GetPosY() + coord.GetPosZ() + coord.GetCutLen();
    Element(coord);
    coords.Dispose();
  }

  internal static void Joints(CKelStbJointsCLI joints) {
    IList<CKelStbJointCLI> list = joints.GetJoints();
    CKelStbJointCLI joint = joints.FindJoint(nId: 1);
    joint = joints.GetJoint(pJoint: IntPtr.Zero);
    int i = joint.GetId() + joint.GetIdCoord() + joint.GetIdCoordNum();
    String text = joint.GetName() + joint.GetKind() + joint.GetAttachFace();
    double d = joint.GetWeight();
    IntPtr native;

    var spl = (CKelStbJointSpliceCLI)joint;
    native = spl.GetJointSplice();
    text = spl.GetElementName() + spl.GetFlangePlKind() + spl.GetStrengthFlangePl() + spl.GetStrengthWebPl();
    d = spl.GetFlangePlT1() + spl.GetFlangePlT2() + spl.GetFlangePlW1() + spl.GetFlangePlW2() + spl.GetFlangePlL() +
        spl.GetWebPlT() + spl.GetWebPlW() + spl.GetWebPlL() + spl.GetClearance() + spl.GetFlangePl1Weight() +
        spl.GetFlangePl2Weight() + spl.GetWebPlWeight();
    i = spl.GetIdTopFlangeBolt() + spl.GetIdTopFlangeBoltNum() + spl.GetIdBottomFlangeBolt() +
        spl.GetIdBottomFlangeBoltNum() + spl.GetIdWebBolt() + spl.GetIdWebBoltNum();

    var g1 = (CKelStbJointGusset1CLI)joint;
    native = g1.GetJointGusset1();
    text = g1.GetElementName() + g1.GetKatabaType() + g1.GetStrengthPl();
    d = g1.GetThick() + g1.GetWidth() + g1.GetHeight() + g1.GetJunctioPos() + g1.GetJunctioPos2() +
        g1.GetJunctionWidth() + g1.GetJunctionHeight() + g1.GetSlopeAngle() + g1.GetEdgeAngle() + g1.GetBoltOffset();
    i = g1.GetIdBolt() + g1.GetIdBoltNum();

    var g2 = (CKelStbJointGusset2CLI)joint;
    native = g2.GetJointGusset2();
    text = g2.GetElementName() + g2.GetStrengthPl() + g2.GetStrengthSpl();
    d = g2.GetThick() + g2.GetWidth() + g2.GetHeight() + g2.GetSplThick() + g2.GetSplWidth() + g2.GetSplHeight() +
        g2.GetSplPosX() + g2.GetSplPosY() + g2.GetSlopeAngle() + g2.GetSplWeight();
    i = g2.GetIdBolt() + g2.GetIdBoltNum() + g2.GetSplIdCoord() + g2.GetSplIdCoordNum();

    var ct = (CKelStbJointGussetCTCLI)joint;
    native = ct.GetJointGussetCT();
    text = ct.GetElementName() + ct.GetStrengthPl() + ct.GetStrengthBt() + ct.GetStrengthBtEdge();
    d = ct.GetThick() + ct.GetBoltOffset() + ct.GetPosX() + ct.GetPosY() + ct.GetPosZ() + ct.GetBtCoverA() +
        ct.GetBtCoverB() + ct.GetBtCoverT() + ct.GetBtEdgeA() + ct.GetBtEdgeB() + ct.GetBtEdgeT() + ct.GetBtWeight() +
        ct.GetBtEdgeWeight() + ct.GetGusClear();
    i = ct.GetIdBolt() + ct.GetIdBoltNum() + ct.GetIdPlateSpl();

    var dbl = (CKelStbJointGussetDoubleCLI)joint;
    native = dbl.GetJointGussetDouble();
    text = dbl.GetElementName() + dbl.GetStrengthPl();
    d = dbl.GetThick() + dbl.GetPlDist() + dbl.GetBoltOffset() + dbl.GetWeight2();
    i = dbl.GetIdBolt() + dbl.GetIdBoltNum() + dbl.GetIdCoord2() + dbl.GetIdCoordNum2();

    var sec = (CKelStbJointBraceSecSteelCLI)joint;
    native = sec.GetJointBraceSecSteel();
    text = sec.GetElementName() + sec.GetStrength();
    d = sec.GetThick() + sec.GetWeldAngle() + sec.GetSteelAngle() + sec.GetCutAngle() + sec.GetWeldLength() +
        sec.GetSteelLength() + sec.GetWeldSteelLength() + sec.GetCutLength() + sec.GetBoltOffset() + sec.GetGusClear();
    i = sec.GetIdBolt() + sec.GetIdBoltNum() + sec.GetIdPlateSpl();

    var bar = (CKelStbJointBraceBarCLI)joint;
    native = bar.GetJointBraceBar();
    text = bar.GetElementName() + bar.GetHgStrength() + bar.GetStrength();
    d = bar.GetHgThick() + bar.GetHgLength() + bar.GetHgWidth() + bar.GetHgWeldLength() + bar.GetHgGusLength() +
        bar.GetHgWeight() + bar.GetThick();

    var kame = (CKelStbJointBraceKameCLI)joint;
    native = kame.GetJointBraceKame();
    text = kame.GetElementName() + kame.GetStrengthPl();
    d = kame.GetThick() + kame.GetBoltOffset();
    i = kame.GetIdBolt() + kame.GetIdBoltNum();

    var cross = (CKelStbJointBraceCrossSectionCLI)joint;
    native = cross.GetJointBraceCrossSection();
    text = cross.GetElementName() + cross.GetGoodsName() + cross.GetCoverStrength();
    d = cross.GetCoverThick() + cross.GetCoverWidth() + cross.GetCoverHeight() + cross.GetPosX() + cross.GetPosY() +
        cross.GetPosZ() + cross.GetHagoWidth(nFlg: 0) + cross.GetGusClear();
    i = cross.GetIdPlateHagoEnd() + cross.GetIdPlateHagoWing() + cross.GetIdPlateNumHagoWing() +
        cross.GetIdPlateGusEnd() + cross.GetIdPlateGusWing() + cross.GetIdPlateNumGusWing() +
        cross.GetIdPlateSpl(nFlg: 1) + cross.GetIdBolt(nFlg: 0) + cross.GetIdBoltNum(nFlg: 1);

    var plt = (CKelStbJointBracePLTCLI)joint;
    native = plt.GetJointBracePLT();
    text = plt.GetElementName() + plt.GetStrengthPl();
    i = plt.GetType() + plt.GetIdPlate() + plt.GetIdBolt();
    d = plt.GetThick() + plt.GetGusClear();

    Element(joint);
    joints.Dispose();
  }

  internal static void Solids(CKelBrepManagerCLI manager) {
    int i = manager.KbrRead(path: "in.kbr");
    i = manager.GetSolidCount() + manager.GetKeyPlanCount();
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    manager.GetTouriMinMax(dMinX: ref minX, dMinY: ref minY, dMaxX: ref maxX, dMaxY: ref maxY, dHanare: 1000.0);
    manager.LogOut(sLogPath: "log.txt", bOuter: true, bInside: true, bVert: false);

    CKelBrepSolidCLI solid = manager.GetSolid(index: 0);
    i = solid.GetInnerCount() + solid.GetBuino() + solid.GetBuhinno() + solid.GetId() + solid.GetKaiNo() +
        solid.GetSpCode() + solid.GetSeihinGrp();
    String text = solid.GetListName() + solid.GetSizeStr() + solid.GetMark() + solid.GetAiban() + solid.GetKoku() +
                  solid.GetSeihin() + solid.GetKikaku() + solid.GetSeihinGrpStr();
    double d = solid.GetWeight();
    CKelBrepShellCLI shell = solid.GetOuter();
    shell = solid.GetInner(index: 0);
    i = shell.GetFaceCount();
    CKelBrepFaceCLI face = shell.GetFace(index: 0);
    i = face.GetLoopCount();
    CKelBrepLoopCLI loop = face.GetLoop(index: 0);
    bool inner = loop.GetInner();
    i = loop.GetVertexCount();
    CKelBrepVertexCLI vertex = loop.GetVertex(index: 0);
    double x = 0.0, y = 0.0, z = 0.0;
    vertex.GetPoint(dX: ref x, dY: ref y, dZ: ref z);
    d = vertex.GetPointX() + vertex.GetPointY() + vertex.GetPointZ();

    CKelBrepKeyPlanCLI plan = manager.GetKeyPlan(index: 0);
    i = plan.GetVertexCount() + plan.GetType();
    vertex = plan.GetVetex(index: 0);
    text = plan.GetName();
    manager.Dispose();
  }

  internal static void Records() {
    var property = new stStbExtPropertyCLI { key = "k", type = "string", value = "v" };
    var column = new stStbSecSteelColumnCLI { pos = "ALL", shape = "H", strength_main = "SN490", strength_web = "" };
    var beam = new stStbSecSteelBeamCLI { pos = "ALL", shape = "H", strength_main = "SN490", strength_web = "" };
    var brace = new stStbSecSteelBraceCLI { pos = "ALL", shape = "H", strength_main = "SN490", strength_web = "" };
    var product = new stStbSecBaseProductCLI { product_company = "c", product_code = "p" };
    var plate = new stStbSecBaseConventionalPlateCLI { dThick = 1.0, dLengthX = 2.0, dLengthY = 3.0 };
    int max = CKelStbConstCLI.NUV_KOJICODE_MAX_CLI;
    String kind = CKelStbConstCLI.STB_JOINT_KIND_PLT_CLI;
  }
}
