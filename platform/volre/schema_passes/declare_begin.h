// Pass: the per-thread record buffer, table manager and relation manager of each table, declared.
// Macro definitions only: the includes it needs are at the top of the including file.

#define TV_TABLE(NAME, PREFIX, SQL)                                                                                    \
    extern thread_local NAME##_Record PREFIX;                                                                          \
    namespace Access {                                                                                                 \
    extern thread_local ::tv::FileManager NAME;                                                                        \
    }                                                                                                                  \
    namespace Relate {                                                                                                 \
    extern thread_local ::tv::RelationManager NAME;                                                                    \
    }
#define TV_VIEW(NAME, PREFIX, SQL) TV_TABLE(NAME, PREFIX, SQL)
#define TV_FIELD(Name, KIND, size, scale, flags)
#define TV_KEY(Name, kind, fields)
#define TV_END_TABLE(NAME)
#define TV_END_VIEW(NAME)
