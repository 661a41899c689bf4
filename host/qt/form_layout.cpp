#include "host/qt/form_layout.h"

#include "host/qt/dialog_units.h"
#include "platform/runtime/picture.h"
#include "platform/ui/window.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cctype>

namespace tv::qtview {

namespace {

// A form longer than this many rows is set in two column pairs, so that a header form fits a laptop screen.
constexpr int kRowsPerColumn = 6;
// The lines a list, a text or a sheet takes in a form, when a long tab is halved.
constexpr int kLinesOfABigControl = 5;
// Fields are as wide as their picture, up to this many characters.
constexpr int kMaxFieldCharacters = 40;
constexpr int kMinFieldCharacters = 3;

bool IsFieldKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Text:
        return true;
    default:
        return false;
    }
}

// Characters a field shows: its picture's width, or the first list column's for a drop list.
int FieldCharacters(const ControlDef& definition)
{
    int characters = 0;
    if (!definition.picture.empty()) {
        if (const auto picture = ParsePicture(definition.picture); picture) {
            characters = picture.value().width;
        }
    } else if (!definition.columns.empty()) {
        characters = definition.columns.front().width / 4;
    }
    if (characters <= 0) {
        characters = 20;
    }
    return std::clamp(characters + 1, kMinFieldCharacters, kMaxFieldCharacters);
}

} // namespace

int FieldWidth(const ControlDef& definition, const QFont& font)
{
    if (!IsFieldKind(definition.kind) || definition.kind == ControlKind::Text) {
        return 0;
    }
    // A character as dialog units count one: four units across.
    const int frame = definition.kind == ControlKind::Entry || definition.kind == ControlKind::Spin ? 12 : 32;
    return DialogUnits::ForFont(font).X(4 * FieldCharacters(definition)) + frame;
}

bool IsCaptionedRow(const Window& window, int group)
{
    constexpr std::size_t kMostItems = 4;
    const auto& definition = window.Definition(group);
    if (definition.kind != ControlKind::Group || definition.text.empty() || definition.x) {
        return false;
    }
    const auto children = window.Children(group);
    return !children.empty() && children.size() <= kMostItems
        && std::all_of(children.begin(), children.end(), [&window](int child) {
               const auto kind = window.Definition(child).kind;
               return IsFieldKind(kind) || kind == ControlKind::Button || kind == ControlKind::String
                   || kind == ControlKind::Check;
           });
}

struct FormLayout::Row {
    enum class Kind { Form, Wide, Buttons };

    Kind kind = Kind::Form;
    int caption = 0;
    std::vector<int> items;
};

FormLayout::FormLayout(const Window& window, WidgetOf widget_of, WidgetOf caption_of, Buddy buddy)
    : m_window(window)
    , m_widget_of(std::move(widget_of))
    , m_caption_of(std::move(caption_of))
    , m_buddy(std::move(buddy))
{
}

