// CKelStbManager: the context of one structural model: the document, ids, version code, log, load and save.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ByteSink.h"
#include "platform/XmlReader.h"

class CKelLogOut;
class CKelStbDocument;
class CKelStbElement;
class CKelStbRoot;
class CKelStbExtProperty;
class CKelStbExtObject;
class CKelStbNode;
class CKelStbBase;
class CKelStbSecBaseConventional_S;
struct stStbExtProperty;
struct stStbParallelAxis;
struct stStbJointShapeH;
struct stStbSecSteelColumn;
struct stStbSecSteelBeam;
struct stStbSecSteelBrace;
struct stStbSecBaseProduct;
struct stStbSecBaseConventionalPlate;
struct stStbSecBaseConventionalBolt;
struct stStbSecBaseConventionalRib;

// Version codes of the document (only a test for STB_VERSION_20 selects anything).
constexpr int STB_VERSION_13 = 1;
constexpr int STB_VERSION_14 = 2;
constexpr int STB_VERSION_20 = 3;

class CKelStbManager {
public:
  // A manager with a new, empty document. The log is not owned and may be null (messages are then dropped);
  // it must outlive the manager.
  explicit CKelStbManager(CKelLogOut* pLogOut = nullptr);
  // A manager without a document, for elements read and written on their own: GetVersion answers 0, GetRoot
  // null and the document's look-ups find nothing until AttachDocument gives it one. The document's own
  // operations (load, save, adds and finds) need the root and are not for such a manager; Load and Save
  // answer false.
  CKelStbManager(CKelLogOut* pLogOut, std::nullptr_t);
  ~CKelStbManager();

  // Gives a manager made without a document the one it answers from (owned from then on).
  void AttachDocument(std::unique_ptr<CKelStbDocument> pDocument);

  CKelStbManager(const CKelStbManager&) = delete;
  CKelStbManager& operator=(const CKelStbManager&) = delete;

  // Context and services of the elements.

  // The document root; never null while a manager made with its document lives.
  CKelStbRoot* GetRoot() const { return m_pRoot; }
  // The document's version code: 1 for 1.3 and any version text not recognised, 2 for 1.4, 3 for 2.0; 0 when
  // there is no root (only while the manager is being built or destroyed).
  int GetVersion() const;
  // The next id of the one counter that every kind of element draws from; the first is 1. -1 once the
  // counter has reached INT_MAX (an add operation then fails).
  int NextId();
  // Tells the manager that a loaded element carries this id, so that NextId continues past it. Elements
  // read through the attribute engine report their ids themselves.
  void NoteLoadedId(int id);
  // Formats with a Windows-style wide format ("%s" takes a wide text) into 4096 characters and records the
  // text at level 400; without a log nothing happens, and a text that does not fit is dropped.
  void LogPrintf(const wchar_t* format, ...);
  void LogPrintfV(const wchar_t* format, va_list args);
  // The extension property with that key of that element in the extension with that identifier (null: the
  // default identifier). Null when none.
  CKelStbExtProperty* GetExtProperty(const wchar_t* szObjectName, int nObjectId, const wchar_t* szKey,
                                     const wchar_t* szIdentifier);
  const std::wstring& GetDefaultExtIdentifier() const { return m_sDefaultExtIdentifier; }
  // Called by a section whose Set may have changed its id or name, so that the catalogue holding it finds it
  // under the new ones.
  void NoteSectionChanged(const CKelStbElement* pSection);

  // Document.

