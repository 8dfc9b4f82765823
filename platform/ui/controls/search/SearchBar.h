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
    static std::shared_ptr<SearchBar> create(const graphics::Rect& frame = {});

    const std::shared_ptr<TextField>& searchTextField() const { return m_searchTextField; }
    std::optional<std::string> text() const { return m_searchTextField->text(); }
    void setText(std::optional<std::string> text) { m_searchTextField->setText(std::move(text)); }
    std::optional<std::string> placeholder() const { return m_searchTextField->placeholder(); }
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
