#pragma once

#include "zelutils/Export.h"
#include "zelutils/webview/ZelWebViewInterfaces.h"

#include <memory>

namespace zel {

// The screen's interactor; it has no work of its own yet.
class ZEL_API ZelWebViewInteractor : public ZelWebViewInteractorInterface {
public:
    // An interactor without an output yet.
    static std::shared_ptr<ZelWebViewInteractor> create() {
        return std::shared_ptr<ZelWebViewInteractor>(new ZelWebViewInteractor);
    }

    // The presenter it reports to (held weakly), or null once it is gone.
    std::shared_ptr<ZelWebViewInteractorOutput> output() const { return m_output.lock(); }
    // Sets the presenter it reports to.
    void setOutput(const std::shared_ptr<ZelWebViewInteractorOutput>& output) { m_output = output; }

protected:
    ZelWebViewInteractor() = default;

private:
    std::weak_ptr<ZelWebViewInteractorOutput> m_output;
};

} // namespace zel
