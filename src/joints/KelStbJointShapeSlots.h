// The frame that the four joint shapes share: id, "joint_name", "joint_mark" and the part slots. Each slot
// holds at most one part, created on first use; a child element is loaded into the slot whose part class has
// its name, and the parts are saved, dumped and deleted in slot order.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeH.h"
#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointShapeHWeb.h"

namespace kel::joints {

// The slot's part, created with the manager when the slot is empty and create is set; null otherwise.
template <class C>
C* GetOrCreatePart(std::unique_ptr<C>& slot, CKelStbManager* manager, bool create) {
  if (!slot && create) slot = std::make_unique<C>(manager);
  return slot.get();
}

// Loads the child element into the first slot whose part's element name equals its name, ignoring case (a
// second child of the same name loads again into the part there). Unknown when no slot takes the name.
template <class Slots>
ChildResult LoadPart(Slots& slots, const std::wstring& name, CKelStbManager* manager, kel::XmlReader& reader) {
  ChildResult result = ChildResult::Unknown;
  const auto tryOne = [&](auto& slot) {
    using Part = typename std::remove_reference_t<decltype(slot)>::element_type;
    if (!IsSameName(name, Part::ElementName)) return false;
    result = LoadOwnedChild(slot, manager, reader);
    return true;
  };
  std::apply([&](auto&... slot) { (tryOne(slot) || ...); }, slots);
  return result;
}

// A joint shape: the inherited "id", "joint_name" and "joint_mark", and one slot per part class, in slot
// order. Derived gives ElementName, kClassName (the class name of its log texts) and kAttributes (its three
// attributes with their write rules, declared with its bound: the inline Load and Save read it wherever the
// header is included).
template <class Derived, class... Parts>
class JointShape : public CKelStbIdElement {
public:
  explicit JointShape(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}
  // Deletes the parts that exist, in slot order.
  ~JointShape() override {
    std::apply([](auto&... slot) { (slot.reset(), ...); }, m_parts);
  }

  // The attributes (at least one), then the parts; other children are logged and skipped, other nodes logged
  // with "type =%d value =%s\n".
  bool Load(kel::XmlReader& reader) override {
    return LoadContainerWithAttributes<Derived>(
        Self(), Derived::kAttributes, reader, Derived::kClassName,
        [this](const std::wstring& name, kel::XmlReader& r) { return LoadPart(m_parts, name, m_pManager, r); },
        L"Load", nullptr, kNodeMessageSpaced);
  }

  // The attributes by Derived's write rules, then the parts that exist in slot order (a failing part fails
  // the save without a message of the joint shape).
  bool Save(kel::XmlWriter& writer) override {
    return SaveElement<Derived>(writer, Self(), Derived::kAttributes, Derived::kClassName, [this](kel::XmlWriter& w) {
      return std::apply([&](auto&... slot) { return ((!slot || slot->Save(w)) && ...); }, m_parts);
    });
  }

  const wchar_t* GetElementName() const override { return Derived::ElementName; }

  const std::wstring& GetJointName() const { return m_sJointName; }
  const std::wstring& GetJointMark() const { return m_sJointMark; }

  // The parts' rows in slot order, then the joint shape's own header and value rows (every column).
  void Dump(std::FILE* file) const {
    std::apply([&](const auto&... slot) { ((slot ? slot->Dump(file) : void()), ...); }, m_parts);
    WriteTableRows<Derived>(file, static_cast<const Derived&>(*this), Derived::kAttributes);
  }

protected:
  // The part of class P, created when absent and create is set; null otherwise. Owned by the joint shape.
  template <class P>
  P* Part(bool create) {
    return GetOrCreatePart(std::get<std::unique_ptr<P>>(m_parts), m_pManager, create);
  }

  std::wstring m_sJointName;
  std::wstring m_sJointMark;

private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  std::tuple<std::unique_ptr<Parts>...> m_parts;
};

// The beam and column H joint shapes: the common part, the flange splice and the web splice, and the filling
// from a record.
template <class Derived>
class JointShapeH : public JointShape<Derived, CKelStbJointShapeH, CKelStbJointShapeHFlange, CKelStbJointShapeHWeb> {
  using Base = JointShape<Derived, CKelStbJointShapeH, CKelStbJointShapeHFlange, CKelStbJointShapeHWeb>;

public:
  explicit JointShapeH(CKelStbManager* pManager) : Base(pManager) {}

  // The id, the record's joint name and mark, the common and web parts (created when absent) and, only when
  // the record gives a flange, the flange part (else that slot stays as it is). True.
  bool Set(int id, const stStbJointShapeH& record) {
    this->m_id = id;
    this->m_sJointName = record.jointName;
    this->m_sJointMark = record.jointMark;
    GetShapeH(true)->SetFromStruct(record);
    if (record.hasFlange) GetShapeHFlange(true)->SetFromStruct(record);
    GetShapeHWeb(true)->SetFromStruct(record);
    return true;
  }

  CKelStbJointShapeH* GetShapeH(bool bCreate) { return this->template Part<CKelStbJointShapeH>(bCreate); }
  CKelStbJointShapeHFlange* GetShapeHFlange(bool bCreate) {
    return this->template Part<CKelStbJointShapeHFlange>(bCreate);
  }
  CKelStbJointShapeHWeb* GetShapeHWeb(bool bCreate) { return this->template Part<CKelStbJointShapeHWeb>(bCreate); }
};

}  // namespace kel::joints
