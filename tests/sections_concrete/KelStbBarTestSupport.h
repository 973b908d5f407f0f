// Helpers of the bar arrangement tests: containers of every kind read and written on their own.
#pragma once

#include <memory>
#include <string>

#include "core/KelStbElementTestSupport.h"
#include "core/KelStbGridTestSupport.h"
#include "sections_concrete/KelStbSecBarArrangement.h"
#include "sections_concrete/KelStbSecBarArrangementBeamRC.h"
#include "sections_concrete/KelStbSecBarArrangementColumnRC.h"
#include "sections_concrete/KelStbSecBarArrangementFoundationRC.h"

// The container classes a test can choose.
enum class ContainerKind { Plain, Column, Beam, Foundation };

inline std::unique_ptr<CKelStbSecBarArrangement> MakeContainer(ContainerKind kind, CKelStbManager* manager) {
  switch (kind) {
    case ContainerKind::Plain:
      return std::make_unique<CKelStbSecBarArrangement>(manager);
    case ContainerKind::Column:
      return std::make_unique<CKelStbSecBarArrangementColumnRC>(manager);
    case ContainerKind::Beam:
      return std::make_unique<CKelStbSecBarArrangementBeamRC>(manager);
    case ContainerKind::Foundation:
      return std::make_unique<CKelStbSecBarArrangementFoundationRC>(manager);
  }
  return nullptr;
}

// The element saved alone, on one line.
template <class E>
std::string SavedFlat(E& element) {
  return Flat(SaveElementText(element));
}
