// Pass: the field metadata of each record, with accessors bound to its members. Source files only, before
// Macro definitions only: the includes it needs are at the top of the including file.
// meta_begin.h over the same .def files.

#define TV_TABLE(NAME, PREFIX, SQL)                                                                                    \
    static std::span<const ::tv::FieldMeta> NAME##_VolreFields()                                                       \
    {                                                                                                                  \
        using R = NAME##_Record;                                                                                       \
        static const ::tv::FieldMeta fields[] = {
#define TV_VIEW(NAME, PREFIX, SQL) TV_TABLE(NAME, PREFIX, SQL)
#define TV_FIELD(Name, KIND, size, scale, flags)                                                                       \
    ::tv::MakeFieldMeta<R, &R::Name>(#Name, TV_VOLRE_KIND_##KIND, size, scale, ((flags)&TV_NULLABLE) != 0),
#define TV_KEY(Name, kind, fields)
#define TV_END_TABLE(NAME)                                                                                             \
    }                                                                                                                  \
    ;                                                                                                                  \
    return std::span(fields);                                                                                          \
    }
#define TV_END_VIEW(NAME) TV_END_TABLE(NAME)
