// How a value text was read, in words for people: the window's hint under the
// value box and the command-line tool's warning say the same.
#pragma once

#include <string>
#include <string_view>

namespace velmora::engine {

// Empty when the whole text is a number, or blank. Otherwise what the
// leading-number rule made of it: "Read as 1 (",5" ignored)", or
// "No number at the start: read as 0".
std::string PartialReadingNote(std::string_view text);

// A number for people: up to 15 significant digits, "0.001" rather than " .001".
std::string PlainNumber(double x);

}  // namespace velmora::engine
