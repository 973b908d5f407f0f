// CKelStbJoints: the joint list of the members.
#include "joints/KelStbJoints.h"

#include <utility>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"
#include "joints/KelStbJoint.h"
#include "joints/KelStbJointBraceBar.h"
#include "joints/KelStbJointBraceCrossSection.h"
#include "joints/KelStbJointBraceKame.h"
#include "joints/KelStbJointBracePLT.h"
#include "joints/KelStbJointBraceSecSteel.h"
#include "joints/KelStbJointGusset1.h"
#include "joints/KelStbJointGusset2.h"
#include "joints/KelStbJointGussetCT.h"
#include "joints/KelStbJointGussetDouble.h"
#include "joints/KelStbJointSplice.h"

// Keeps one owning list of joints of mixed classes and moves it between XML and memory. Loading
// looks up each child name in a table of element names and factory functions, lets the new object
// read itself and appends it to m_joints; saving writes the same list back in its order. The typed
// add methods only forward their arguments to the AddJoint template, which draws an id from the
// manager, fills the joint through its Set and appends it. Both ways in append a joint only after
// it has succeeded, so FindJoint and Dump can dereference the entries without a null check.
const wchar_t* const CKelStbJoints::ElementName = L"KelStbJoints";

namespace {
// Handed to the load and save helpers apart from ElementName, because log messages carry the class
// name while the XML carries the element name.
constexpr const wchar_t* kClassName = L"CKelStbJoints";

// One child element the list knows and the joint class it creates.
struct JointKind {
  // Points to the ElementName of the joint class. The table copies the pointer when it is
  // initialised, so that ElementName must have its value by then; initialising it with a string
  // literal, as above, ensures this.
  const wchar_t* element;
  // A plain function pointer stores no state, so the manager is passed in on each call. Returning
  // the base pointer lets one table serve joint classes of different types.
  std::unique_ptr<CKelStbJoint> (*create)(CKelStbManager* manager);
};

// Each instantiation builds a J and converts it to the base pointer, which gives all factories the
// one signature that JointKind stores. J must derive from CKelStbJoint and be constructible from a
// manager pointer.
template <class J>
std::unique_ptr<CKelStbJoint> Create(CKelStbManager* manager) {
  return std::make_unique<J>(manager);
}

// In the order the child names are compared.
const JointKind kKinds[] = {
    {CKelStbJointSplice::ElementName, &Create<CKelStbJointSplice>},
    {CKelStbJointGusset1::ElementName, &Create<CKelStbJointGusset1>},
    {CKelStbJointGusset2::ElementName, &Create<CKelStbJointGusset2>},
    {CKelStbJointBraceSecSteel::ElementName, &Create<CKelStbJointBraceSecSteel>},
    {CKelStbJointBraceBar::ElementName, &Create<CKelStbJointBraceBar>},
    {CKelStbJointGussetCT::ElementName, &Create<CKelStbJointGussetCT>},
    {CKelStbJointGussetDouble::ElementName, &Create<CKelStbJointGussetDouble>},
    {CKelStbJointBraceKame::ElementName, &Create<CKelStbJointBraceKame>},
    {CKelStbJointBraceCrossSection::ElementName, &Create<CKelStbJointBraceCrossSection>},
    {CKelStbJointBracePLT::ElementName, &Create<CKelStbJointBracePLT>},
};
}  // namespace

