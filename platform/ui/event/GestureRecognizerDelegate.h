#pragma once

#include "platform/foundation/Export.h"

namespace ui {

class GestureRecognizer;

// Lets an object decide whether a recognizer may begin.
class PLATFORM_API GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    // False keeps the recognizer from beginning; true by default.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
};

} // namespace ui
