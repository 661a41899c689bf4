#pragma once

#include <string>

namespace tv {

// What the operator does next in the top window, as a display delivers it. Controls are named by their
// ?-name; the window resolves the name.
struct OperatorAction {
    enum class Kind {
        Type, // text into an entry
        Press, // a button
        ChooseRow, // a list row, from 1
        ChooseEntry, // a drop-list or combo entry by its shown text
        Tick, // a check box on (flag) or off
        ChooseRadio, // a radio of an option, by its value or its text
        Key, // a key code, delivered as the alert-key event
        Close, // the window's close box
    };

    Kind kind = Kind::Close;
    std::string control;
    std::string text;
    int number = 0; // row or key code
    bool flag = true;

    static OperatorAction Type(std::string control, std::string text)
    {
        return { Kind::Type, std::move(control), std::move(text), 0, true };
    }

    static OperatorAction Press(std::string control) { return { Kind::Press, std::move(control), {}, 0, true }; }

    static OperatorAction ChooseRow(std::string control, int row)
    {
        return { Kind::ChooseRow, std::move(control), {}, row, true };
    }

    static OperatorAction ChooseEntry(std::string control, std::string text)
    {
        return { Kind::ChooseEntry, std::move(control), std::move(text), 0, true };
    }

    static OperatorAction Tick(std::string control, bool on) { return { Kind::Tick, std::move(control), {}, 0, on }; }

    static OperatorAction ChooseRadio(std::string control, std::string value)
    {
        return { Kind::ChooseRadio, std::move(control), std::move(value), 0, true };
    }

    static OperatorAction Key(int code) { return { Kind::Key, {}, {}, code, true }; }

    static OperatorAction Close() { return { Kind::Close, {}, {}, 0, true }; }

    // "type ?INT4:SUPPID \"S001\"", for transcripts.
    std::string Describe() const;
};

} // namespace tv
