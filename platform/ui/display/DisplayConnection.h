#pragma once

#include "platform/ui/display/DisplayEngine.h"

namespace ui {

class WindowPresenter;

// The process's connection to its display: the engine, and the presenters
// of the windows it shows, which hear of every change of a layer.
class DisplayConnection {
public:
    // The engine once connected, else null.
    static engine::DisplayEngine* engine();

    static void add(WindowPresenter& presenter);
    static void remove(WindowPresenter& presenter);

    // While a frame is drawn, what drawing changes (layout, presentation
    // copies) asks for no further frame.
    class DrawingScope {
    public:
        DrawingScope();
        ~DrawingScope();
        DrawingScope(const DrawingScope&) = delete;
        DrawingScope& operator=(const DrawingScope&) = delete;
    };
};

} // namespace ui
