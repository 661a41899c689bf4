/*
 * Maps pressed controls and keys to browse actions; running them is left to the caller.
 */
#include "platform/volre/browse/nqv_buttons.h"

namespace tv {

NqvButtons::Action NqvButtons::ControlAction(int control) const
{
    // Controls the list does without are stored as 0, so without this test control 0 would match
    // the first of them.
    if (control == 0) {
        return Action::None;
    }
    if (control == m_insert) {
        return Action::Insert;
    }
    if (control == m_change) {
        return Action::Change;
    }
    if (control == m_delete) {
        return Action::Delete;
    }
    if (control == m_select) {
        return Action::Select;
    }
    if (control == m_close) {
        return Action::Close;
    }
    return Action::None;
}

NqvButtons::Action NqvButtons::KeyAction(int key) const
{
    if (m_update_keys) {
        // A key works only while its button exists, and the update keys only after InitUpdate.
        if (key == kInsertKey && m_insert != 0) {
            return Action::Insert;
        }
        if (key == kDeleteKey && m_delete != 0) {
            return Action::Delete;
        }
    }
    if (key == kChangeKey || key == kChangeKeyAlternate) {
        // Enter chooses the row in a window opened to select, else it changes it.
        if (m_selecting && m_select != 0) {
            return Action::Select;
        }
        if (m_update_keys && m_change != 0) {
            return Action::Change;
        }
    }
    return Action::None;
}

} // namespace tv
