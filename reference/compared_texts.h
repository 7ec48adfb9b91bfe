// Texts the program compares, not only shows: the categories with paths of their own, the
// status label's failure caption, and the two values the density prompt asks for.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/compared_texts.h"

namespace velmora::reference {

// Number formats, the currencies and the failure caption are the engine's texts too.
using engine::kCurrencies;
using engine::kNumberFormats;

// Categories whose Calculate takes a derived path when the direct conversion does not
// answer: through a density (corrosion rates, flow rates, viscosities), a diameter (angular
// velocities) or the standard gravity (mass and weight); "- Miscellaneous -" lists the units
// of every other block.
inline constexpr std::string_view kCorrosionRate = "Corrosion rate";
inline constexpr std::string_view kFlowrate = "Flowrate (Mass or Volume)";
inline constexpr std::string_view kViscosity = "Viscosity";
inline constexpr std::string_view kVelocity = "Velocity (Linear or Angular)";
inline constexpr std::string_view kMassOrWeight = "Mass or Weight";
inline constexpr std::string_view kMiscellaneous = "- Miscellaneous -";

// Categories that list, beside their scales, plain units of two quantities the scale's
// parameters join: diameters and cross-sections, amounts of gas and masses, powers and
// voltages.
inline constexpr std::string_view kWireGauge = "Wire gauge";
inline constexpr std::string_view kSignalLevel = "Signal level";
inline constexpr std::string_view kStandardGasFlow = "Standard gas flow";
inline constexpr std::string_view kStandardGasVolume = "Standard gas volume";
constexpr bool ListsUnitsAcrossQuantities(std::string_view category) {
    return category == kWireGauge || category == kSignalLevel || category == kStandardGasFlow ||
           category == kStandardGasVolume;
}

// The status label's caption after a conversion that failed.
using engine::kErrorCaption;

// The value the density prompt asks for.
enum class PromptKind { None, Density, Diameter, Impedance };

// The word that names kind in the prompt text and the status caption; empty for None.
constexpr std::string_view KindWord(PromptKind kind) {
    switch (kind) {
        case PromptKind::Density: return "Density";
        case PromptKind::Diameter: return "Diameter";
        case PromptKind::Impedance: return "Impedance";
        case PromptKind::None: break;
    }
    return {};
}

// The kind named by text ("Density", "Diameter" or "Impedance"); None for any other text.
constexpr PromptKind KindNamed(std::string_view text) {
    for (const PromptKind kind : {PromptKind::Density, PromptKind::Diameter, PromptKind::Impedance})
        if (text == KindWord(kind)) return kind;
    return PromptKind::None;
}

// The kind a status caption asks for: its first six letters are those of the kind's word, as
// in "Density:  1000.00  kg/m^3". None for any other caption.
constexpr PromptKind CaptionKind(std::string_view caption) {
    constexpr std::size_t kMark = 6;
    if (caption.size() < kMark) return PromptKind::None;
    for (const PromptKind kind : {PromptKind::Density, PromptKind::Diameter, PromptKind::Impedance})
        if (caption.substr(0, kMark) == KindWord(kind).substr(0, kMark)) return kind;
    return PromptKind::None;
}

}  // namespace velmora::reference
