// Pass: one record struct per table or view. Include a .def file after this and end_pass.h after it.
// Macro definitions only: the includes it needs are at the top of the including file.

#define TV_TABLE(NAME, PREFIX, SQL)                                                                                    \
    struct NAME##_Record final : ::tv::Record {                                                                        \
        static const ::tv::TableMeta& StaticMeta();                                                                    \
        const ::tv::TableMeta& Meta() const override { return StaticMeta(); }
#define TV_VIEW(NAME, PREFIX, SQL) TV_TABLE(NAME, PREFIX, SQL)
#define TV_FIELD(Name, KIND, size, scale, flags) TV_VOLRE_TYPE_##KIND(size, scale) Name {};
#define TV_KEY(Name, kind, fields) static constexpr ::tv::KeyId Name { #Name };
#define TV_END_TABLE(NAME)                                                                                             \
    }                                                                                                                  \
    ;
#define TV_END_VIEW(NAME) TV_END_TABLE(NAME)
