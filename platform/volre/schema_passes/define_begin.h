// Pass: the per-thread record buffer, table manager and relation manager of each table, defined. One source
// Macro definitions only: the includes it needs are at the top of the including file.
// file of the library that owns the records; every other library reaches the same per-thread objects.

#define TV_TABLE(NAME, PREFIX, SQL)                                                                                    \
    thread_local NAME##_Record PREFIX;                                                                                 \
    namespace Access {                                                                                                 \
    thread_local ::tv::FileManager NAME(NAME##_Record::StaticMeta(), PREFIX);                                          \
    }                                                                                                                  \
    namespace Relate {                                                                                                 \
    thread_local ::tv::RelationManager NAME(Access::NAME);                                                             \
    }
#define TV_VIEW(NAME, PREFIX, SQL) TV_TABLE(NAME, PREFIX, SQL)
#define TV_FIELD(Name, KIND, size, scale, flags)
#define TV_KEY(Name, kind, fields)
#define TV_END_TABLE(NAME)
#define TV_END_VIEW(NAME)
