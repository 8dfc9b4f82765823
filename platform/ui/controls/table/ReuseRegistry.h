#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/controls/nib/Nib.h"
#include "platform/ui/controls/table/ReusableView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// What a list view knows about one kind of reusable view: how to make one for
// each reuse identifier (from an interface file or a factory) and the idle
// views waiting to be handed out again.
class PLATFORM_API ReuseRegistry {
public:
    // Makes a new view for one reuse identifier.
    using Factory = std::function<std::shared_ptr<ReusableView>()>;

    // A later registration under the same identifier replaces the earlier one.
    void registerNib(std::shared_ptr<Nib> nib, const std::string& identifier);
    // Views under `identifier` are made by `factory`.
    void registerClass(Factory factory, const std::string& identifier);

    // The nib registered under the identifier, if that is how it is made.
    std::shared_ptr<Nib> nib(const std::string& identifier) const;
    // Identifiers in the order they were first registered.
    const std::vector<std::string>& identifiers() const { return m_order; }

    // An idle view of that identifier (prepared for reuse), or a new one; null
    // when nothing is registered or the nib yields no view of the expected kind.
    std::shared_ptr<ReusableView> dequeue(const std::string& identifier,
                                          const std::function<bool(const ReusableView&)>& isExpectedKind);
    // Keeps a view that left the screen for the next dequeue of its identifier.
    void enqueue(const std::shared_ptr<ReusableView>& view);

private:
    struct Registration {
        std::shared_ptr<Nib> nib;
        Factory factory;
    };

    std::map<std::string, Registration> m_registrations;
    std::vector<std::string> m_order;
    std::map<std::string, std::vector<std::shared_ptr<ReusableView>>> m_idle;
};

} // namespace ui
