// A conversion handed to the main window from outside it: the command line, another start of
// the program, the desktop's search.
#pragma once

#include <string>

#include "window/form2.h"

namespace velmora::window {

struct ConversionRequest {
    std::string value;
    std::string from;
    std::string to;
    std::string category;  // empty: the category on show stays
};

// Enters the conversion as a person would: Converter mode, the category picked in the side
// list when it is listed (letter case aside), the value and units typed into the boxes of the
// layout on show, Calculate pressed. false when the category is named but not listed: the
// conversion is then not entered.
bool EnterConversion(Form2& form, const ConversionRequest& request);

}  // namespace velmora::window
