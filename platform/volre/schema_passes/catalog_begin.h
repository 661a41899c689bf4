// Pass: the list of every table's per-thread manager, for code that reaches them all or by name.
#define TV_TABLE(NAME, PREFIX, SQL) &Access::NAME,
#define TV_VIEW(NAME, PREFIX, SQL) TV_TABLE(NAME, PREFIX, SQL)
#define TV_FIELD(Name, KIND, size, scale, flags)
#define TV_KEY(Name, kind, fields)
#define TV_END_TABLE(NAME)
#define TV_END_VIEW(NAME)
