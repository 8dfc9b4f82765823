#pragma once

#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/collection/CollectionView.h"
#include "platform/ui/controls/collection/CollectionViewFlowLayout.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/controls/stack/StackView.h"
#include "platform/ui/controls/table/TableView.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "platform/ui/view/ImageView.h"
#include "platform/ui/view/View.h"

#include <concepts>

namespace zelui {

// The two roles every view takes. `Shadow` brings applySketchShadow;
// `BaseUISetterProtocol` requires `Shadow` and brings the common setters.
// Both are reference types: a setter always acts on the object itself.
template <class Receiver>
concept Shadow = std::derived_from<Receiver, ui::View>;

template <class Receiver>
concept BaseUISetterProtocol = Shadow<Receiver>;

} // namespace zelui
