#pragma once

// Chainable setters for the standard controls. Every setter returns the view
// it was applied to, typed as the view's own class:
//
//     auto title = ui::Label::create();
//     *title | zelui::cornerRadius(8)               // common to every view
//            | zelui::text("Water today")              // the label's own
//            | zelui::font(graphics::Font::systemFont(15))
//            | zelui::minimumScaleFactor(0.5);
//     *tableView | zelui::registerWithNib<PlantCell, TaskCell>() | zelui::rowHeight(56);

#include "zeluisetter/ButtonSetters.h"
#include "zeluisetter/ImageViewSetters.h"
#include "zeluisetter/LabelSetters.h"
#include "zeluisetter/ListSetters.h"
#include "zeluisetter/ScrollViewSetters.h"
#include "zeluisetter/StackViewSetters.h"
#include "zeluisetter/TextFieldSetters.h"
#include "zeluisetter/TextSetters.h"
#include "zeluisetter/TextViewSetters.h"
#include "zeluisetter/ViewSetters.h"
