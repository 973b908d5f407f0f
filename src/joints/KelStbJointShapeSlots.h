// The part slots of the joint shapes: each slot holds at most one part, created on first use; a child element
// is loaded into the slot whose part class has its name, and the parts are saved, dumped and deleted in slot
// order. A joint shape hands its slots over as a tuple of references (std::tie), in slot order.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "core/KelStbAttributeTable.h"
#include "joints/KelStbJointShapeH.h"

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
ChildResult LoadPart(Slots slots, const std::wstring& name, CKelStbManager* manager, kel::XmlReader& reader) {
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

// Saves the parts that exist, in slot order; false at the first failing one.
template <class Slots>
bool SaveParts(Slots slots, kel::XmlWriter& writer) {
  return std::apply([&](auto&... slot) { return ((!slot || slot->Save(writer)) && ...); }, slots);
}

// The dump rows of the parts that exist, in slot order.
template <class Slots>
void DumpParts(Slots slots, std::FILE* file) {
  std::apply([&](auto&... slot) { ((slot ? slot->Dump(file) : void()), ...); }, slots);
}

// Deletes the parts that exist, in slot order.
template <class Slots>
void DeleteParts(Slots slots) {
  std::apply([](auto&... slot) { (slot.reset(), ...); }, slots);
}

// Fills an H joint shape's parts from the record: the common and web parts always (created when absent),
// the flange part only when the record gives a flange.
template <class Shape>
void SetShapeHParts(Shape& shape, const stStbJointShapeH& record) {
  shape.GetShapeH(true)->SetFromStruct(record);
  if (record.hasFlange) shape.GetShapeHFlange(true)->SetFromStruct(record);
  shape.GetShapeHWeb(true)->SetFromStruct(record);
}

}  // namespace kel::joints
