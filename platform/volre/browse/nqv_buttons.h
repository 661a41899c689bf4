#pragma once

#include "platform/runtime/field_types.h"

namespace tv {

// Key codes the list's update buttons answer to.
inline constexpr int kInsertKey = 45;
inline constexpr int kChangeKey = 13;
inline constexpr int kChangeKeyAlternate = 5;
inline constexpr int kDeleteKey = 46;
inline constexpr int kPageUpKey = 33;
inline constexpr int kPageDownKey = 34;

// The button half of the browse: which controls and keys insert, change, delete, select and close.
class NqvButtons {
public:
    enum class Action { None, Insert, Change, Delete, Select, Close };

    virtual ~NqvButtons() = default;

    // 0 for a control the list does without.
    void InitUpdate(int insert_control, int change_control, int delete_control)
    {
        m_insert = insert_control;
        m_change = change_control;
        m_delete = delete_control;
        m_update_keys = true;
    }

    // The select button ends the window with the row chosen; it works only when the window was opened to
    // select (`request` is the window's request, `select_request` the one that means select).
    void InitSelect(int select_control, int = 0, Byte request = 0, int = 0, Byte select_request = 4)
    {
        m_select = select_control;
        m_selecting = request == select_request;
    }

    void InitClose(int close_control, int = 0, int = 0, Byte = 0) { m_close = close_control; }

    // The action a pressed control asks for.
    Action ControlAction(int control) const;
    // The action a key pressed on the list asks for.
    Action KeyAction(int key) const;

    bool Selecting() const { return m_selecting; }

    int InsertControl() const { return m_insert; }

    int ChangeControl() const { return m_change; }

    int DeleteControl() const { return m_delete; }

    int SelectControl() const { return m_select; }

    int CloseControl() const { return m_close; }

private:
    int m_insert = 0;
    int m_change = 0;
    int m_delete = 0;
    int m_select = 0;
    int m_close = 0;
    bool m_update_keys = false;
    bool m_selecting = false;
};

} // namespace tv
