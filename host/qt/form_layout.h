#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class QFont;
class QVBoxLayout;
class QWidget;

namespace tv {
class Window;
struct ControlDef;
} // namespace tv

namespace tv::qtview {

// The width in pixels a field of no given size takes: what its picture shows (or its drop list's first column),
// within bounds; 0 for a control that is not a one-line field.
int FieldWidth(const ControlDef& definition, const QFont& font);

// A group with a caption around a single row of fields, buttons and values ("Location ID:" around an entry, its
// lookup and its description): the form shows its caption as the row's prompt, without a frame.
bool IsCaptionedRow(const Window& window, int group);

// Places the controls of a container whose layout gives no positions as a form: each prompt with its field,
// the field's lookup button and the values shown beside it on one row, the prompts in one column and the
// fields in the next; a long run of rows goes into two such column pairs side by side. Lists, sheets, texts
// and groups take the whole width; runs of buttons share a line, the window's last one at the bottom right.
class FormLayout {
public:
    using WidgetOf = std::function<QWidget*(int control)>;
    using Buddy = std::function<void(int prompt, int field)>;

    // `caption_of` gives the caption shown for a captioned row group.
    FormLayout(const Window& window, WidgetOf widget_of, WidgetOf caption_of, Buddy buddy);

    // `container` 0 is the window itself, whose last buttons close the form.
    void Place(QWidget* host, int container, const std::vector<int>& children) const;

private:
    struct Row;

    std::vector<Row> Rows(const std::vector<int>& children) const;
    // How many lines of a form the rows from `begin` to `end` take.
    int Lines(const std::vector<Row>& rows, std::size_t begin, std::size_t end) const;
    // `paired`: a long block of rows may go into two column pairs.
    void PlaceRows(QVBoxLayout* column, const std::vector<Row>& rows, std::size_t begin, std::size_t last,
        bool window_level, bool paired) const;
    void FitWidth(int control) const;
    bool IsCaption(int control) const;
    bool IsRowItem(int control) const;
    bool IsWide(int control) const;
    bool IsInlineGroup(int control) const;

    const Window& m_window;
    WidgetOf m_widget_of;
    WidgetOf m_caption_of;
    Buddy m_buddy;
};

} // namespace tv::qtview
