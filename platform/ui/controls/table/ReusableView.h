#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// A view that a table or collection view hands out again after it has left
// the screen: cells, header/footer and supplementary views. The list view sets
// the reuse identifier it was dequeued under.
class PLATFORM_API ReusableView : public View {
public:
    // The identifier the view was dequeued under, or absent for one made directly.
    const std::optional<std::string>& reuseIdentifier() const { return m_reuseIdentifier; }
    // Set by the list view when it hands the view out.
    void setReuseIdentifier(std::optional<std::string> identifier) {
        m_reuseIdentifier = std::move(identifier);
    }
    // Holds the view's own content; the list view lays it out over the bounds.
    const std::shared_ptr<View>& contentView() const { return m_contentView; }

    // Called before the view is handed out again; resets per-use state.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;

protected:
    ReusableView();
    // Adds the content view; every subclass's create() calls it after adopt().
    void installContentView();

private:
    std::optional<std::string> m_reuseIdentifier;
    std::shared_ptr<View> m_contentView;
};

} // namespace ui