// The list starts empty. The manager is passed on to the joints created here and AddJoint asks it
// for ids, so adding needs a list that was built with a manager.
CKelStbJoints::CKelStbJoints(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbJoints::~CKelStbJoints() {
  // The loop fixes the order of deletion as front to back; the standard does not promise an order
  // for the elements when a vector destroys itself.
  for (std::unique_ptr<CKelStbJoint>& joint : m_joints) joint.reset();
}

const wchar_t* CKelStbJoints::GetElementName() const { return ElementName; }

bool CKelStbJoints::Load(kel::XmlReader& reader) {
  // The callback answers for one child element at a time and tells LoadContainer through its
  // ChildResult what became of it. It captures this to reach the manager and m_joints.
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    // A linear search in which the first match decides. A child named like the Gusset1 joint, for
    // example, fails against the splice row, matches the second row and is never compared with the
    // other eight.
    for (const JointKind& kind : kKinds) {
      if (!IsSameName(name, kind.element)) continue;
      std::unique_ptr<CKelStbJoint> joint = kind.create(m_pManager);
      // The local pointer still owns the joint here, so returning destroys it before it can reach
      // the list.
      if (!joint->Load(r)) return ChildResult::Failed;
      m_joints.push_back(std::move(joint));
      return ChildResult::Loaded;
    }
    // Reached only after all ten rows have been compared. A new joint class therefore needs a row
    // in kKinds, or its elements end here and are not loaded.
    return ChildResult::Unknown;
  });
}

bool CKelStbJoints::Save(kel::XmlWriter& writer) {
  // Start, children and end have to follow in this order. The first step that fails ends the
  // method, so after a false result the closing step has not run and the output is incomplete.
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveList(writer, m_joints)) return false;
  return SaveEnd(writer, *this, kClassName);
}

// Scans from the front, so the cost grows with the list, and with ids 4, 7, 7 a search for 7 gives
// the second entry. The result stays valid when joints are added later: growth of the vector moves
// the owning pointers, not the joints themselves.
CKelStbJoint* CKelStbJoints::FindJoint(int id) const {
  for (const std::unique_ptr<CKelStbJoint>& joint : m_joints)
    if (joint->GetId() == id) return joint.get();
  return nullptr;
}

void CKelStbJoints::Dump(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbJoint>& joint : m_joints) joint->Dump(file);
}

// The template body can stay in this source file because the add methods below are its only users.
// The forwarded arguments must match J::Set after the id in number and order. Many neighbours
// share the type double or int, so two swapped arguments still compile and end up in the wrong
// fields.
template <class J, class... Args>
int CKelStbJoints::AddJoint(Args&&... args) {
  // Kept as a pointer to J and not to the base, since each class has its own Set signature.
  // Creating the joint comes first, so an exception here uses up no id.
  auto joint = std::make_unique<J>(m_pManager);
  // The id is taken before Set, so that it is consumed also by an add that fails.
  const int id = m_pManager->NextId();
  // A negative number means that no id is left. The joint is then destroyed unused.
  if (id < 0) return -1;
  // If the manager gave 12 and Set refuses the values, the caller gets -1, the joint is destroyed
  // and 12 is not handed back.
  if (!joint->Set(id, std::forward<Args>(args)...)) return -1;
  // The move converts to the base pointer and leaves joint null, which is why the id to return is
  // held in its own variable.
  m_joints.push_back(std::move(joint));
  return id;
}

// Three bolt pairs, each an id followed by its Num value, go in the order top flange, bottom
// flange, web. The four flange bolt integers stand side by side, so the compiler does not notice
// an exchange of top and bottom.
int CKelStbJoints::AddJointSplice(const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szFlangePlKind,
                                  double flangePlT1, double flangePlT2, double flangePlW1, double flangePlW2,
                                  double flangePlL, int idTopFlangeBolt, int idTopFlangeBoltNum,
                                  int idBottomFlangeBolt, int idBottomFlangeBoltNum, double webPlT, double webPlW,
                                  double webPlL, int idWebBolt, int idWebBoltNum, const wchar_t* szStrengthFlange,
                                  const wchar_t* szStrengthWeb, double clearance) {
  return AddJoint<CKelStbJointSplice>(szName, szAttachFace, szFlangePlKind, flangePlT1, flangePlT2, flangePlW1,
                                      flangePlW2, flangePlL, idTopFlangeBolt, idTopFlangeBoltNum, idBottomFlangeBolt,
                                      idBottomFlangeBoltNum, webPlT, webPlW, webPlL, idWebBolt, idWebBoltNum,
                                      szStrengthFlange, szStrengthWeb, clearance);
}