  // Reads the ST-Bridge file into the document (added to what the manager holds). False, with a log record,
  // when the file cannot be opened (notifier "SHCreateStreamOnFile失敗"), cannot be read to its end
  // (malformed, truncated, undecodable, a DTD or an entity), has no "ST_BRIDGE" element, or the document
  // element fails to load. A fault met before the document element leaves the model as it was; one met after
  // it began leaves what was read before it and marks the document incomplete (see Save).
  bool Load(const wchar_t* szPath);
  // The same for a document already in memory.
  bool LoadMemory(const void* data, std::size_t size);
  // Writes the document in Shift_JIS to a new file beside the target and renames it over the target only
  // when everything was written, so that a failed save leaves an earlier file whole. False, after a log
  // record or a notifier message, when any step fails, and when an earlier Load failed part-way (the
  // document is then incomplete and is not written, so that a good file is not replaced by less).
  bool Save(const wchar_t* szPath);
  // Writes the document to a sink (the same bytes that Save writes). False when a write fails or the
  // document is incomplete.
  bool SaveToSink(kel::ByteSink& sink);
  // True after a Load that failed once the document element was being read.
  bool IsIncomplete() const { return m_bIncomplete; }
  // Why the last Load failed and where, as its log line says it (without the line end): the element that
  // failed and its line in the file, the line where the document could not be read on, or the file that
  // could not be opened. Empty after a Load that succeeded.
  const std::wstring& GetLoadFailure() const { return m_sLoadFailure; }
  // Element failures while loading, so that Load can name the innermost element that failed: a child loop
  // takes the serial before it loads a child and, when the child fails, notes its name and line with it. A
  // failure noted since that serial came from inside the child and is kept; an older one (a child failure that
  // its parent went on after) gives way.
  int GetLoadFailureSerial() const { return m_nLoadFailureSerial; }
  void NoteLoadFailure(int serial, const std::wstring& element, int line);

  // Common data.

  // Sets the common data (null global id: a new one is made; see CKelStbCommon::SetCommon).
  bool SetCommon(const wchar_t* szGlobalId, const wchar_t* szProjectName, const wchar_t* szAppName,
                 const wchar_t* szConcreteStrength, const wchar_t* szSteelStandardCode);
  // Appends a reinforcement strength (bar designation, steel grade) to the common data's list.
  bool AddReinforcementStrength(const wchar_t* szD, const wchar_t* szSD);

  // Nodes, grid and stories. Each reaches its list through the model's getter, which creates it on first use.

  // A new node with the next id (see CKelStbNodes::AddNode); the array form answers -1 for a null array.
  int AddNode(double dX, double dY, double dZ, bool bAddRefCount, const wchar_t* szKind, int nIdMember);
  int AddNode(const double* pPoint, bool bAddRefCount, const wchar_t* szKind, int nIdMember);
  // The id of the node with the smallest id within the tolerance (0.0001, dAlw, or one per axis with a kind
  // list: null any kind, empty none), or -1. These searches never count a reference.
  int FindNode(double dX, double dY, double dZ);
  int FindNode(double dX, double dY, double dZ, double dAlw);
  int FindNode(double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ,
               const std::vector<std::wstring>* kindNodes);
  // The kind (when not null) and member id (unless INT_MIN) of the node; false when no node has the id.
  bool EditNode(int nId, const wchar_t* szKind, int nIdMember);
  // The node with that id, or null.
  CKelStbNode* GetNode(int nId);
  // Deletes the "ON_GRID" nodes that no add or find counted and that no element of the model refers to, and
  // removes their ids from the X and Y axes and from every story.
  void RemoveUnReferenceNode();
  // A new X (Y) axis with the next id; returns the id.
  int AddXAxis(double dDistance, const std::vector<int>& ivNodeIds, const wchar_t* szName);
  int AddYAxis(double dDistance, const std::vector<int>& ivNodeIds, const wchar_t* szName);
  // A new 2.0 parallel axis group; each record's id receives its new axis's id. Always true.
  bool AddParallelAxes(const wchar_t* szGroupName, double dX, double dY, double dAngle,
                       std::vector<stStbParallelAxis>& axes);
  // A new 1.x drawing axis, plain or oblique with its nodes. Always true.
  bool AddDrawingAxis(const wchar_t* szName, double dStartX, double dStartY, double dEndX, double dEndY);
  bool AddNanameAxis(const wchar_t* szName, double dStartX, double dStartY, double dEndX, double dEndY,
                     const std::vector<int>& ivNodeIds);
  // A new story with the next id; returns the id.
  int AddStory(double dHeight, const wchar_t* szKind, const std::vector<int>& ivNodeIds, const wchar_t* szName,
               const wchar_t* szConcreteStrength);

