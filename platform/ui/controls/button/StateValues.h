#pragma once

#include "platform/ui/controls/control/ControlState.h"

#include <map>
#include <optional>

namespace ui {

// One value per control state, where a state without a value of its own
// shows the normal state's.
template <class T> class StateValues {
public:
    // The state's own value, else the normal state's, else absent.
    std::optional<T> get(ControlState state) const {
        if (auto found = m_values.find(state); found != m_values.end())
            return found->second;
        if (auto normal = m_values.find(ControlState::normal); normal != m_values.end())
            return normal->second;
        return std::nullopt;
    }
    // Whether the state has a value of its own.
    bool has(ControlState state) const { return m_values.contains(state); }
    // None removes the state's own value.
    void set(ControlState state, std::optional<T> value) {
        if (value)
            m_values.insert_or_assign(state, std::move(*value));
        else
            m_values.erase(state);
    }

private:
    std::map<ControlState, T> m_values;
};

} // namespace ui