// Here the bolt values come before the strength, and the coordinate ids and weight come last.
// AddJointGussetCT has these groups the other way round, so a call cannot be adapted by changing
// the method name alone.
int CKelStbJoints::AddJointGusset1(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                                   double thick, double width, double height, double junctionPos,
                                   double junctionPos2, double junctionWidth, double junctionHeight,
                                   double slopeAngle, double edgeAngle, const wchar_t* szKatabaType, int idBolt,
                                   int idBoltNum, double boltOffset, const wchar_t* szStrength, int idCoord,
                                   int idCoordNum, double weight) {
  return AddJoint<CKelStbJointGusset1>(szName, szKind, szAttachFace, thick, width, height, junctionPos, junctionPos2,
                                       junctionWidth, junctionHeight, slopeAngle, edgeAngle, szKatabaType, idBolt,
                                       idBoltNum, boltOffset, szStrength, idCoord, idCoordNum, weight);
}

// Takes neither a kind nor a bolt offset, unlike AddJointGusset1. The two coordinate pairs come
// first and the two weights follow together, each time with the spl values second.
int CKelStbJoints::AddJointGusset2(const wchar_t* szName, const wchar_t* szAttachFace, double thick, double width,
                                   double height, double splThick, double splWidth, double splHeight,
                                   double splPosX, double splPosY, double slopeAngle, int idBolt, int idBoltNum,
                                   const wchar_t* szStrength, const wchar_t* szStrengthSpl, int idCoord,
                                   int idCoordNum, int splIdCoord, int splIdCoordNum, double weight,
                                   double splWeight) {
  return AddJoint<CKelStbJointGusset2>(szName, szAttachFace, thick, width, height, splThick, splWidth, splHeight,
                                       splPosX, splPosY, slopeAngle, idBolt, idBoltNum, szStrength, szStrengthSpl,
                                       idCoord, idCoordNum, splIdCoord, splIdCoordNum, weight, splWeight);
}

// pPos is passed on as a bare pointer without a length and is not read here, so the caller must
// keep its three doubles alive for the duration of the call.
int CKelStbJoints::AddJointGussetCT(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                                    double thick, int idCoord, int idCoordNum, double weight,
                                    const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset,
                                    const double* pPos, double btCoverA, double btCoverB, double btCoverT,
                                    double btEdgeA, double btEdgeB, double btEdgeT, double btWeight,
                                    double btEdgeWeight, const wchar_t* szBtStrength,
                                    const wchar_t* szBtEdgeStrength, int idPlateSpl, double gusClear) {
  return AddJoint<CKelStbJointGussetCT>(szName, szKind, szAttachFace, thick, idCoord, idCoordNum, weight, szStrength,
                                        idBolt, idBoltNum, boltOffset, pPos, btCoverA, btCoverB, btCoverT, btEdgeA,
                                        btEdgeB, btEdgeT, btWeight, btEdgeWeight, szBtStrength, szBtEdgeStrength,
                                        idPlateSpl, gusClear);
}

// The thickness is given once, but the coordinate pair and the weight are given twice, the second
// set after plDist.
int CKelStbJoints::AddJointGussetDouble(const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                                        int idCoord, int idCoordNum, double weight, const wchar_t* szStrength,
                                        double plDist, int idCoord2, int idCoordNum2, double weight2, int idBolt,
                                        int idBoltNum, double boltOffset) {
  return AddJoint<CKelStbJointGussetDouble>(szName, szAttachFace, thick, idCoord, idCoordNum, weight, szStrength,
                                            plDist, idCoord2, idCoordNum2, weight2, idBolt, idBoltNum, boltOffset);
}

// Eight doubles in a row, from thick to cutLength: the thickness, three angles, then four lengths.
// Only their position tells them apart.
int CKelStbJoints::AddJointBraceSecSteel(const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                                         double weldAngle, double steelAngle, double cutAngle, double weldLength,
                                         double steelLength, double weldSteelLength, double cutLength,
                                         const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset,
                                         int idCoord, int idCoordNum, double weight, int idPlateSpl,
                                         double gusClear) {
  return AddJoint<CKelStbJointBraceSecSteel>(szName, szAttachFace, thick, weldAngle, steelAngle, cutAngle,
                                             weldLength, steelLength, weldSteelLength, cutLength, szStrength, idBolt,
                                             idBoltNum, boltOffset, idCoord, idCoordNum, weight, idPlateSpl,
                                             gusClear);
}