  // Text dump of the model: comma-separated rows in CP932. False when the file cannot be created.
  bool Dump(const wchar_t* szPath);
  // "\"id(x, y, z[kind-member])\"" of the node; "(省略)" when no node has the id.
  void GetNodeLabel(std::wstring& label, int nId);
  // Appends the node's X, Y, Z, kind and member id columns; "(省略)" in each when no node has the id.
  void GetNodeColumns(std::vector<std::wstring>& columns, int nId);
  // "%d" of the section id, followed by "(name)" when the sections hold a concrete foundation section of that
  // id (the first of that id).
  void GetSecFoundationRCLabel(std::wstring& label, int nId);
  // The same for a steel column section, a steel beam section and a steel brace section.
  void GetSecColumnSLabel(std::wstring& label, int nId);
  void GetSecBeamSLabel(std::wstring& label, int nId);
  void GetSecBraceSLabel(std::wstring& label, int nId);

  // Members, connection details and sections (added with their classes).

  // A new column (post) with the next id in the members' columns (posts) list, set as CKelStbColumn::Set
  // says; returns the id, or -1. The node and section ids are not checked.
  int AddColumn(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate, int nIdSection,
                const wchar_t* szKindStructure, double dOffsetX, double dOffsetY, double dOffsetBottomX,
                double dOffsetBottomY, double dOffsetBottomZ, double dOffsetTopX, double dOffsetTopY,
                double dOffsetTopZ, double dThicknessExStartX, double dThicknessExEndX, double dThicknessExStartY,
                double dThicknessExEndY, const wchar_t* szConditionBottom, const wchar_t* szConditionTop,
                double dJointTop, double dJointBottom, const wchar_t* szKindJointTop,
                const wchar_t* szKindJointBottom, int nUserKey);
  int AddPost(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate, int nIdSection,
              const wchar_t* szKindStructure, double dOffsetX, double dOffsetY, double dOffsetBottomX,
              double dOffsetBottomY, double dOffsetBottomZ, double dOffsetTopX, double dOffsetTopY,
              double dOffsetTopZ, double dThicknessExStartX, double dThicknessExEndX, double dThicknessExStartY,
              double dThicknessExEndY, const wchar_t* szConditionBottom, const wchar_t* szConditionTop,
              double dJointTop, double dJointBottom, const wchar_t* szKindJointTop,
              const wchar_t* szKindJointBottom, int nUserKey);

  // A new girder (beam) with the next id in the members' girders (beams) list, created on first use (see
  // CKelStbGirder::Set); the last argument is the caller's key. Returns the id, or -1.
  int AddGirder(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate, int nIdSection,
                const wchar_t* szKindStructure, bool bIsFoundation, double dOffset, double dLevel,
                double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ, double dOffsetEndX,
                double dOffsetEndY, double dOffsetEndZ, double dThicknessExTop, double dThicknessExBottom,
                double dThicknessExRight, double dThicknessExLeft, const wchar_t* szConditionStart,
                const wchar_t* szConditionEnd, double dHaunchStart, double dHaunchEnd, double dJointStart,
                double dJointEnd, const wchar_t* szKindHaunchStart, const wchar_t* szKindHaunchEnd,
                const wchar_t* szTypeHaunchH, const wchar_t* szTypeHaunchV, const wchar_t* szKindJointStart,
                const wchar_t* szKindJointEnd, const wchar_t* szSectionIOStart, const wchar_t* szSectionIOEnd,
                int nJointIdStart, int nJointIdEnd, int nUserKey);
  int AddBeam(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate, int nIdSection,
              const wchar_t* szKindStructure, bool bIsFoundation, double dOffset, double dLevel,
              double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ, double dOffsetEndX,
              double dOffsetEndY, double dOffsetEndZ, double dThicknessExTop, double dThicknessExBottom,
              double dThicknessExRight, double dThicknessExLeft, const wchar_t* szConditionStart,
              const wchar_t* szConditionEnd, double dHaunchStart, double dHaunchEnd, double dJointStart,
              double dJointEnd, const wchar_t* szKindHaunchStart, const wchar_t* szKindHaunchEnd,
              const wchar_t* szTypeHaunchH, const wchar_t* szTypeHaunchV, const wchar_t* szKindJointStart,
              const wchar_t* szKindJointEnd, const wchar_t* szSectionIOStart, const wchar_t* szSectionIOEnd,
              int nJointIdStart, int nJointIdEnd, int nUserKey);
  // A new brace with the next id in the members' braces list (see CKelStbBrace::Set). Returns the id, or -1.
  int AddBrace(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double hdRotate, int nIdSection,
               const wchar_t* szKindStructure, const wchar_t* szConditionStart, const wchar_t* szConditionEnd,
               const wchar_t* szFutureBrace, double dJointStart, double dJointEnd, const wchar_t* szKindJointStart,
               const wchar_t* szKindJointEnd, double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ,
               double dOffsetEndX, double dOffsetEndY, double dOffsetEndZ);

