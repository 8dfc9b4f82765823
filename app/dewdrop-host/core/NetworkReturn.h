#pragma once

#include <functional>

namespace dewdrophost {

// Calls `returned` when the network comes back: a change to available after
// a change to unavailable. Changes while it stays available (routes coming
// and going) and the state found at start call nothing.
class NetworkReturn {
public:
    explicit NetworkReturn(std::function<void()> returned)
        : m_returned(std::move(returned)) {}

    void changed(bool available) {
        const bool cameBack = available && m_wasUnavailable;
        m_wasUnavailable = !available;
        if (cameBack)
            m_returned();
    }

private:
    std::function<void()> m_returned;
    bool m_wasUnavailable = false;
};

} // namespace dewdrophost
