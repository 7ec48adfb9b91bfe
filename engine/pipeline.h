// The order of the steps one conversion request runs, and the steps a front end adds to its
// own requests.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace velmora::engine {

struct ConversionResult;
class Value;

// The steps of a request. Each runs only while no step before it has answered.
enum class RequestStep : unsigned char {
    Walk,       // the pairs of the two expressions against the table (always first)
    Chain,      // a front end's equivalence chains (GetResult2 bridges)
    Derived,    // a front end's paths through a stored density or diameter
    Scale,      // gauges, levels, density scales, gauge and absolute pressure, standard gas
    Dimension,  // both expressions read to coherent SI; not after a scale that named either side
    Across,     // a front end's pairs of plain units met through a scale's parameters
};

// The one order of the steps, for every front end. A name that both a scale and the dimensions
// read (psia, bara) is answered by the scale: its note names the basis.
inline constexpr std::array kStepOrder{RequestStep::Walk,  RequestStep::Chain,     RequestStep::Derived,
                                       RequestStep::Scale, RequestStep::Dimension, RequestStep::Across};

// What a front end's step did with a request.
enum class StepOutcome : unsigned char {
    Pass,      // no answer: the next step runs
    Answered,  // the result it wrote is the request's
    Stop,      // no answer, and no later step may give one
};

// A request as a front end's step sees it, after the walk failed.
struct StepRequest {
    const Value& value;
    std::string_view from;
    std::string_view to;
    const ConversionResult& walk;  // the walk's failed result
};

// A front end's step: writes its result on Answered.
using FrontStep = std::function<StepOutcome(const StepRequest&, ConversionResult& result)>;

// The steps a front end registers for the requests it runs through Converter::Run, each at its
// place in kStepOrder: Chain, Derived or Across (the engine's own steps take no stand-in).
class FrontSteps {
public:
    void add(RequestStep slot, FrontStep step) { steps_[static_cast<std::size_t>(slot)] = std::move(step); }
    const FrontStep* at(RequestStep slot) const {
        const FrontStep& s = steps_[static_cast<std::size_t>(slot)];
        return s ? &s : nullptr;
    }

private:
    std::array<FrontStep, kStepOrder.size()> steps_;
};

}  // namespace velmora::engine