  // A new footing, strip footing, pile or foundation column with the next id in its list in the members (see
  // the Set of CKelStbFooting, CKelStbStripFooting, CKelStbPile, CKelStbFoundationColumn). Returns the id, or
  // -1; AddPile returns 0 instead of the id. The node and section ids are not checked.
  int AddFooting(const wchar_t* szName, int nIdNode, double dRotate, int nIdSection, double dOffsetX,
                 double dOffsetY, double dLevelBottom, double dThicknessStartX, double dThicknessEndX,
                 double dThicknessStartY, double dThicknessEndY, double dThicknessTop, double dThicknessBottom);
  int AddStripFooting(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, int nIdSection,
                      const wchar_t* szKindStructure, double dLevel, double dOffset, double dLengthExStart,
                      double dLengthExEnd);
  int AddPile(const wchar_t* szName, int nIdNode, int nIdSection, const wchar_t* szKindStructure, double dOffsetX,
              double dOffsetY, double dLevelTop, double dLengthAll, double dLengthHead, double dLengthFoot);
  int AddFoundationColumn(const wchar_t* szName, int nIdNode, const wchar_t* szKindStructure, int nIdSectionFD,
                          int nIdSectionWR, double dRotate, double dOffsetZ, double dLengthFD, double dOffsetFDX,
                          double dOffsetFDY, double dThicknessFDStartX, double dThicknessFDEndX,
                          double dThicknessFDStartY, double dThicknessFDEndY, double dLengthWR);

  // Connection details, each added with the next id to its list in the members (created on first use); see
  // the Set of the element class. Each returns the id, or -1.

