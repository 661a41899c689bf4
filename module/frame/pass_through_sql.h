#pragma once

#include "platform/runtime/value.h"

#include <string_view>
#include <vector>

namespace tv {

// Which field of the carrier DUMMYTOTALS the statement's one column is read into; the field fixes the type.
enum class ResultField {
    None = 0, // a statement without result ("NoResultCall ...")
    AsLong = 1,
    AsDate = 2,
    AsText = 5,
    AsDecimal = 6,
};

// How a failed statement (error 90) shows, and when it is tested.
enum class FailureVariant {
    BoxAfterReading, // box "File Error" with the stop icon after the read; processing goes on
    BoxAfterSetting, // the same box after the statement is set; the read runs all the same
    StopAfterSetting, // the program stops with the file-error message after the statement is set
    StopAfterReading, // the same stop after the read
    PlainBoxAfterReading, // box without title or icon after the read
    PlainBoxAfterSetting, // box without title or icon after the statement is set
    NamedBox, // box without title or icon, "<routine> : <message>", after the statement is set
    ErrorBoxAfterReading, // box "Error" with the stop icon after the read; processing goes on
};

// What an error 90 on opening the carrier or its view does.
enum class OpenFailure {
    Stop, // the program stops with the file-error message
    Ignore, // not tested
    PlainBox, // box without title or icon, then go on
};

struct PassThroughCall {
    std::string_view statement;
    // Values from records, the operator or settings, bound to the statement's parameters in order.
    std::vector<Value> parameters = {};
    ResultField result = ResultField::None;
    FailureVariant on_failure = FailureVariant::BoxAfterReading;
    // The routine named by a NamedBox.
    std::string_view routine = {};
    OpenFailure on_open_failure = OpenFailure::Stop;
};

struct PassThroughAnswer {
    // The projected field after the statement: cleared (0, no date, "", 0.0000) when it found no row or failed.
    Value value;
    // The statement failed (error 90); the variant has shown or stopped.
    bool failed = false;
};

inline constexpr std::string_view kFileErrorTitle = "File Error";
inline constexpr std::string_view kPassThroughErrorTitle = "Error";

// One statement through the calling thread's carrier DUMMYTOTALS and its result view, at most one row read.
PassThroughAnswer PassThroughSql(const PassThroughCall& call);

// The answer as the caller tests it.
Long PassThroughLong(const PassThroughCall& call);
std::string PassThroughText(const PassThroughCall& call);
Decimal PassThroughDecimal(const PassThroughCall& call);
Date PassThroughDate(const PassThroughCall& call);

} // namespace tv
