#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// A search field in a bar; its text and placeholder are the field's.
class PLATFORM_API SearchBar : public View {
public:
    // A bar holding an empty search field.
    static std::shared_ptr<SearchBar> create(const graphics::Rect& frame = {});

    // The field inside the bar, owned by it for its life.
    const std::shared_ptr<TextField>& searchTextField() const { return m_searchTextField; }
    // The field's text.
    std::optional<std::string> text() const { return m_searchTextField->text(); }
    // Sets the field's text.
    void setText(std::optional<std::string> text) { m_searchTextField->setText(std::move(text)); }
    // The field's placeholder.
    std::optional<std::string> placeholder() const { return m_searchTextField->placeholder(); }
    // Sets the field's placeholder.
    void setPlaceholder(std::optional<std::string> text) {
        m_searchTextField->setPlaceholder(std::move(text));
    }

    void layoutSubviews() override;

protected:
    SearchBar();

private:
    std::shared_ptr<TextField> m_searchTextField;
};

} // namespace ui