  // A base plate (CKelStbBase::Set): size two doubles X, Y; corners four X, Y pairs or null; eccentricity
  // X, Y or null.
  int AddBase(double dThick, const double* pSize, const double* pCorners, const double* pEccentricity,
              const wchar_t* szStrength, int nIdBolt, int nIBoltNum, int nTemp);
  // The first base plate with that id, or null; owned by its list.
  CKelStbBase* FindBase(int nId);
  // A bolt group (CKelStbBolt::Set): start, end and tip three doubles each.
  int AddBolt(int nKind, int nAncKind, double dKei, double dLength, int nCount, const wchar_t* szStrength,
              const double* pStart, const double* pEnd, const double* pTip, double dWeight);
  // A coordinate (CKelStbCoord::Set): pos three doubles.
  int AddCoord(const double* pPos, int nCutType, double dCutLen);
  // Joints, each added to the joint list (the Set of the joint class, less the id).
  int AddJointSplice(const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szFlangePlKind,
                     double dFlangePlT1, double dFlangePlT2, double dFlangePlW1, double dFlangePlW2,
                     double dFlangePlL, int nIdTopFlangeBolt, int nIdTopFlangeBoltNum, int nIdBottomFlangeBolt,
                     int nIdBottomFlangeBoltNum, double dWebPlT, double dWebPlW, double dWebPlL, int nIdWebBolt,
                     int nIdWebBoltNum, const wchar_t* szStrengthFlange, const wchar_t* szStrengthWeb,
                     double dClearance);
  // The joint's weight is 0.0.
  int AddJointGusset1(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double dThick,
                      double dWidth, double dHeight, double dJunctionPos, double dJunctionPos2,
                      double dJunctionWidth, double dJunctionHeight, double dSlopeAngle, double dEdgeAngle,
                      const wchar_t* szKatabaType, int nIdBolt, int nIdBoltNum, double dBoltOffset,
                      const wchar_t* szStrength, int nIdCoord, int nIdCoordNum);
  int AddJointGusset2(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, double dWidth,
                      double dHeight, double dSplThick, double dSplWidth, double dSplHeight, double dSplPosX,
                      double dSplPosY, double dSlopeAngle, int nIdBolt, int nIdBoltNum, const wchar_t* szStrength,
                      const wchar_t* szStrengthSpl, int nIdCoord, int nIdCoordNum, int nSplIdCoord,
                      int nSplIdCoordNum, double dWeight, double dSplWeight);
  // pPos: three doubles X, Y, Z.
  int AddJointGussetCT(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double dThick,
                       int nIdCoord, int nIdCoordNum, double dWeight, const wchar_t* szStrength, int nIdBolt,
                       int nIdBoltNum, double dBoltOffset, const double* pPos, double dBtCoverA, double dBtCoverB,
                       double dBtCoverT, double dBtEdgeA, double dBtEdgeB, double dBtEdgeT, double dBtWeight,
                       double dBtEdgeWeight, const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength,
                       int nIdPlateSpl, double dGusClear);
  int AddJointGussetDouble(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, int nIdCoord,
                           int nIdCoordNum, double dWeight, const wchar_t* szStrength, double dPlDist,
                           int nIdCoord2, int nIdCoordNum2, double dWeight2, int nIdBolt, int nIdBoltNum,
                           double dBoltOffset);
  int AddJointBraceSecSteel(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, double dWeldAngle,
                            double dSteelAngle, double dCutAngle, double dWeldLength, double dSteelLength,
                            double dWeldSteelLength, double dCutLength, const wchar_t* szStrength, int nIdBolt,
                            int nIdBoltNum, double dBoltOffset, int nIdCoord, int nIdCoordNum, double dWeight,
                            int nIdPlateSpl, double dGusClear);
  int AddJointBraceBar(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, const wchar_t* szStrength,
                       int nIdBolt, int nIdBoltNum, double dBoltOffset, int nIdCoord, int nIdCoordNum,
                       double dWeight, double dHgThick, double dHgLength, double dHgWidth, double dHgWeldLength,
                       double dHgGusLength, const wchar_t* szHgStrength);
  int AddJointBraceKame(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, int nIdCoord,
                        int nIdCoordNum, double dWeight, const wchar_t* szStrength, int nIdBolt, int nIdBoltNum,
                        double dBoltOffset);
  // pPos: three doubles X, Y, Z.
  int AddJointBraceCrossSection(const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szGoodsName,
                                double dCoverThick, double dCoverWidth, double dCoverHeight,
                                const wchar_t* szCoverStrength, int nIdPlateHagoEnd, int nIdPlateHagoWing,
                                int nIdPlateHagoNumWing, int nIdPlateGusEnd, int nIdPlateGusWing,
                                int nIdPlateGusNumWing, int nIdPlateSplEnd, int nIdPlateSplWing, int nIdBoltEnd,
                                int nIdBoltNumEnd, int nIdBoltWing, int nIdBoltNumWing, const double* pPos,
                                double dHagoWidthEnd, double dHagoWidthWing, double dGusClear);
  // pPos: three doubles X, Y, Z.
  int AddJointBracePLT(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, int nIdCoord,
                       int nIdCoordNum, double dWeight, const wchar_t* szStrength, int nIdBolt, int nIdBoltNum,
                       double dBoltOffset, const double* pPos, double dBtCoverA, double dBtCoverB, double dBtCoverT,
                       double dBtWeight, double dBtEdgeWeight, const wchar_t* szBtStrength,
                       const wchar_t* szBtEdgeStrength, int nPltType, int nIdPlate, int nIdPlateSpl,
                       double dGusClear);
  // A panel zone, a plate position and a plate, each added to its list of the members (CKelStbPanelz::Set,
  // CKelStbPlatePos::Set, CKelStbPlate::Set less the id); pPos, pVec and pVecY are three doubles each.
  int AddPanelz(int nIdPlatePos, int nIdPlatePosNum, int nKind, double dThick, double dThickfln, double dWidth,
                double dHeight, double dR, double dLength, const wchar_t* szStrength, int nTaperKind,
                double dTaperThick, double dTaperWidth, double dTaperHeight, const wchar_t* szTaperStrength,
                double dTaikoUnitWeight, double dTaperThickfln);
  int AddPlatePos(int nIdPl, int nKind, const double* pPos, const double* pVec, const double* pVecY,
                  double dSwingAngle, double dPostAngle);
  int AddPlate(double dThick, double dWidth, double dHeight, const wchar_t* szStrength, int nCutType,
               double dCutLen, int nKind, int nIdCoord, int nIdCoordNum);

