// The term box of Dictionary mode: completion as the user types, and a drop-down as wide as
// its longest term.
#pragma once

#include <functional>

#include <QComboBox>

namespace velmora::app {

// Completes over the box's own items, in any letter case and from any part of a term, in a
// popup. picked gets the term the user takes from the popup.
void AddTermCompletion(QComboBox* box, std::function<void(const QString&)> picked);

// Widens the drop-down list (and the completion popup) to the longest item.
void FitTermList(QComboBox* box);

}  // namespace velmora::app
