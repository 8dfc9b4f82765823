#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/controls/table/ReusableView.h"

#include <memory>

namespace ui {

// A supplementary view of a collection view (a header, a footer, a badge).
class PLATFORM_API CollectionReusableView : public ReusableView {
public:
    // An empty supplementary view.
    static std::shared_ptr<CollectionReusableView> create(const graphics::Rect& frame = {});

protected:
    CollectionReusableView() = default;

    // For subclasses: `return finish(adopt(new PlantBadge), frame);`
    template <class Reusable>
    static std::shared_ptr<Reusable> finish(std::shared_ptr<Reusable> view, const graphics::Rect& frame) {
        view->installContentView();
        view->setFrame(frame);
        return view;
    }
};

// One item of a collection view.
class PLATFORM_API CollectionViewCell : public CollectionReusableView {
public:
    // An empty cell, not selected.
    static std::shared_ptr<CollectionViewCell> create(const graphics::Rect& frame = {});

    // Set by the collection view; the cell draws itself selected while it is.
    bool isSelected() const { return m_selected; }
    // Does not tell the collection view about the change.
    void setSelected(bool selected) { m_selected = selected; }
    void prepareForReuse() override { m_selected = false; }

protected:
    CollectionViewCell() = default;

private:
    bool m_selected = false;
};

} // namespace ui