// The strength comes before the bolt values and the hg group closes the list with a strength of
// its own, so the two strength texts are far apart.
int CKelStbJoints::AddJointBraceBar(const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                                    const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset,
                                    int idCoord, int idCoordNum, double weight, double hgThick, double hgLength,
                                    double hgWidth, double hgWeldLength, double hgGusLength,
                                    const wchar_t* szHgStrength) {
  return AddJoint<CKelStbJointBraceBar>(szName, szAttachFace, thick, szStrength, idBolt, idBoltNum, boltOffset,
                                        idCoord, idCoordNum, weight, hgThick, hgLength, hgWidth, hgWeldLength,
                                        hgGusLength, szHgStrength);
}

// These ten arguments are also the first ten of AddJointBracePLT, in the same order.
int CKelStbJoints::AddJointBraceKame(const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord,
                                     int idCoordNum, double weight, const wchar_t* szStrength, int idBolt,
                                     int idBoltNum, double boltOffset) {
  return AddJoint<CKelStbJointBraceKame>(szName, szAttachFace, thick, idCoord, idCoordNum, weight, szStrength,
                                         idBolt, idBoltNum, boltOffset);
}

// Twelve integers follow one another between szCoverStrength and pPos: three for hago, three for
// gus, two for spl and four for bolts. The spl group has no Num value, so the pattern of the first
// two groups does not carry on.
int CKelStbJoints::AddJointBraceCrossSection(const wchar_t* szName, const wchar_t* szAttachFace,
                                             const wchar_t* szGoodsName, double coverThick, double coverWidth,
                                             double coverHeight, const wchar_t* szCoverStrength,
                                             int idPlateHagoEnd, int idPlateHagoWing, int idPlateHagoNumWing,
                                             int idPlateGusEnd, int idPlateGusWing, int idPlateGusNumWing,
                                             int idPlateSplEnd, int idPlateSplWing, int idBoltEnd, int idBoltNumEnd,
                                             int idBoltWing, int idBoltNumWing, const double* pPos,
                                             double hagoWidthEnd, double hagoWidthWing, double gusClear) {
  return AddJoint<CKelStbJointBraceCrossSection>(
      szName, szAttachFace, szGoodsName, coverThick, coverWidth, coverHeight, szCoverStrength, idPlateHagoEnd,
      idPlateHagoWing, idPlateHagoNumWing, idPlateGusEnd, idPlateGusWing, idPlateGusNumWing, idPlateSplEnd,
      idPlateSplWing, idBoltEnd, idBoltNumEnd, idBoltWing, idBoltNumWing, pPos, hagoWidthEnd, hagoWidthWing,
      gusClear);
}

// Close to the argument list of AddJointGussetCT, but without a kind and the three btEdgeA,
// btEdgeB and btEdgeT sizes, and with pltType and idPlate ahead of idPlateSpl.
int CKelStbJoints::AddJointBracePLT(const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord,
                                    int idCoordNum, double weight, const wchar_t* szStrength, int idBolt,
                                    int idBoltNum, double boltOffset, const double* pPos, double btCoverA,
                                    double btCoverB, double btCoverT, double btWeight, double btEdgeWeight,
                                    const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength, int pltType,
                                    int idPlate, int idPlateSpl, double gusClear) {
  return AddJoint<CKelStbJointBracePLT>(szName, szAttachFace, thick, idCoord, idCoordNum, weight, szStrength,
                                        idBolt, idBoltNum, boltOffset, pPos, btCoverA, btCoverB, btCoverT, btWeight,
                                        btEdgeWeight, szBtStrength, szBtEdgeStrength, pltType, idPlate, idPlateSpl,
                                        gusClear);
}