bool FormLayout::IsCaption(int control) const
{
    const auto& definition = m_window.Definition(control);
    // A fixed text with a word in it is a caption; a lone mark ("-") stands between the values of its row.
    const bool worded = std::any_of(definition.text.begin(), definition.text.end(),
        [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    return definition.kind == ControlKind::Prompt
        || (definition.kind == ControlKind::String && definition.use.empty() && worded);
}

bool FormLayout::IsInlineGroup(int control) const
{
    const auto& definition = m_window.Definition(control);
    if (definition.kind != ControlKind::Group || !definition.text.empty()) {
        return false;
    }
    const auto children = m_window.Children(control);
    return !children.empty() && std::all_of(children.begin(), children.end(), [this](int child) {
        const auto kind = m_window.Definition(child).kind;
        return kind == ControlKind::Button || kind == ControlKind::Check || kind == ControlKind::Option;
    });
}

bool FormLayout::IsRowItem(int control) const
{
    const auto& definition = m_window.Definition(control);
    return IsFieldKind(definition.kind) || definition.kind == ControlKind::String
        || definition.kind == ControlKind::Check || definition.kind == ControlKind::Option
        || definition.kind == ControlKind::Image || definition.kind == ControlKind::Progress || IsInlineGroup(control);
}

bool FormLayout::IsWide(int control) const
{
    switch (m_window.Definition(control).kind) {
    case ControlKind::List:
    case ControlKind::Sheet:
    case ControlKind::Region:
    case ControlKind::Box:
        return true;
    case ControlKind::Group:
        return !IsInlineGroup(control);
    default:
        return false;
    }
}

std::vector<FormLayout::Row> FormLayout::Rows(const std::vector<int>& children) const
{
    std::vector<Row> rows;
    auto open_form_row = [&rows]() -> Row* {
        return !rows.empty() && rows.back().kind == Row::Kind::Form ? &rows.back() : nullptr;
    };
    for (std::size_t at = 0; at < children.size(); ++at) {
        const int control = children[at];
        const auto& definition = m_window.Definition(control);
        if (definition.kind == ControlKind::Tab) {
            continue; // the sheet holds its pages
        }
        if (IsCaption(control)) {
            rows.push_back({ Row::Kind::Form, control, {} });
            continue;
        }
        if (IsCaptionedRow(m_window, control) && m_caption_of(control) != nullptr) {
            rows.push_back({ Row::Kind::Form, control, { control } });
            continue;
        }
        if (IsWide(control) || (definition.kind == ControlKind::Text && open_form_row() == nullptr)) {
            rows.push_back({ Row::Kind::Wide, 0, { control } });
            continue;
        }
        if (IsInlineGroup(control) && !rows.empty() && rows.back().kind == Row::Kind::Buttons) {
            rows.back().items.push_back(control); // a group of buttons beside other buttons
            continue;
        }
        if (definition.kind == ControlKind::Button) {
            // A button right after a field is that field's lookup.
            Row* row = open_form_row();
            if (row != nullptr && !row->items.empty() && IsFieldKind(m_window.Definition(row->items.back()).kind)) {
                row->items.push_back(control);
            } else if (!rows.empty() && rows.back().kind == Row::Kind::Buttons) {
                rows.back().items.push_back(control);
            } else {
                rows.push_back({ Row::Kind::Buttons, 0, { control } });
            }
            continue;
        }
        if (IsRowItem(control)) {
            Row* row = open_form_row();
            // A tick box is a row of its own unless a prompt stands before it.
            const bool own_row = definition.kind == ControlKind::Check
                || (IsInlineGroup(control) && (row == nullptr || row->caption == 0 || !row->items.empty()));
            if (row == nullptr || (own_row && !(row->caption != 0 && row->items.empty()))) {
                rows.push_back({ Row::Kind::Form, 0, {} });
                row = &rows.back();
            }
            row->items.push_back(control);
            continue;
        }
        rows.push_back({ Row::Kind::Wide, 0, { control } });
    }
    return rows;
}

void FormLayout::FitWidth(int control) const
{
    QWidget* widget = m_widget_of(control);
    if (widget == nullptr) {
        return;
    }
    if (const int width = FieldWidth(m_window.Definition(control), widget->font()); width > 0) {
        widget->setFixedWidth(width);
    }
}

int FormLayout::Lines(const std::vector<Row>& rows, std::size_t begin, std::size_t end) const
{
    int lines = 0;
    for (std::size_t at = begin; at < end; ++at) {
        const Row& row = rows[at];
        if (row.kind != Row::Kind::Wide) {
            ++lines;
            continue;
        }
        const int control = row.items.front();
        switch (m_window.Definition(control).kind) {
        case ControlKind::Group: {
            const auto inside = Rows(m_window.Children(control));
            lines += Lines(inside, 0, inside.size()) + (m_window.Definition(control).text.empty() ? 0 : 1);
            break;
        }
        case ControlKind::List:
        case ControlKind::Text:
        case ControlKind::Sheet:
            lines += kLinesOfABigControl;
            break;
        default:
            lines += 2;
            break;
        }
    }
    return lines;
}

void FormLayout::Place(QWidget* host, int container, const std::vector<int>& children) const
{
    const bool window_level = container == 0;
    const bool frameless = container != 0 && m_window.Definition(container).kind == ControlKind::Group
        && qobject_cast<QGroupBox*>(host) == nullptr;
    const std::vector<Row> rows = Rows(children);
    const int lines = Lines(rows, 0, rows.size());
    if (container != 0 && m_window.Definition(container).kind == ControlKind::Tab && lines > 2 * kRowsPerColumn + 2) {
        // A long tab is set in two halves side by side, cut between two of its rows.
        auto* sides = new QHBoxLayout(host);
        std::size_t middle = 0;
        while (middle < rows.size() && Lines(rows, 0, middle + 1) * 2 <= lines) {
            ++middle;
        }
        for (const auto& [begin, end] :
            { std::pair { std::size_t { 0 }, middle }, std::pair { middle, rows.size() } }) {
            auto* half = new QVBoxLayout();
            PlaceRows(half, rows, begin, end, false, false);
            sides->addLayout(half, 1);
        }
        return;
    }
    auto* column = new QVBoxLayout(host);
    if (frameless) {
        column->setContentsMargins(0, 0, 0, 0); // a group without a frame only gathers its controls
    }
    PlaceRows(column, rows, 0, rows.size(), window_level, true);
}

void FormLayout::PlaceRows(QVBoxLayout* column, const std::vector<Row>& rows, std::size_t begin, std::size_t last,
    bool window_level, bool paired) const
{
    bool grows = false;
    std::size_t at = begin;
    while (at < last) {
        const Row& row = rows[at];
        if (row.kind == Row::Kind::Wide) {
            const auto kind = m_window.Definition(row.items.front()).kind;
            const bool stretches = kind == ControlKind::List || kind == ControlKind::Text;
            column->addWidget(m_widget_of(row.items.front()), stretches ? 1 : 0);
            grows = grows || stretches;
            ++at;
            continue;
        }
        if (row.kind == Row::Kind::Buttons) {
            auto* line = new QHBoxLayout();
            const bool closes_form = window_level && at + 1 == last;
            if (closes_form) {
                line->addStretch(1);
            }
            for (int control : row.items) {
                QWidget* widget = m_widget_of(control);
                line->addWidget(widget);
            }
            if (!closes_form) {
                line->addStretch(1);
            }
            column->addLayout(line);
            ++at;
            continue;
        }
        // A block of form rows: prompts and fields in aligned columns.
        std::size_t end = at;
        while (end < last && rows[end].kind == Row::Kind::Form) {
            ++end;
        }
        const int count = static_cast<int>(end - at);
        const int per_column = paired && count > kRowsPerColumn ? (count + 1) / 2 : count;
        auto* grid = new QGridLayout();
        grid->setColumnStretch(1, 1);
        if (per_column < count) {
            grid->setColumnMinimumWidth(2, 16);
            grid->setColumnStretch(4, 1);
        }
        for (int index = 0; index < count; ++index) {
            const Row& form_row = rows[at + static_cast<std::size_t>(index)];
            const int grid_row = index % per_column;
            const int grid_column = index / per_column * 3;
            if (form_row.caption != 0) {
                const bool group = m_window.Definition(form_row.caption).kind == ControlKind::Group;
                grid->addWidget(
                    group ? m_caption_of(form_row.caption) : m_widget_of(form_row.caption), grid_row, grid_column);
                if (!group && !form_row.items.empty()
                    && IsFieldKind(m_window.Definition(form_row.items.front()).kind)) {
                    m_buddy(form_row.caption, form_row.items.front());
                }
            }
            auto* line = new QHBoxLayout();
            bool expands = false;
            for (int control : form_row.items) {
                FitWidth(control);
                const auto kind = m_window.Definition(control).kind;
                const auto inside = m_window.Children(control);
                const bool widens = kind == ControlKind::Text
                    || std::any_of(inside.begin(), inside.end(),
                        [this](int child) { return m_window.Definition(child).kind == ControlKind::Text; });
                expands = expands || widens;
                line->addWidget(m_widget_of(control), widens ? 1 : 0);
            }
            if (!expands) {
                line->addStretch(1);
            }
            grid->addLayout(line, grid_row, grid_column + 1);
            grows = grows || expands;
        }
        column->addLayout(grid);
        at = end;
    }
    if (!grows) {
        // Rows keep their height; what room is left stays below them, above a window's closing buttons.
        const bool closing_buttons = window_level && last > begin && rows[last - 1].kind == Row::Kind::Buttons;
        column->insertStretch(column->count() - (closing_buttons ? 1 : 0), 1);
    }
}

} // namespace tv::qtview
