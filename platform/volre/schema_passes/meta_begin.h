// Pass: the table metadata of each record (names, keys, and the fields of fields_begin.h). Source files only.
// Macro definitions only: the includes it needs are at the top of the including file.

#define TV_VOLRE_META_OPEN(NAME, PREFIX, SQL, IS_VIEW)                                                                 \
    const ::tv::TableMeta& NAME##_Record::StaticMeta()                                                                 \
    {                                                                                                                  \
        static const char* const name = #NAME;                                                                         \
        static const char* const prefix = #PREFIX;                                                                     \
        static const char* const sql_name = SQL;                                                                       \
        static const bool is_view = IS_VIEW;                                                                           \
        static const ::tv::KeyMeta keys[] = {
// Opens StaticMeta and leaves its keys array unfinished, so each TV_TABLE needs its keys and then
// TV_END_TABLE with the same NAME to form a complete function.
#define TV_TABLE(NAME, PREFIX, SQL) TV_VOLRE_META_OPEN(NAME, PREFIX, SQL, false)
#define TV_VIEW(NAME, PREFIX, SQL) TV_VOLRE_META_OPEN(NAME, PREFIX, SQL, true)
// Fields add nothing here; they come from NAME##_VolreFields(), a static function, so the pass of
// fields_begin.h must run earlier in the same source file.
#define TV_FIELD(Name, KIND, size, scale, flags)
// The trailing comma lets any number of keys follow one another in front of the closing entry.
#define TV_KEY(Name, kind, fields) { #Name, ::tv::ToKeyKind(kind), fields },
// The closing entry keeps the array from being empty, which C++ does not allow, and the span
// leaves it out: two keys make three entries and a span of two, no keys make one entry and an
// empty span. The array and meta are static, so the span and the returned reference stay valid
// after the function returns.
#define TV_END_TABLE(NAME)                                                                                             \
    {                                                                                                                  \
        nullptr, ::tv::KeyKind::Duplicate, ""                                                                          \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const ::tv::TableMeta meta(                                                                                 \
        name, prefix, sql_name, is_view, NAME##_VolreFields(), std::span(keys, std::size(keys) - 1));                  \
    return meta;                                                                                                       \
    }
#define TV_END_VIEW(NAME) TV_END_TABLE(NAME)