  // A new column H (bColumn) or beam H joint shape in the model's 2.0 joint list, filled from the record (see
  // CKelStbJointsOrg::AddJointShapeH). Returns the id, or -1; always -1, creating nothing, when the document
  // is not ST-Bridge 2.0.
  int AddJointShapeH(const stStbJointShapeH& record, bool bColumn);

  // Sections and steel shapes, each forwarded to the model's section catalogue (created on first use; see
  // CKelStbSections for what each does) or to its steel shape library (created on first use).

  // A new RC column section with a rectangular outline and one bar set; returns the id, or -1.
  int AddSecColumnRC(const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCount1st,
                     int nMainTotal, const wchar_t* dBand, const double* pPitchBand, const int* pBandCount,
                     const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* d2ndMain,
                     const wchar_t* dAxial, const wchar_t* dBarSpacing, const wchar_t* strengthConcrete,
                     const wchar_t* strengthMain, const wchar_t* strength2ndMain, const wchar_t* strengthAxial,
                     const wchar_t* strengthBand, const wchar_t* strengthBarSpacing, double depthCoverStartX,
                     double depthCoverEndX, double depthCoverStartY, double depthCoverEndY,
                     const wchar_t* kindReinforcementCorner, double intervalReinforcement,
                     double centerReinforcementStartX, double centerReinforcementEndX,
                     double centerReinforcementStartY, double centerReinforcementEndY, int nMainX2nd,
                     int nMainY2nd, int n2ndMainX1st, int n2ndMainY1st, int n2ndMainX2nd, int n2ndMainY2nd,
                     int nAxial, double pitchBarSpacing, int nBarSpacingX, int nBarSpacingY);
  // The short form: no bar texts, zero main bar and hoop counts and hoop pitch, the one cover depth for all
  // four, every other value unset.
  int AddSecColumnRC(const wchar_t* name, const double* pSize, double dCover, const wchar_t* floor,
                     const wchar_t* kindColumn);
  int AddSecColumnS(const wchar_t* name, const std::vector<stStbSecSteelColumn>* pRecords, const wchar_t* floor,
                    const wchar_t* kindColumn, int direction, const wchar_t* baseType,
                    const stStbSecBaseProduct* pProduct, const stStbSecBaseConventionalPlate* pPlate,
                    const stStbSecBaseConventionalBolt* pBolt, const stStbSecBaseConventionalRib* pRib,
                    const stStbSecBaseConventionalPlate* pTopPlate, const stStbSecBaseConventionalBolt* pTopBolt,
                    const stStbSecBaseConventionalRib* pTopRib, int nJointIdTop, int nJointIdBottom);
  int AddSecBeamRC(const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCounts,
                   const wchar_t* dStirrup, const int* pStirrupCount, const double* pPitchStirrup,
                   const wchar_t* floor, const wchar_t* kindBeam, int isFoundation, int isCanti, int isOutIn,
                   const wchar_t* dWeb, const int* pWebCount, const wchar_t* dBarSpacing,
                   const int* pBarSpacingCount, const double* pPitchBarSpacing, const wchar_t* strengthConcrete,
                   const wchar_t* strengthMain, const wchar_t* strength2ndMain, const wchar_t* strengthStirrup,
                   const wchar_t* strengthWeb, const wchar_t* strengthBarSpacing, double depthCoverLeft,
                   double depthCoverRight, double depthCoverTop, double depthCoverBottom,
                   double intervalReinforcement, double centerReinforcementTop, double centerReinforcementBottom,
                   const int* p2ndMainCounts, const wchar_t* d2ndMain);
  int AddSecBeamS(const wchar_t* name, const std::vector<stStbSecSteelBeam>* pRecords, const wchar_t* floor,
                  const wchar_t* kindBeam, int isCanti, int nFigureKind, int nJointIdStart, int nJointIdEnd);
  int AddSecBraceS(const wchar_t* name, const std::vector<stStbSecSteelBrace>* pRecords, const wchar_t* floor,
                   const wchar_t* kindBrace, int nJointIdStart, int nJointIdEnd,
                   const stStbSecBaseConventionalPlate* pPlate);
  // The footing form and the strip footing form.
  int AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pChamfers,
                         const double* pDiameterXBottom, const int* pCountXBottom, const double* pDiameterYBottom,
                         const int* pCountYBottom, const double* pDiameterXTop, const int* pCountXTop,
                         const double* pDiameterYTop, const int* pCountYTop, const double* pDiameterHorizontal,
                         const int* pCountHorizontal, const wchar_t* strengthConcrete, double depthCoverTop,
                         double depthCoverBottom, double depthCoverSide);
  int AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pDiameterMainBottom,
                         const double* pPitchMainBottom, const double* pDiameterTransverseBottom,
                         const int* pCountTransverseBottom, const double* pDiameterMainTop,
                         const double* pPitchMainTop, const double* pDiameterTransverseTop,
                         const int* pCountTransverseTop, const wchar_t* strengthConcrete, double depthCoverTop,
                         double depthCoverBottom, double depthCoverSide);
  int AddSecPileRC(const wchar_t* name, double diameter, const wchar_t* strengthConcrete, double depthCover,
                   double depthCoverTop);
  int AddSecPileS(const wchar_t* name, double lengthPile, double d, double t, const wchar_t* strength);

  // The id of the first matching section, or -1 (see CKelStbSections).
  int FindSecColumnRC(const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dReinforcementBand,
                      const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* dReinforcement2ndMain,
                      const wchar_t* dReinforcementAxial, const wchar_t* dBarSpacing,
                      const wchar_t* strengthConcrete, const wchar_t* strengthReinforcementMain,
                      const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthReinforcementAxial,
                      const wchar_t* strengthReinforcementBand, const wchar_t* strengthBarSpacing,
                      double depthCoverStartX, double depthCoverEndX, double depthCoverStartY,
                      double depthCoverEndY, const wchar_t* kindReinforcementCorner, double intervalReinforcement,
                      double centerReinforcementStartX, double centerReinforcementEndX,
                      double centerReinforcementStartY, double centerReinforcementEndY);
  int FindSecColumnS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindColumn, int direction,
                     const wchar_t* baseType, const stStbSecBaseProduct* pBaseProduct, bool bBottomPlate,
                     bool bTopPlate);
  // A free name for a new S column section derived from the base name.
  std::wstring GetUniqueSecColumnSName(const wchar_t* baseName);
  // The RC beam search without cover depths, bar interval and centre distances (all DBL_MIN).
  int FindSecBeamRC(const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dStirrup,
                    const wchar_t* floor, const wchar_t* kindBeam, int isFoundation, int isCanti, int isOutIn,
                    const wchar_t* dReinforcement2ndMain, const wchar_t* dReinforcementWeb,
                    const wchar_t* dBarSpacing, const wchar_t* strengthConcrete,
                    const wchar_t* strengthReinforcementMain, const wchar_t* strengthReinforcement2ndMain,
                    const wchar_t* strengthStirrup, const wchar_t* strengthReinforcementWeb,
                    const wchar_t* strengthBarSpacing);
  int FindSecBeamS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBeam, int isCanti);
  int FindSecBraceS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBrace);
  int FindSecFoundationRC(const wchar_t* name, const wchar_t* strengthConcrete, const double* pDepthCoverTop,
                          const double* pDepthCoverBottom, const double* pDepthCoverSide);
  // The top (flag 1) or bottom conventional base of the S column section with that id; null when there is
  // none. Never creates one; owned by its section.
  CKelStbSecBaseConventional_S* GetSecBaseConventional(int nId, int nTop);

  // Each appends a shape of its kind to the steel shape library with the name, type and dimensions given;
  // true when it was kept.
  bool AddSecRollH(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1, double dT2,
                   double dR);
  bool AddSecBuildH(const wchar_t* szName, double dA, double dB, double dT1, double dT2);
  bool AddSecRollBox(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT, double dR);
  bool AddSecBuildBox(const wchar_t* szName, double dA, double dB, double dT1, double dT2);
  bool AddSecPipe(const wchar_t* szName, double dD, double dT);
  bool AddSecRollT(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1, double dT2,
                   double dR);
  bool AddSecRollC(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1, double dT2,
                   double dR1, double dR2, int nSide);
  bool AddSecRollL(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1, double dT2,
                   double dR1, double dR2, int nSide);
  bool AddSecRollLipC(const wchar_t* szName, const wchar_t* szType, double dH, double dA, double dC, double dT,
                      int nSide);
  bool AddSecRollFB(const wchar_t* szName, double dB, double dT);
  bool AddSecRollBar(const wchar_t* szName, double dR);
  bool AddSecRollLightC(const wchar_t* szName, const wchar_t* szType, double dH, double dA, double dB, double dT,
                        double dR, int nSide);
  // The name of the first shape of that kind (0 to 11) with that type, sizes (as many as the kind has; null:
  // none) and side; when none matches, a new shape made from them is added and its name returned. Empty for
  // a kind outside 0 to 11.
  std::wstring FindSecSteelName(int nKind, const wchar_t* szType, const double* pSizes, int nSide);

  // Extension properties.

  // Adds the records (null: none) to the object of that name and id in the extension of that identifier,
  // creating what is missing; a description that is not null replaces the extension's. False for a null or
  // empty identifier.
  bool AddExtension(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                    const std::vector<stStbExtProperty>* extExtProperties, const wchar_t* szDescription);
  // AddExtension with the one record {szKey, szType, szValue}.
  bool AddExtProp(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId, const wchar_t* szKey,
                  const wchar_t* szType, const wchar_t* szValue, const wchar_t* szDescription);
  // AddExtProp with the type "string", "integer", "double" ("%f") or "boolean" ("TRUE"/"FALSE").
  bool AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                       const wchar_t* szKey, const wchar_t* szValue, const wchar_t* szDescription);
  bool AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                       const wchar_t* szKey, int nValue, const wchar_t* szDescription);
  bool AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                       const wchar_t* szKey, double dValue, const wchar_t* szDescription);
  bool AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                       const wchar_t* szKey, bool bValue, const wchar_t* szDescription);
  // The object of that name and id in the extension of that identifier (null: the default one), or null.
  CKelStbExtObject* FindExtObject(const wchar_t* szObjectName, int nObjectId, const wchar_t* szIdentifier);
  // Append typed records to a caller's vector. The three-double form appends three "double" records whose
  // keys are the pattern with its "%s" replaced by X, Y and Z in turn.
  static void AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, const wchar_t* szValue);
  static void AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, int nValue);
  static void AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, double dValue);
  static void AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, bool bValue);
  static void AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKeyPattern, double dX,
                               double dY, double dZ);

private:
  bool ReadDocument(kel::XmlReader& reader);

  // The document: the root, or what a test attached; m_pRoot is the same object when it is the root.
  std::unique_ptr<CKelStbDocument> m_pDocument;
  CKelStbRoot* m_pRoot = nullptr;
  CKelLogOut* m_pLogOut;
  int m_nLastId = 0;
  std::wstring m_sDefaultExtIdentifier;
  bool m_bIncomplete = false;
  std::wstring m_sLoadFailure;
  std::wstring m_sFailedElement;
  int m_nFailedLine = 0;
  int m_nLoadFailureSerial = 0;
};
