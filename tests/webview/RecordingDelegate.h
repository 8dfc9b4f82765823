#pragma once

#include "zelutils/webview/ZelWebViewInterfaces.h"

#include <vector>

// A presenter's delegate that keeps every configuration failure it is told of.
class RecordingDelegate : public zel::ZelWebViewPresenterDelegate {
public:
    std::vector<zel::ZelWebViewConfigurationError> failures;
    void didReceiveMessageFailed(zel::ZelWebViewConfigurationError error) override {
        failures.push_back(error);
    }
};
