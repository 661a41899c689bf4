#pragma once

#include "platform/runtime/field_types.h"
#include "platform/volre/framework/file_manager_form_file.h"
#include "platform/volre/framework/window_manager.h"

#include <string>
#include <string_view>

namespace tv {

class FileManager;
class RelationManager;

// What one of the library's small record forms is: its table, the relation it opens, the control it starts
// in and how a new row gets its key.
struct RecordFormTable {
    FileManager& table;
    RelationManager& relation;
    std::string_view first_control;
    NewRecordKey new_key = NewRecordKey::AsPrimed;
    // The first control is the row's key: only an insert may type it.
    bool first_is_key = false;
};

// A form over one row with ?OK and ?CANCEL, by GLOBALREQUEST. Before the framework stores an inserted or
// changed row the form's own Refusal is asked; a refusal is told in a "Warning" box and the operator stays.
class RecordForm : public WindowManager {
public:
    RecordForm(Window& window, const RecordFormTable& table);

    Byte Init() override;
    Byte Kill() override;
    Byte TakeCompleted() override;

protected:
    // Set-up of the form's own controls before the window shows.
    virtual void OpenWindow() { }

    // Why the row in the buffer may not be stored; empty when it may.
    virtual std::string Refusal() { return {}; }

private:
    RecordFormTable m_table;
};

} // namespace tv
