#pragma once

#include "app/dewdrop-host/core/HostClock.h"

#include <map>
#include <memory>

namespace host_testing {

// A host clock moved by hand: advancing fires, in date order, every wake that
// has come, also those set by a wake that fired meanwhile.
class ManualHostClock final : public dewdrophost::HostClock {
public:
    explicit ManualHostClock(foundation::Date start)
        : m_state(std::make_shared<State>(State{start, {}, 0})) {}

    foundation::Date now() const override { return m_state->now; }

    std::unique_ptr<Wake> wakeAt(foundation::Date date, std::function<void()> fire) override {
        const auto token = ++m_state->nextToken;
        m_state->wakes.emplace(std::pair{date, token}, std::move(fire));
        return std::make_unique<Pending>(m_state, std::pair{date, token});
    }

    void advanceTo(foundation::Date date) {
        while (!m_state->wakes.empty() && m_state->wakes.begin()->first.first <= date) {
            auto first = m_state->wakes.begin();
            m_state->now = std::max(m_state->now, first->first.first);
            auto fire = std::move(first->second);
            m_state->wakes.erase(first);
            fire();
        }
        m_state->now = date;
    }
    void advance(std::chrono::system_clock::duration by) { advanceTo(m_state->now + by); }
    // The wall clock set elsewhere: every wake fires early, as on the real clock.
    void jumpTo(foundation::Date date) {
        m_state->now = date;
        auto wakes = std::move(m_state->wakes);
        m_state->wakes.clear();
        for (auto& [key, fire] : wakes)
            fire();
    }
    std::size_t pendingWakes() const { return m_state->wakes.size(); }

private:
    using Key = std::pair<foundation::Date, unsigned long>;
    struct State {
        foundation::Date now;
        std::map<Key, std::function<void()>> wakes;
        unsigned long nextToken;
    };
    struct Pending final : Wake {
        Pending(std::weak_ptr<State> state, Key key)
            : state(std::move(state))
            , key(key) {}
        ~Pending() override {
            if (auto locked = state.lock())
                locked->wakes.erase(key);
        }
        std::weak_ptr<State> state;
        Key key;
    };
    std::shared_ptr<State> m_state;
};

} // namespace host_testing
