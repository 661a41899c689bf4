#pragma once

#include "platform/runtime/field_assign.h"
#include "platform/runtime/result.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tv {

// Names an expression may use, each bound to a getter read at evaluation time or to a fixed value.
// Names match without regard to case. One object is not meant for several threads at once.
//
// The language: numbers, 'text' and "text" (a doubled quote stands for itself), bound names such as
// INT4:SiteID, + - * / % on numbers, & joining texts, = <> ~= < > <= >= (texts ignore trailing blanks;
// a number against a numeric text compares as numbers), AND OR NOT (also ~), parentheses, and the
// functions CLIP LEFT RIGHT SUB UPPER LOWER LEN INSTRING FORMAT DEFORMAT INT ROUND ABS CHOOSE INLIST
// TODAY CLOCK DATE YEAR MONTH DAY. Arithmetic on a text that is not a number is an error rather than a
// silent 0, so that a mistyped setting says what is wrong; a blank text counts as 0. Division by zero gives 0.
class ExpressionBindings {
public:
    using Getter = std::function<Value()>;

    void Bind(std::string_view name, Getter getter);
    void Bind(std::string_view name, Value fixed);

    // Binds a record field by reference; the field must outlive the binding.
    template<class Field> void BindField(std::string_view name, const Field& field)
    {
        Bind(name, Getter([&field] { return FieldToValue(field); }));
    }

    void Unbind(std::string_view name);
    void UnbindAll();
    bool IsBound(std::string_view name) const;

    // The value of `name`, or an error naming it when it is not bound.
    Result<Value> Lookup(std::string_view name) const;

    Result<Value> Evaluate(std::string_view expression) const;

private:
    std::map<std::string, Getter> m_names;
};

// The calling thread's own bindings, for code that follows the platform's one-set-per-thread habit.
ExpressionBindings& ThreadBindings();

} // namespace tv
